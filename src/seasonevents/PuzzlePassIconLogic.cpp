/*
 * Paints the season pass icon of the home screen from the pass model and opens the pass view on a
 * tap. init fetches the model, which the icon does not own, and draws the count-down, red point,
 * collect clip and season picture once. While the object is enabled, the timer and red point
 * events redraw the first two. The methods that read the model test it for null first, so an icon
 * without one stays as laid out.
 */
#include "seasonevents/PuzzlePassIconLogic.h"

#include <memory>

#include "activities/GiftViewSupport.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "home/MainPopManager.h"
#include "home/RedPointConditionType.h"
#include "player/LocalizedLang.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/PuzzlePassViewData.h"

void PuzzlePassIconLogic::init() {
  puzzlePassModel = ObjectManager::GetInstance().puzzlePassModel.get();
  if (Orv::AniButton* b = BtnIcon.Get()) {
    b->CanChangeMaterial = false;
    b->EnableClickSound = false;
  }
  UpdateCountTimeShow();
  _setRedPointShow();
  _playCollectAnim();
  _setDifferentPuzzleIcon();
}

void PuzzlePassIconLogic::UpdateCountTimeShow() {
  if (!puzzlePassModel) return;
  const int64_t remaining = puzzlePassModel->GetCountDownTime(ActivityStatus::DEFAULE_PARAM);
  // The model returns 0 when no season is running, and then the whole icon hides itself. Asking
  // can also end the season: past the end time GetStatus mails the open rewards and clears the
  // data.
  if (remaining <= 0) {
    gameObject().SetActive(false);
    return;
  }
  std::string text = Orv::TimeManager::GetTimeFormatString(remaining);
  // A text such as "12:30:05" stays as it is; one without a colon, such as "3", gets the
  // "gift_days" word behind it.
  if (text.find(':') == std::string::npos) text += LocalizedLang::GetUIValueByKey("gift_days");
  if (engine::Text* t = countDownTimeText.Get()) t->text = text;
}

void PuzzlePassIconLogic::_setRedPointShow() {
  const bool waiting = puzzlePassModel && puzzlePassModel->JudgeIsHadNotClaimReward();
  if (engine::GameObject* red = RedImage.Get()) red->SetActive(waiting);
  engine::Animation* a = notGotRewardAnim.Get();
  if (!a) return;
  if (waiting) a->Play();
  else a->Stop();
}

void PuzzlePassIconLogic::_playCollectAnim() {
  if (!puzzlePassModel || !puzzlePassModel->playIconCollectAnim) return;
  // The request is used up before the clip is looked up, so a layout without the clip does not
  // keep it pending.
  puzzlePassModel->playIconCollectAnim = false;
  engine::Animation* a = puzzlePassCollectAnim.Get();
  engine::AnimationState* state = a ? a->GetState(kCollectClip) : nullptr;
  if (!state) return;
  // Held on its last frame for a second, then played from the start.
  a->Play(kCollectClip);
  state->time = state->length();
  // Sample puts the last frame on the objects now, and speed 0 then holds it until the scheduled
  // call sets 1 again.
  a->Sample();
  state->speed = 0;
  // The callback runs a second later, so it keeps a handle and gives up if the animation is gone
  // by then.
  const engine::Handle<engine::Animation> anim(a);
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "PuzzlePassIcon.Collect", [anim](float) {
                                          engine::Animation* clip = anim.Get();
                                          engine::AnimationState* s = clip ? clip->GetState(kCollectClip) : nullptr;
                                          if (!s) return;
                                          s->speed = 1;
                                          clip->Rewind(kCollectClip);
                                          clip->Play(kCollectClip);
                                        }),
                                        1, 1, -1);
}

void PuzzlePassIconLogic::_setDifferentPuzzleIcon() {
  if (!puzzlePassModel) return;
  const int passId = puzzlePassModel->GetPuzzlePassId();
  // Pass ids start at 1 and the list at 0: pass 2 shows entry 1 and hides the others.
  for (size_t i = 0; i < puzzleIconList.size(); ++i)
    if (engine::GameObject* g = puzzleIconList[i].Get()) g->SetActive(static_cast<int>(i) == passId - 1);
  // Pass 1 keeps the star picture of the layout; pass 2 loads "ui_puzzlepass2_big_icon".
  if (passId == 1) return;
  engine::Image* star = starImage.Get();
  const std::string name = "ui_puzzlepass" + std::to_string(passId) + "_big_icon";
  const engine::Sprite* s = star ? (loader ? loader->LoadSync<engine::Sprite>(name) : Load<engine::Sprite>(name)) : nullptr;
  if (!s) return;
  star->sprite = *s;
  star->SetNativeSize();
}

void PuzzlePassIconLogic::OnClickUI() {
  if (IsMutipleTouch() || !puzzlePassModel) return;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::PUZZLE_VIEW);
  puzzlePassModel->ShowPuzzlePassView(std::make_shared<PuzzlePassViewData>(1));
}

void PuzzlePassIconLogic::OnEnable() {
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &PuzzlePassIconLogic::OnUpdateTime));
  AddEventListener(UserEventType::RED_POINT, engine::Bind(this, &PuzzlePassIconLogic::OnRedPoint));
  // Back from being put away: the days left now, not the count it was put away with.
  if (following) UpdateCountTimeShow();
}

void PuzzlePassIconLogic::OnDisable() {
  RemoveEventListener(UserEventType::UPDATE_TIMER);
  RemoveEventListener(UserEventType::RED_POINT);
}

void PuzzlePassIconLogic::OnDestroy() {
  // Drops the pending collect callback, which is scheduled under this object.
  Orv::TimeManager::Instance().ClearSchedule(this);
  MainUIButtonLogic::OnDestroy();
}

void PuzzlePassIconLogic::OnUpdateTime(int, const engine::EventData&) { UpdateCountTimeShow(); }

void PuzzlePassIconLogic::OnRedPoint(int, const engine::EventData& data) {
  if (data.AsInt() == static_cast<int>(RedPointConditionType::Condition_PuzzlePassBtn)) _setRedPointShow();
}
