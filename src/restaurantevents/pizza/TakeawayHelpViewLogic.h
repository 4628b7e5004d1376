#pragma once
// How the pizza delivery works, opened by the pizza screen's help button. Entry and exit play the
// layout's clips (a layout without them enters and leaves at once); the first tap on the backdrop
// closes it.
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class TakeawayHelpViewData : public Orv::ViewData {
 public:
  engine::Action CloseCallBack;
};

class TakeawayHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Takeaway/TakeawayHelpView")

 public:
  static constexpr const char* kBeginClip = "EasterHelpView_begin_ani";
  static constexpr const char* kOverClip = "ExchangeHelpView_over_ani";

  engine::Handle<engine::GameObject> GrayBg, Content;
  engine::Handle<engine::Text> TextTitle, BeatLevelsText, EarnStarsText, CompleteTasksText, LetsGoText, ClickText;
  engine::Handle<engine::Animation> anim;
  std::shared_ptr<TakeawayHelpViewData> Data;
  bool m_IsClose = false;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickClose();
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  YELVO_FIELDS(TakeawayHelpViewLogic, Orv::BaseViewLogic, GrayBg, Content, TextTitle, BeatLevelsText, EarnStarsText,
               CompleteTasksText, LetsGoText, ClickText, anim)

 private:
};
