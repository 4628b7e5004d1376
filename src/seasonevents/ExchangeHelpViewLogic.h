#pragma once
// The exchange event's help: three steps (beat levels, collect pieces, trade them for skins) with a
// picture of the word "complete" in the game's language, entering and leaving with its own clips; a tap
// on the backdrop closes it once. A layout without one of the clips finishes that step at once, so the
// touch mask never stays up.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "seasonevents/ExchangeHelpViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"

class ExchangeHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Exchange/ExchangeHelpView")

 public:
  static constexpr const char* kBeginClip = "ExchangeHelpView_begin_ani";
  static constexpr const char* kOverClip = "ExchangeHelpView_over_ani";

  engine::Handle<engine::Image> CompleteImg, GrayBg;
  engine::Handle<engine::Transform> ContentNode, Content;
  engine::Handle<engine::Text> TextTitle, BeatLevelsText, EarnStarsText, CompleteTasksText, letsgo_text, ClickText;
  engine::Handle<engine::Animation> anim;
  std::shared_ptr<ExchangeHelpViewData> Data;
  bool m_IsClose = false;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickClose();
  void BackKeyClose() override { OnClickClose(); }
  // "g_exchange_instructions_open" (0, with the main-line stage) or "_close" (1).
  static void EventDotMethod(int dotType);

  YELVO_FIELDS(ExchangeHelpViewLogic, Orv::BaseViewLogic, CompleteImg, GrayBg, ContentNode, Content, TextTitle,
               BeatLevelsText, EarnStarsText, CompleteTasksText, letsgo_text, ClickText, anim)
};
