/*
 * Draws one level's icon on either challenge map and plays its newly won medals and its unlock.
 * Init picks the look from the model's state, then calls PlayStarEffect before PlayUnlockEffect,
 * because the first may set unlockDuration and the second adds it to its wait. The model's
 * StarChangeStageId and UnlockStageId choose the icon that animates and go back to -1 once the
 * animation is scheduled, so a later Init does not repeat it. The timed steps are registered under
 * the icon, and OnDestroy clears them.
 */
#include "challenge/ChallengeMapIcon.h"

#include "challenge/ChallengeIconViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "challenge/ChallengeMapSupport.h"
#include "challenge/ChallengeNewIconViewLogic.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "story/tutorial/GuideManager.h"
#include "wordpuzzle/GameCsvData.h"

template <class Icon, class Map>
bool ChallengeMapIcon<Icon, Map>::IsLocked() const {
  return ChallengeMapSupport::LevelLocked(challengeModel, data.get());
}

template <class Icon, class Map>
bool ChallengeMapIcon<Icon, Map>::IsComplete() const {
  return ChallengeMapSupport::LevelComplete(challengeModel, data.get());
}

template <class Icon, class Map>
bool ChallengeMapIcon<Icon, Map>::IsHard() const {
  return ChallengeMapSupport::LevelHard(data.get());
}

// Null outside 0 to 3, which PlayAnimation takes as its sign to stop.
template <class Icon, class Map>
engine::Image* ChallengeMapIcon<Icon, Map>::StarSlot(int index) const {
  switch (index) {
    case 0: return StarIcon1.Get();
    case 1: return StarIcon2.Get();
    case 2: return StarIcon3.Get();
    case 3: return StarIcon4.Get();
    default: return nullptr;
  }
}

template <class Icon, class Map>
void ChallengeMapIcon<Icon, Map>::Init() {
  // Init can run again on the same icon, so the effect of its former state goes first, before the
  // early returns below.
  if (engine::GameObject* fx = currentEffect.Get()) engine::Destroy(fx);
  currentEffect = {};
  Map* map = parentLogic.Get();
  if (!data || !map) return;
  challengeModel = ObjectManager::GetInstance().challengeLevelModel.get();
  const std::string number = std::to_string(data->level_id);
  for (auto* t : {LevelNDoingText.Get(), LevelNCompleteText.Get(), LevelHCompleteText.Get()})
    if (t) t->text = number;
  if (data->level_id == 1) {
    // Level 1 takes the guide names while either of the two guides is unfinished.
    const GuideModel& guides = GuideManager::Instance().mGuideModel;
    if (!guides.IsFinish("Guide_5_018") || !guides.IsFinish(Icon::kGuideKey)) {
      gameObject().set_name("ChallengeItemGuide");
      if (engine::Button* b = LevelButton.Get()) b->gameObject().set_name("LevelButtonGuide");
    }
  }
  for (const auto& t : {LevelNDoingText, LevelNCompleteText, LevelHCompleteText}) ChallengeMapSupport::ShowComp(t, false);
  if (IsLocked()) {
    ChallengeMapSupport::SetSprite(map, LevelItemBg.Get(), "ui_challenge_lock");
    ChallengeMapSupport::Show(LockImage, true);
    ChallengeMapSupport::Show(StarNode, false);
    // A locked level stops here: it creates no effect, and a pending medal or unlock change stays
    // in the model.
    return;
  }
  ChallengeMapSupport::Show(LockImage, false);
  const bool hard = IsHard(), complete = IsComplete();
  UpdateStarPositon(hard);
  iconBgName = ChallengeMapSupport::IconBackground(hard, complete);
  ShowStateText();
  if (!complete) {
    engine::GameObject* parent = CurrentEffectParent.Get();
    if (engine::GameObject* fx = ChallengeMapSupport::MakeEffect(map, Icon::kCurrentEffect,
                                                                 parent ? &parent->transform() : nullptr,
                                                                 Icon::kCurrentEffectAt))
      currentEffect = engine::Handle<engine::GameObject>(fx);
    // Each unlocked, unfinished icon overwrites this handle, so the last one to run Init is the
    // one the map marks.
    Map::CurrentStageIcon = engine::Handle<Icon>(&self());
  }
  ChallengeMapSupport::SetSprite(map, LevelItemBg.Get(), iconBgName);
  ChallengeMapSupport::Show(StarNode, true);
  // With n = 3, slots 0 to 2 get their won picture and slot 3 gets kStarSlot.
  const int n = challengeModel->GetStageStar(data->level_id);
  for (int k = 0; k < 4; ++k)
    ChallengeMapSupport::SetSprite(map, StarSlot(k), n >= k + 1 ? Icon::WonStar(k) : Icon::kStarSlot);
  PlayStarEffect();
  PlayUnlockEffect();
}

// A hard level that is not complete shows none of the three numbers.
template <class Icon, class Map>
void ChallengeMapIcon<Icon, Map>::ShowStateText() {
  const bool hard = IsHard(), complete = IsComplete();
  ChallengeMapSupport::ShowComp(LevelHCompleteText, hard && complete);
  ChallengeMapSupport::ShowComp(LevelNCompleteText, !hard && complete);
  ChallengeMapSupport::ShowComp(LevelNDoingText, !hard && !complete);
}

template <class Icon, class Map>
void ChallengeMapIcon<Icon, Map>::UpdateStarPositon(bool hard) {
  engine::Image* const slots[4] = {StarIcon1.Get(), StarIcon2.Get(), StarIcon3.Get(), StarIcon4.Get()};
  ChallengeMapSupport::PlaceStars(slots, hard);
}

// When a level goes from 1 to 3 medals, slots 1 and 2, which Init has just drawn as won, return to
// the slot picture so they can be won again on screen, and unlockDuration becomes 2 times
// kMedalStep.
template <class Icon, class Map>
void ChallengeMapIcon<Icon, Map>::PlayStarEffect() {
  if (!challengeModel || challengeModel->StarChangeStageId != data->level_id) return;
  currentIndex = challengeModel->OldStarValue;
  maxIndex = challengeModel->GetStageStar(data->level_id);
  unlockDuration = static_cast<float>(maxIndex - currentIndex) * kMedalStep;
  for (int k = currentIndex; k < maxIndex; ++k) {
    if constexpr (Icon::kSlotKeepsSize)
      ChallengeMapSupport::SetSpriteKeepSize(parentLogic.Get(), StarSlot(k), Icon::kStarSlot);
    else
      ChallengeMapSupport::SetSprite(parentLogic.Get(), StarSlot(k), Icon::kStarSlot);
  }
  const int from = currentIndex, to = maxIndex;
  ChallengeMapSupport::After(this, kMedalDelay, std::string(Icon::kScheduleKey) + ".Stars",
                             [this, from, to] { PlayAnimation(from, to, kMedalStep); });
  challengeModel->StarChangeStageId = -1;
  challengeModel->OldStarValue = -1;
}

// Fills one slot per call and schedules itself for the next. From start 1 to end 3, slot 1 changes
// now and slot 2 after one delay; after another, a last call with start 3 clears the schedules and
// resets the cursor. A delay of 0 fills all the slots in a single call.
template <class Icon, class Map>
void ChallengeMapIcon<Icon, Map>::PlayAnimation(int start, int end, float delay) {
  while (start < end) {
    engine::Image* slot = StarSlot(start);
    if (!slot) return;  // outside the four slots: the cursor stays where it is
    ChallengeMapSupport::SetSprite(parentLogic.Get(), slot, Icon::WonStar(start));
    ChallengeMapSupport::MakeEffect(parentLogic.Get(), Icon::StarEffect(start), &slot->transform(), Icon::kStarEffectAt);
    ++currentIndex;
    ++start;
    if (delay > 0) {
      ChallengeMapSupport::After(this, delay, std::string(Icon::kScheduleKey) + ".Star" + std::to_string(start),
                                 [this, start, end, delay] { PlayAnimation(start, end, delay); });
      return;
    }
  }
  Orv::TimeManager::Instance().ClearSchedule(this);
  currentIndex = maxIndex = -1;
}

// The icon to open is the one after the finished level: UnlockStageId 7 matches level 8. Init has
// already drawn it as open, so the lock look is put back first and the background kept in
// iconBgName returns later.
template <class Icon, class Map>
void ChallengeMapIcon<Icon, Map>::PlayUnlockEffect() {
  if (!challengeModel || challengeModel->UnlockStageId + 1 != data->level_id) return;
  Map* map = parentLogic.Get();
  const float wait = unlockDuration + kMedalDelay;
  self().OnUnlockStart(wait);
  ChallengeMapSupport::Show(currentEffect, false);
  ChallengeMapSupport::Show(StarNode, false);
  ChallengeMapSupport::SetSprite(map, LevelItemBg.Get(), "ui_challenge_lock");
  engine::GameObject* parent = LockEffectParent.Get();
  // Without the lock effect the icon keeps the same timing and simply turns over from the lock look.
  if (engine::GameObject* fx = ChallengeMapSupport::MakeEffect(map, Icon::kLockEffect, parent ? &parent->transform() : nullptr,
                                                               {0, 23, 0}, {0.5f, 0.5f, 1})) {
    lockEffect = engine::Handle<engine::GameObject>(fx);
    lockAnimation = engine::Handle<engine::Animation>(fx->GetComponent<engine::Animation>());
  }
  ChallengeMapSupport::Show(LockImage, false);
  const std::string key = Icon::kScheduleKey;
  // The unlock clip starts after wait plus kUnlockWait, the background changes kUnlockSwap later,
  // and the node then fades in from alpha 0. Without a node to fade, EndUnlock runs at once, so
  // the hidden effect and medals still come back.
  ChallengeMapSupport::After(this, wait + Icon::kUnlockWait, key + ".Unlock", [this, key] {
    ChallengeMapSupport::PlayClip(lockAnimation.Get(), Icon::kUnlockClip);
    ChallengeMapSupport::After(this, kUnlockSwap, key + ".UnlockSwap", [this] {
      ChallengeMapSupport::SetSprite(parentLogic.Get(), LevelItemBg.Get(), iconBgName);
      engine::CanvasGroup* group = ItemNode.Get();
      if (!group) {
        EndUnlock();
        return;
      }
      group->alpha = 0;
      // The tween may outlive the icon, so its callback holds a handle instead of this.
      engine::Handle<Icon> icon(&self());
      engine::tween::DOFade(*group, 1, kUnlockFade).OnComplete([icon] {
        if (Icon* alive = icon.Get()) alive->EndUnlock();
      });
    });
  });
  unlockDuration = 0;
  challengeModel->UnlockStageId = -1;
}

template <class Icon, class Map>
void ChallengeMapIcon<Icon, Map>::EndUnlock() {
  if (engine::GameObject* fx = lockEffect.Get()) engine::Destroy(fx);
  lockEffect = {};
  lockAnimation = {};
  ChallengeMapSupport::Show(currentEffect, true);
  ChallengeMapSupport::Show(StarNode, true);
  self().OnUnlockEnd();
}

template <class Icon, class Map>
void ChallengeMapIcon<Icon, Map>::OnItemClick() {
  if (Map* map = parentLogic.Get(); map && data) map->OnItemClickCallBack(data);
}

template <class Icon, class Map>
void ChallengeMapIcon<Icon, Map>::SetCurrentEffectVisible(bool visible) {
  ChallengeMapSupport::Show(currentEffect, visible);
}

template <class Icon, class Map>
void ChallengeMapIcon<Icon, Map>::OnDestroy() {
  Orv::TimeManager::Instance().ClearSchedule(this);
  if (engine::GameObject* fx = currentEffect.Get()) engine::Destroy(fx);
}

// The member bodies are defined in this source file, so each pair of icon and map needs its line
// here; a new pair without one would fail to link.
template class ChallengeMapIcon<ChallengeIconViewLogic, ChallengeLevelViewLogic>;
template class ChallengeMapIcon<ChallengeNewIconViewLogic, ChallengeLevelNewViewLogic>;
