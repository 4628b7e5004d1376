/*
 * Drives the bubble as a small state machine: opening data, taps, the fall-back timer, the end of
 * a story and the regular Update check all go through SetState, and ShowState turns the new state
 * into visible icons and a timer. SetData stores Data before it changes the state, because
 * ShowState reads the character id from it. Update forces NONE while a town task or a story runs,
 * and the end of a story brings the hanger back.
 */
#include "skins/BubbleDressupItemLogic.h"

#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/NpcAiBase.h"
#include "skins/ChangeClothViewLogic.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskManager.h"

namespace tw = engine::tween;

void BubbleDressupItemLogic::OnEnter() {
  // The flag keeps a repeated OnEnter from registering the story-end handler twice.
  if (!listening_) {
    AddEventListener(UserEventType::END_STORY, engine::Bind(this, &BubbleDressupItemLogic::OnEndStory));
    listening_ = true;
  }
  if (auto opened = GetViewData<BubbleDressupItemData>()) SetData(*opened);
}

void BubbleDressupItemLogic::SetData(const BubbleDressupItemData& data) {
  Data = data;
  SetState(data.state);
  SetCharacterPointID(data.ChaID);
}

void BubbleDressupItemLogic::SetState(BubbleDressup_State state) {
  // Update may ask for NONE on every call; without this check each request would redo the hiding,
  // and a repeated DEFAULT or DRESSUP would replay the pop-in.
  if (state == State) return;
  State = state;
  ShowState();
}

void BubbleDressupItemLogic::SetCharacterPointID(int32_t chaId) {
  CharacterViewLogic* view = VxStoryManager::Instance().Character();
  CharacterBase* cha = view ? view->GetNpcCharacterById(chaId) : nullptr;
  // If the screen, the character or its AI is not there, _pointID keeps its earlier value.
  if (NpcAiBase* ai = cha ? cha->GetNpcAi() : nullptr) _pointID = ai->CurPointID();
}

void BubbleDressupItemLogic::ShowState() {
  engine::GameObject* hanger = yiJiaIcon.Get();
  engine::GameObject* clothes = yifuIcon.Get();
  // Nothing shows without a state: the round background the icons stand on goes with them.
  if (engine::Transform* background = transform().Find("bubbleIcon"))
    background->gameObject().SetActive(State != BubbleDressup_State::NONE);
  switch (State) {
    case BubbleDressup_State::NONE:
      CancelTimer();
      if (hanger) hanger->SetActive(false);
      if (clothes) clothes->SetActive(false);
      break;
    case BubbleDressup_State::DEFAULT:
      if (clothes) clothes->SetActive(false);
      if (hanger) {
        hanger->SetActive(true);
        // The dress-up tutorial points at the heroine's hanger by this name.
        if (Data.ChaID == 89) hanger->set_name("yijia_icon0");
        PopIn(*hanger);
      }
      CancelTimer();
      break;
    case BubbleDressup_State::DRESSUP:
      if (hanger) hanger->SetActive(false);
      if (clothes) clothes->SetActive(true);
      CharacterHireManager::Instance().SetShowClothingChaId(Data.ChaID);
      if (clothes) PopIn(*clothes);
      // During a guide no timer is started, so the open clothes icon waits for the player's tap
      // however long the guide takes.
      if (!GuideManager::Instance().IsPlayGuide()) {
        CancelTimer();
        Schedule(FallbackAction(), static_cast<float>(DressUpDuration), 1, -1);
      }
      break;
  }
}

Orv::ScheduleAction BubbleDressupItemLogic::FallbackAction() {
  // Schedule and UnSchedule each get a newly built action from here, so both name the same owner
  // and the same label; changing one of them in a single place would part the cancel from its
  // timer.
  return Orv::ScheduleAction::Owned(this, "BubbleDressupItem.Fallback", [this](float) {
    CancelTimer();
    if (State != BubbleDressup_State::DEFAULT) SetState(BubbleDressup_State::DEFAULT);
  });
}

void BubbleDressupItemLogic::CancelTimer() { UnSchedule(FallbackAction()); }

void BubbleDressupItemLogic::PopIn(engine::GameObject& icon) {
  icon.transform().set_localScale({0, 0, 0});
  tw::DOScale(icon.transform(), {1, 1, 1}, 0.3f).SetLink(&icon);
  engine::CanvasGroup* group = icon.GetComponent<engine::CanvasGroup>();
  // The group is added on the first pop-in and found again on later ones.
  if (!group) group = &icon.AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  tw::DOFade(*group, 1, 0.3f).SetLink(&icon);
}

void BubbleDressupItemLogic::OnDressup() {
  if (VxStoryManager::Instance().isStorying) return;
  if (State == BubbleDressup_State::DEFAULT) {
    SetState(BubbleDressup_State::DRESSUP);
    return;
  }
  // The id and the callback are copied out first, so the call may replace Data without destroying
  // the function being run or changing whose screen opens.
  const int32_t chaId = Data.ChaID;
  if (Data.DressCallBack) {
    auto call = Data.DressCallBack;
    call();
  }
  ChangeClothViewLogic::ShowChangeClothView(chaId, 2);
}

void BubbleDressupItemLogic::Update() {
  if (TownTaskManager::Instance().taskState != TaskState::STOP || VxStoryManager::Instance().isStorying) {
    SetState(BubbleDressup_State::NONE);
    return;
  }
  // The arrow turns by a fixed step per call, not by elapsed time.
  if (State == BubbleDressup_State::DRESSUP)
    if (engine::GameObject* arrow = qiehuanIcon.Get()) arrow->transform().Rotate({0, 0, 2});
}

void BubbleDressupItemLogic::OnEndStory(int, const engine::EventData&) {
  if (State != BubbleDressup_State::DEFAULT) SetState(BubbleDressup_State::DEFAULT);
}
