#pragma once
// The version-2 map's notice that the next level lies on a step not unlocked yet (it names the
// main-line level that opens it). Its go button leaves the map for the town.
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class ChallengeLockViewData : public Orv::ViewData {
 public:
  std::string tipText;
};

class ChallengeLockViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengeLockView")

 public:
  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::Button> CloseButton, GoButton;
  engine::Handle<engine::Text> TipsText, GoText;
  std::shared_ptr<ChallengeLockViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickClose();
  void OnClickGo();

  YELVO_FIELDS(ChallengeLockViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, CloseButton, GoButton, TipsText, GoText)
};
