/*
 * Binds one reward record to its picture, threshold text and claimed mark, and passes taps and the
 * collecting flight on to the map. The claimed mark is read from the model's reward state, not
 * kept here, so it has to be refreshed after a claim.
 */
#include "challenge/ChallengeRewardItemViewLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "challenge/ChallengeMapSupport.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"

void ChallengeRewardItemViewLogic::Init(const IChallengeRewardVO* reward, ChallengeLevelViewLogic* map) {
  data = reward;
  parentLogic = engine::Handle<ChallengeLevelViewLogic>(map);
  if (!data) return;
  if (engine::Text* t = NeedText.Get()) t->text = std::to_string(data->need_num);
  ChallengeMapSupport::SetSprite(map, RewardIcon.Get(), data->reward_ui);
  ShowClaimed();
}

void ChallengeRewardItemViewLogic::ShowClaimed() {
  const ChallengeLevelModel* model = ObjectManager::GetInstance().challengeLevelModel.get();
  // State 2 is the claimed one; without a reward or a model the mark stays hidden.
  if (engine::GameObject* over = OverImg.Get()) over->SetActive(data && model && model->GetRewardState(data->id) == 2);
}

void ChallengeRewardItemViewLogic::OnRewardClick() {
  if (ChallengeLevelViewLogic* map = parentLogic.Get(); map && data) map->OnRewardItemClick(data, &transform());
}

void ChallengeRewardItemViewLogic::PlayFlyAnimation(engine::Action finish) {
  ChallengeLevelViewLogic* map = parentLogic.Get();
  engine::Image* icon = RewardIcon.Get();
  // The landing callback holds a handle, so it can tell whether the item still exists.
  engine::Handle<ChallengeRewardItemViewLogic> self(this);
  ChallengeMapSupport::FlyRewardCopy(*this, map, icon ? &icon->gameObject() : nullptr, map ? map->EffectParent.Get() : nullptr,
                                     map ? map->ControlPoint.Get() : nullptr,
                                     engine::Action::Owned(this, "ChallengeRewardItem.Landed", [self, finish] {
                                       // The caller's action runs first, so a state change it
                                       // makes shows in the mark. The item is looked up afterwards
                                       // because that action may have removed it.
                                       if (finish) finish();
                                       if (ChallengeRewardItemViewLogic* item = self.Get()) item->ShowClaimed();
                                     }));
}

void ChallengeRewardItemViewLogic::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(this); }
