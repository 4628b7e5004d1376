/*
 * Shows one reward, passes taps on it to the map and animates its collection, reporting the end
 * through a callback. Init binds the reward and the map; until then, and after Clear, taps do
 * nothing.
 */
#include "challenge/ChallengeNewRewardLogic.h"

#include <utility>

#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeMapSupport.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"

void ChallengeNewRewardLogic::Init(const IChallengeRewardVO* reward, ChallengeLevelNewViewLogic* map) {
  data = reward;
  parentLogic = engine::Handle<ChallengeLevelNewViewLogic>(map);
  gameObject().SetActive(true);
  // Returns a reused widget to its unopened look, whatever an earlier opening left visible.
  if (engine::GameObject* g = RewardIcon.Get()) g->SetActive(true);
  if (engine::GameObject* g = BoxOpenGo.Get()) g->SetActive(false);
  if (engine::GameObject* g = ParticleGo.Get()) g->SetActive(false);
}

void ChallengeNewRewardLogic::Clear() {
  data = nullptr;
  gameObject().SetActive(false);
}

void ChallengeNewRewardLogic::OnRewardClick() {
  if (ChallengeLevelNewViewLogic* map = parentLogic.Get(); map && data) map->OnRewardItemClick(data, &transform());
}

void ChallengeNewRewardLogic::PlayFlyAnimation(const IChallengeRewardVO* reward, engine::Action finish) {
  if (!reward) {
    // With nothing to animate, finish still runs at once, so a caller waiting for it is not held
    // up.
    if (finish) finish();
    return;
  }
  // Type 2 opens in place and finishes after 1 second; other types fly a copy of the icon.
  if (reward->type == 2) {
    ChallengeMapSupport::PlayClip(RewardAnim.Get(), kOpenBoxClip);
    ChallengeMapSupport::After(this, kOpenBoxSeconds, "ChallengeNewReward.Opened", [finish] {
      if (finish) finish();
    });
    return;
  }
  ChallengeLevelNewViewLogic* map = parentLogic.Get();
  ChallengeMapSupport::FlyRewardCopy(*this, map, RewardIcon.Get(), map ? map->EffectParent.Get() : nullptr,
                                     map ? map->ControlPoint.Get() : nullptr, std::move(finish));
}

void ChallengeNewRewardLogic::PlayRefreshAnim(float delay) {
  ChallengeMapSupport::After(this, delay, "ChallengeNewReward.Refresh",
                             [this] { ChallengeMapSupport::PlayClip(RewardAnim.Get(), kRefreshClip); });
}

// The refresh and opening timers are owned by this component, and the refresh callback captures
// it, so they are cleared with it.
void ChallengeNewRewardLogic::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(this); }
