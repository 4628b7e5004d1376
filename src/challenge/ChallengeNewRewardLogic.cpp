#include "challenge/ChallengeNewRewardLogic.h"

#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeMapSupport.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "ui/UIAnimationExtend.h"

void ChallengeNewRewardLogic::Init(const IChallengeRewardVO* reward, ChallengeLevelNewViewLogic* map) {
  data = reward;
  parentLogic = engine::Handle<ChallengeLevelNewViewLogic>(map);
  gameObject().SetActive(true);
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
    if (finish) finish();
    return;
  }
  if (reward->type == 2) {
    ChallengeMapSupport::PlayClip(RewardAnim.Get(), kOpenBoxClip);
    ChallengeMapSupport::After(this, kOpenBoxSeconds, "ChallengeNewReward.Opened", [finish] {
      if (finish) finish();
    });
    return;
  }
  ChallengeLevelNewViewLogic* map = parentLogic.Get();
  engine::GameObject* icon = RewardIcon.Get();
  engine::GameObject* anchor = map ? map->EffectParent.Get() : nullptr;
  engine::GameObject* control = map ? map->ControlPoint.Get() : nullptr;
  if (!icon || !anchor || !control) {
    if (finish) finish();
    return;
  }
  engine::GameObject& copy = engine::Instantiate(*icon, &transform(), false);
  copy.transform().set_localPosition({0, 0, 0});
  copy.transform().set_localEulerAngles({0, 0, 0});
  copy.transform().set_localScale({1, 1, 1});
  copy.SetActive(true);
  ChallengeMapSupport::MakeEffect(map, kTrailEffect, &copy.transform());
  const engine::Vector3 c = control->transform().localPosition();
  const float top = std::max(transform().localPosition().y, anchor->transform().localPosition().y);
  control->transform().set_localPosition({c.x, top + 150, c.z});
  const std::vector<engine::Vector3> path = Orv::UIAnimationExtend::GetBeizerList(
      copy.transform().position(), control->transform().position(), anchor->transform().position(), 10, true);
  Orv::UIAnimationExtend::DoLocalMovePathAnim(
      copy.transform(), path, kFlySeconds, kFlyDelay,
      engine::Callback<void(int)>::Owned(this, "ChallengeNewReward.Landed", [finish](int) {
        if (finish) finish();
      }),
      0, engine::tween::Ease::InOutSine, true);
}

void ChallengeNewRewardLogic::PlayRefreshAnim(float delay) {
  ChallengeMapSupport::After(this, delay, "ChallengeNewReward.Refresh",
                             [this] { ChallengeMapSupport::PlayClip(RewardAnim.Get(), kRefreshClip); });
}

void ChallengeNewRewardLogic::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(this); }
