#pragma once
// Asked by the in-level settings' home button while a challenge level is played: stay, or quit the
// level (its end is reported as lost) and go back to the challenge map behind the scene-switch logo.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"

class ChallengeGoHomeAlert : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengeGoHomeAlert")

 public:
  static constexpr const char* kTapNextKey = "SuccessView_TapNext";

  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleText, ContentText, QuitText, StayText;
  engine::Handle<engine::Button> QuitBtn, StayBtn;
  engine::Handle<engine::Image> TicketIcon;
  bool isCloseGame = false;

  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickQuit();
  void OnClickStay();
  void OnAfterHide() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  YELVO_FIELDS(ChallengeGoHomeAlert, Orv::BaseViewLogic, GrayBg, ContentBg, TitleText, ContentText, QuitText, StayText,
               QuitBtn, StayBtn, TicketIcon)
};
