#pragma once
// One star reward on the version-1 map's track, placed by its threshold: its picture, the stars it
// needs and the mark once it is claimed. A tap asks the map for the reward bubble; collecting flies a
// copy of the picture along a curve to the map's effect anchor.
#include "engine/anim/Animation.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ChallengeLevelViewLogic;
class IChallengeRewardVO;

class ChallengeRewardItemViewLogic : public engine::Component {
 public:
  engine::Handle<engine::Image> RewardIcon;
  engine::Handle<engine::GameObject> OverImg;
  engine::Handle<engine::Text> NeedText;
  engine::Handle<engine::Animation> RewardAnim;

  const IChallengeRewardVO* data = nullptr;
  engine::Handle<ChallengeLevelViewLogic> parentLogic;

  void Init(const IChallengeRewardVO* reward, ChallengeLevelViewLogic* map);
  void OnRewardClick();
  void PlayFlyAnimation(engine::Action finish);

  YELVO_FIELDS(ChallengeRewardItemViewLogic, engine::Component, RewardIcon, OverImg, NeedText, RewardAnim)

 protected:
  void OnDestroy() override;

 private:
  void ShowClaimed();
};
