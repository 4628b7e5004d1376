#pragma once
// How the challenge works, opened by the help button of either map: beat levels, earn medals, get
// rewards. Entry and exit play their own clips (an entry without its clip completes at once); the first
// tap anywhere on the backdrop closes it.
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class ChallengeHelpViewData : public Orv::ViewData {
 public:
  engine::Action CloseCallBack;
};

class ChallengeHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengeHelpView")

 public:
  static constexpr const char* kBeginClip = "ChallengeHelpView_begin_ani";
  static constexpr const char* kOverClip = "ChallengeHelpView_over_ani";
  static constexpr const char* kSound = "sound_main_xingxingyindao";

  engine::Handle<engine::Transform> ContentNode, GrayBg, Content;
  engine::Handle<engine::Text> BeatLevelsText, EarnStarsText, GetRewardText, letsgo_text, ClickText;
  engine::Handle<engine::Image> FirstIcon, TwoIcon;
  engine::Handle<engine::Button> BackdropBtn;
  engine::Handle<engine::Animation> anim;
  std::shared_ptr<ChallengeHelpViewData> Data;
  bool m_IsClose = false;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickBackdrop();
  void BackKeyClose() override { OnClickBackdrop(); }
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  YELVO_FIELDS(ChallengeHelpViewLogic, Orv::BaseViewLogic, ContentNode, GrayBg, Content, BeatLevelsText, EarnStarsText,
               GetRewardText, letsgo_text, ClickText, FirstIcon, TwoIcon, BackdropBtn, anim)

 private:
  // Plays the clip and completes after its length; at once when the clip is missing.
  void PlayClip(const char* clip, engine::Action done);
};
