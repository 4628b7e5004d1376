/*
 * Draws one level icon on the map and plays what the last result changed. Init sets the resting
 * look from the model, then PlayStarEffect and PlayUnlockEffect rewind parts of it and animate
 * them back. Both are driven by one-shot marks in the model (StarChangeStageId, OldStarValue,
 * UnlockStageId), which they set back to -1 once used. The timed steps are scheduled with the icon
 * as owner and dropped in OnDestroy.
 */
#include "challenge/ChallengeIconViewLogic.h"

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "challenge/ChallengeMapSupport.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "story/tutorial/GuideManager.h"
#include "wordpuzzle/GameCsvData.h"

// Shared by all icons: the icon that gains medals stores how long its medals take, and the icon
// being unlocked adds that to its wait. The passed level's icon therefore has to be set up before
// the next one's. Two new medals give 2 * kMedalStep.
float ChallengeIconViewLogic::unlockDuration = 0;

bool ChallengeIconViewLogic::IsLocked() const { return ChallengeMapSupport::LevelLocked(challengeModel, data.get()); }

bool ChallengeIconViewLogic::IsComplete() const { return ChallengeMapSupport::LevelComplete(challengeModel, data.get()); }

bool ChallengeIconViewLogic::IsHard() const { return ChallengeMapSupport::LevelHard(data.get()); }

engine::Image* ChallengeIconViewLogic::StarSlot(int index) const {
  switch (index) {
    case 0: return StarIcon1.Get();
    case 1: return StarIcon2.Get();
    case 2: return StarIcon3.Get();
    case 3: return StarIcon4.Get();
    default: return nullptr;
  }
}

void ChallengeIconViewLogic::Init() {
  // Init runs again whenever a cell is given another page, so the effect of the level shown before
  // is removed first.
  if (engine::GameObject* fx = currentEffect.Get()) engine::Destroy(fx);
  currentEffect = {};
  ChallengeLevelViewLogic* map = parentLogic.Get();
  if (!data || !map) return;
  challengeModel = ObjectManager::GetInstance().challengeLevelModel.get();
  const std::string number = std::to_string(data->level_id);
  for (auto* t : {LevelNDoingText.Get(), LevelNCompleteText.Get(), LevelHCompleteText.Get()})
    if (t) t->text = number;
  if (data->level_id == 1) {
    const GuideModel& guides = GuideManager::Instance().mGuideModel;
    if (!guides.IsFinish("Guide_5_018") || !guides.IsFinish("Guide_5_019")) {
      gameObject().set_name("ChallengeItemGuide");
      if (engine::Button* b = LevelButton.Get()) b->gameObject().set_name("LevelButtonGuide");
    }
  }
  // All three numbers are hidden first, as the icon may still show one from an earlier level. At
  // most one comes back below; a hard level not yet complete shows none.
  for (const auto& t : {LevelNDoingText, LevelNCompleteText, LevelHCompleteText}) ChallengeMapSupport::ShowComp(t, false);
  // A locked icon stops here, before the effects, so this call leaves a pending UnlockStageId in
  // place.
  if (IsLocked()) {
    ChallengeMapSupport::SetSprite(map, LevelItemBg.Get(), "ui_challenge_lock");
    ChallengeMapSupport::Show(LockImage, true);
    ChallengeMapSupport::Show(StarNode, false);
    return;
  }
  ChallengeMapSupport::Show(LockImage, false);
  const bool hard = IsHard(), complete = IsComplete();
  UpdateStarPositon(hard);
  iconBgName = ChallengeMapSupport::IconBackground(hard, complete);
  if (hard && complete)
    ChallengeMapSupport::ShowComp(LevelHCompleteText, true);
  else if (complete)
    ChallengeMapSupport::ShowComp(LevelNCompleteText, true);
  else if (!hard)
    ChallengeMapSupport::ShowComp(LevelNDoingText, true);
  // Unlocked but not complete means the level to play now; it gets the marker effect and registers
  // itself as the map's CurrentStageIcon.
  if (!complete) {
    engine::GameObject* parent = CurrentEffectParent.Get();
    if (engine::GameObject* fx = ChallengeMapSupport::MakeEffect(map, kCurrentEffect, parent ? &parent->transform() : nullptr))
      currentEffect = engine::Handle<engine::GameObject>(fx);
    ChallengeLevelViewLogic::CurrentStageIcon = engine::Handle<ChallengeIconViewLogic>(this);
  }
  ChallengeMapSupport::SetSprite(map, LevelItemBg.Get(), iconBgName);
  ChallengeMapSupport::Show(StarNode, true);
  const int n = challengeModel->GetStageStar(data->level_id);
  // With n = 2, slots 0 and 1 get their won sprite, and slots 2 and 3 get the empty slot.
  for (int k = 0; k < 4; ++k) ChallengeMapSupport::SetSprite(map, StarSlot(k), n >= k + 1 ? WonStar(k) : kStarSlot);
  // The medals go before the unlock because PlayUnlockEffect reads the unlockDuration set here.
  PlayStarEffect();
  PlayUnlockEffect();
}

void ChallengeIconViewLogic::UpdateStarPositon(bool hard) {
  engine::Image* const slots[4] = {StarIcon1.Get(), StarIcon2.Get(), StarIcon3.Get(), StarIcon4.Get()};
  ChallengeMapSupport::PlaceStars(slots, hard);
}

void ChallengeIconViewLogic::PlayStarEffect() {
  if (!challengeModel || challengeModel->StarChangeStageId != data->level_id) return;
  currentIndex = challengeModel->OldStarValue;
  maxIndex = challengeModel->GetStageStar(data->level_id);
  unlockDuration = static_cast<float>(maxIndex - currentIndex) * kMedalStep;
  // Init has already drawn the new total, so the slots about to fill are emptied again. Going from
  // 1 medal to 3 empties slots 1 and 2 and leaves slot 0 won.
  for (int k = currentIndex; k < maxIndex; ++k)
    ChallengeMapSupport::SetSpriteKeepSize(parentLogic.Get(), StarSlot(k), kStarSlot);
  const int from = currentIndex, to = maxIndex;
  ChallengeMapSupport::After(this, kMedalDelay, "ChallengeIcon.Stars", [this, from, to] { PlayAnimation(from, to, kMedalStep); });
  // The marks are cleared at once, not when the animation ends, so setting the icon up again does
  // not replay it. The scheduled call works from its own copies, from and to.
  challengeModel->StarChangeStageId = -1;
  challengeModel->OldStarValue = -1;
}

// Fills the slots from start up to end. With a delay each call fills one slot and schedules the
// next call; without one the loop fills them all in a single call. The call that finds start equal
// to end does the clean-up.
void ChallengeIconViewLogic::PlayAnimation(int start, int end, float delay) {
  while (start < end) {
    engine::Image* slot = StarSlot(start);
    if (!slot) return;  // outside the four slots: the cursor stays where it is
    ChallengeMapSupport::SetSprite(parentLogic.Get(), slot, WonStar(start));
    ChallengeMapSupport::MakeEffect(parentLogic.Get(), start == 3 ? kSpecialStarEffect : kStarEffect, &slot->transform());
    ++currentIndex;
    ++start;
    if (delay > 0) {
      // start has already moved on, so the key and the captured value both belong to the next
      // slot.
      ChallengeMapSupport::After(this, delay, "ChallengeIcon.Star" + std::to_string(start),
                                 [this, start, end, delay] { PlayAnimation(start, end, delay); });
      return;
    }
  }
  Orv::TimeManager::Instance().ClearSchedule(this);
  currentIndex = maxIndex = -1;
}

void ChallengeIconViewLogic::PlayUnlockEffect() {
  // UnlockStageId holds the level just passed, so 7 there plays the unlock on the icon of level 8.
  if (!challengeModel || challengeModel->UnlockStageId + 1 != data->level_id) return;
  ChallengeLevelViewLogic* map = parentLogic.Get();
  // Init has drawn the open look by now; marker and medals are hidden and the lock background is
  // put back until the animation turns the icon over.
  ChallengeMapSupport::Show(currentEffect, false);
  ChallengeMapSupport::Show(StarNode, false);
  ChallengeMapSupport::SetSprite(map, LevelItemBg.Get(), "ui_challenge_lock");
  engine::GameObject* parent = LockEffectParent.Get();
  // Without the lock effect the icon keeps the same timing and simply turns over from the lock look.
  if (engine::GameObject* fx = ChallengeMapSupport::MakeEffect(map, kLockEffect, parent ? &parent->transform() : nullptr,
                                                               {0, 23, 0}, {0.5f, 0.5f, 1})) {
    lockEffect = engine::Handle<engine::GameObject>(fx);
    lockAnimation = engine::Handle<engine::Animation>(fx->GetComponent<engine::Animation>());
  }
  ChallengeMapSupport::Show(LockImage, false);
  // The lock opens only after the medals of the passed level have had their time; unlockDuration
  // is 0 when there were none.
  ChallengeMapSupport::After(this, unlockDuration + kMedalDelay, "ChallengeIcon.Unlock", [this] {
    ChallengeMapSupport::PlayClip(lockAnimation.Get(), kUnlockClip);
    ChallengeMapSupport::After(this, kUnlockSwap, "ChallengeIcon.UnlockSwap", [this] {
      ChallengeMapSupport::SetSprite(parentLogic.Get(), LevelItemBg.Get(), iconBgName);
      engine::CanvasGroup* group = ItemNode.Get();
      // Without a canvas group there is nothing to fade, so the end state is set directly;
      // otherwise marker and medals would stay hidden.
      if (!group) {
        EndUnlock();
        return;
      }
      group->alpha = 0;
      // The fade may outlive the icon, so its completion goes through a handle and does nothing
      // once the icon is gone.
      engine::Handle<ChallengeIconViewLogic> self(this);
      engine::tween::DOFade(*group, 1, kUnlockFade).OnComplete([self] {
        if (ChallengeIconViewLogic* icon = self.Get()) icon->EndUnlock();
      });
    });
  });
  // Reset for later unlocks. The wait above was worked out when the call was scheduled and is not
  // shortened by this.
  unlockDuration = 0;
  challengeModel->UnlockStageId = -1;
}

// Both ways out of the unlock end here: the lock effect goes, and the marker and medals hidden at
// its start return.
void ChallengeIconViewLogic::EndUnlock() {
  if (engine::GameObject* fx = lockEffect.Get()) engine::Destroy(fx);
  lockEffect = {};
  lockAnimation = {};
  ChallengeMapSupport::Show(currentEffect, true);
  ChallengeMapSupport::Show(StarNode, true);
}

void ChallengeIconViewLogic::OnItemClick() {
  if (ChallengeLevelViewLogic* map = parentLogic.Get(); map && data) map->OnItemClickCallBack(data);
}

void ChallengeIconViewLogic::SetCurrentEffectVisible(bool visible) { ChallengeMapSupport::Show(currentEffect, visible); }

void ChallengeIconViewLogic::OnDestroy() {
  // The scheduled steps capture this icon, so they must not outlive it.
  Orv::TimeManager::Instance().ClearSchedule(this);
  if (engine::GameObject* fx = currentEffect.Get()) engine::Destroy(fx);
}
