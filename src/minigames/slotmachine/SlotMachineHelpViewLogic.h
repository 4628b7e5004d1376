#pragma once
// The slot machine's help pop-up: how the three reels pay (any three mixed, a pair, three equal). Opened by
// the machine's help button on the pop-up layer; it springs in and out with the standard pop-up motions
// and reports its opening and closing.
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"

class SlotMachineHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/SlotMachine/SlotMachineHelpView")

 public:
  static constexpr const char* kTextKey = "ANY 3 MIXED";

  engine::Handle<engine::Transform> ContentBg, GrayBg;
  engine::Handle<engine::Text> text;

  void OnEnter() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnClickClose();

  YELVO_FIELDS(SlotMachineHelpViewLogic, Orv::BaseViewLogic, ContentBg, GrayBg, text)
};
