#pragma once
// A reward on a version-2 map: one of the page's two step boxes, or the next star reward beside the
// progress bar. A tap asks the map for the preview; collecting plays the box's opening clip or flies
// a copy of the icon along a curve to the map's effect anchor.
#include "challenge/IChallengeAnimation.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class ChallengeLevelNewViewLogic;
class IChallengeRewardVO;

class ChallengeNewRewardLogic : public engine::Component, public IChallengeAnimation {
 public:
  static constexpr const char* kOpenBoxClip = "ChallengeLevelNewItem_OpenBox_ani";
  static constexpr const char* kRefreshClip = "ChallengeLevel_RefreshTheLevelBox_ani";
  static constexpr float kOpenBoxSeconds = 1.0f;

  engine::Handle<engine::GameObject> RewardIcon, BoxOpenGo, ParticleGo;
  engine::Handle<engine::Animation> RewardAnim;
  const IChallengeRewardVO* data = nullptr;
  engine::Handle<ChallengeLevelNewViewLogic> parentLogic;

  void Init(const IChallengeRewardVO* reward, ChallengeLevelNewViewLogic* map);
  // Forgets the reward and hides the widget (a step with fewer boxes than the page has).
  void Clear();
  void OnRewardClick();
  void PlayFlyAnimation(const IChallengeRewardVO* reward, engine::Action finish);
  void PlayRefreshAnim(float delay) override;

  YELVO_FIELDS(ChallengeNewRewardLogic, engine::Component, RewardIcon, BoxOpenGo, ParticleGo, RewardAnim)

 protected:
  void OnDestroy() override;
};
