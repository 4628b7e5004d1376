#pragma once
// The version-1 challenge icon of the home screen (icon type 8, shown while the model's
// judgeChallengeLevelOpen): the time left of the period (each second, and at once when it comes back from being put away), a red point while a ticket is held and the
// pointer arrow. When the period has run out it closes version 1 and hides itself. A tap enters the
// map behind the logo.
#include "challenge/ChallengeIconArrow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class ChallengeLevelModel;

class ChallengeLevelIconViewLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> TextTime;
  engine::Handle<engine::Button> BtnIcon;
  engine::Handle<engine::Image> BtnImage;
  engine::Handle<engine::GameObject> RedPoint;
  ChallengeIconArrow arrow{{100, 0, 0}, {0, 0, -90}};
  ChallengeLevelModel* model = nullptr;

  void init() override;
  void SetRedPoint();
  void PlayAim(bool show) override;
  void UpdateCountTimeShow();
  void OnClickUI();
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateTime(int tag, const engine::EventData& data);

  YELVO_FIELDS(ChallengeLevelIconViewLogic, MainUIButtonLogic, TextTime, BtnIcon, BtnImage, RedPoint)
};
