#pragma once
// The version-2 challenge icon of the home screen (icon type 107, shown while the model's
// ChallengeLevelIsOpen): the step of the next level over the map's last step ("New!" while a step
// has just unlocked), a red point while a ticket is held or one can still be taken today, and the
// pointer arrow. A tap enters the map behind the logo.
#include "challenge/ChallengeIconArrow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class ChallengeLevelModel;

class ChallengeIconUIViewLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> TimeText;
  engine::Handle<engine::Button> BtnIcon;
  engine::Handle<engine::Image> BtnImage;
  engine::Handle<engine::GameObject> RedPoint;
  ChallengeIconArrow arrow{{-118, 0, 0}, {0, 0, 90}};
  int oldStage = -1;
  ChallengeLevelModel* model = nullptr;

  void init() override;
  void SetRedPoint();
  void PlayAim(bool show) override;
  void OnClickChallenge();
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateTime(int tag, const engine::EventData& data);

  YELVO_FIELDS(ChallengeIconUIViewLogic, MainUIButtonLogic, TimeText, BtnIcon, BtnImage, RedPoint)
};
