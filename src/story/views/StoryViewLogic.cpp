/*
 * Turns story and build events into slides of two black bars, and chains the follow-up work to the
 * end of those slides. The bars' resting places are measured once on entering, and later shows and
 * hides move between them, each first stopping the slide before it. Outside a story, a show also
 * puts an entry on the main UI's stack, and a finished slot build leads through a delayed hide to
 * the task view. Whether a story is running is asked again when delayed steps fire, not remembered
 * from when they were set up.
 */
#include "story/views/StoryViewLogic.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryEngine.h"
#include "story/VxStoryManager.h"
#include "story/views/DialogViewLogic.h"
#include "tasks/panel/TaskViewLogic.h"

namespace tw = engine::tween;
using engine::tween::Ease;

namespace {

// Null when the image is gone or its transform is not a RectTransform; callers check for it.
engine::RectTransform* RectOf(const engine::Handle<engine::Image>& image) {
  engine::Image* i = image.Get();
  return i ? dynamic_cast<engine::RectTransform*>(&i->transform()) : nullptr;
}

bool Storying() { return VxStoryManager::Exists() && VxStoryManager::Instance().isStorying; }

DialogViewLogic* StoryDialog() { return VxStoryManager::Exists() ? VxStoryManager::Instance().Dialog() : nullptr; }

}  // namespace

void StoryViewLogic::OnEnter() {
  data_ = GetViewData<StoryViewData>();
  if (!data_) data_ = std::make_shared<StoryViewData>();
  using Self = StoryViewLogic;
  AddEventListener(UserEventType::START_STORY, engine::Bind(this, &Self::OnStartStory));
  AddEventListener(UserEventType::SHOW_BLACK_BLOCK, engine::Bind(this, &Self::OnShowBlock));
  AddEventListener(UserEventType::HIDE_BLACK_BLOCK, engine::Bind(this, &Self::OnHideBlock));
  AddEventListener(UserEventType::END_STORY, engine::Bind(this, &Self::OnEndStory));
  AddEventListener(UserEventType::SLOT_UNLOCK_COMPLETE, engine::Bind(this, &Self::OnSlotUnlockComplete));
  AddEventListener(CustomEvent::EventTypeVal::OpenCoplayViewBack, engine::Bind(this, &Self::OnCoplayBack));
  if (engine::Text* t = RunTimer.Get()) t->gameObject().SetActive(false);
  _initBlackBlock();
}

// Takes the top bar's present place as its hidden one, so it must run before the bars are first
// moved. With a top bar at y 84 and BlockOffY 84, the shown place is 0; the bottom bar goes from 0
// up to its own height.
void StoryViewLogic::_initBlackPosition() {
  if (engine::RectTransform* top = RectOf(top_block)) {
    _topBlackHideY = top->anchoredPosition().y;
    _topBlackShowY = _topBlackHideY - BlockOffY;
  }
  if (engine::RectTransform* bottom = RectOf(bottom_block)) {
    _bottomBlackHideY = 0;
    _bottomBlackShowY = bottom->rect().height;
  }
}

void StoryViewLogic::_initBlackBlock() {
  _initBlackPosition();
  HideBackBlock(false, {});
}

// The end call runs after the slide, or at once when a bar is missing. Without animation the bars
// jump into place and the end call is not run.
void StoryViewLogic::ShowBackBlock(bool animate, engine::Action endcall) {
  engine::RectTransform* top = RectOf(top_block);
  engine::RectTransform* bottom = RectOf(bottom_block);
  if (top) tw::Kill(*top);
  if (bottom) tw::Kill(*bottom);
  if (!animate) {
    if (top) top->set_anchoredPosition({top->anchoredPosition().x, _topBlackShowY});
    if (bottom) bottom->set_anchoredPosition({bottom->anchoredPosition().x, _bottomBlackShowY});
    return;
  }
  if (!top || !bottom) {
    endcall();
    return;
  }
  // The flag stays set until a hide clears it, so repeated shows do not push a second entry for
  // this object.
  if (!isDispatchMainEvent) {
    isDispatchMainEvent = true;
    if (!Storying()) MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  }
  tw::DOAnchorPosY(*top, _topBlackShowY, kBarMove).SetEase(Ease::InOutSine);
  // Both slides last equally long, so hanging the end call on the bottom one runs it once, with
  // both bars in place.
  tw::DOAnchorPosY(*bottom, _bottomBlackShowY, kBarMove).SetEase(Ease::InOutSine).OnComplete(std::move(endcall));
}

// On a closed view nothing happens and the end call is dropped. An animated hide waits 0.2 s and
// slides for 0.25 s, so its end call comes about 0.45 s after the request.
void StoryViewLogic::HideBackBlock(bool animate, engine::Action endcall) {
  if (IsClosed()) return;
  engine::RectTransform* top = RectOf(top_block);
  engine::RectTransform* bottom = RectOf(bottom_block);
  if (top) tw::Kill(*top);
  if (bottom) tw::Kill(*bottom);
  if (!animate) {
    if (top) top->set_anchoredPosition({top->anchoredPosition().x, _topBlackHideY});
    if (bottom) bottom->set_anchoredPosition({bottom->anchoredPosition().x, _bottomBlackHideY});
    return;
  }
  tw::Sequence& seq = tw::NewSequence();
  seq.AppendInterval(kHideWait);
  seq.AppendCallback(engine::Action::Owned(this, "StoryViewLogic.Hide", [this, endcall] {
    // The bars are looked up again because they may have gone during the wait.
    engine::RectTransform* t = RectOf(top_block);
    engine::RectTransform* b = RectOf(bottom_block);
    if (!t || !b) {
      endcall();
      return;
    }
    // Only an entry noted by an earlier show is taken off, and not while a story is running.
    if (isDispatchMainEvent && !Storying()) {
      isDispatchMainEvent = false;
      MainUIViewLogic::PopSub(&gameObject());
    }
    if (DialogViewLogic* dialog = StoryDialog()) dialog->ShowSkipButton(false);
    tw::DOAnchorPosY(*t, _topBlackHideY, kBarMove).SetEase(Ease::InOutSine);
    tw::DOAnchorPosY(*b, _bottomBlackHideY, kBarMove).SetEase(Ease::InOutSine).OnComplete(endcall);
  }));
  // Ties the waiting sequence to the top bar, so the Kill at the start of a later show or hide
  // also stops a hide that has not begun to slide.
  if (top) seq.SetTarget(top);
}

void StoryViewLogic::ShowSkipLater(float seconds) {
  Schedule(Orv::ScheduleAction::Owned(this, "StoryViewLogic.Skip",
                                      [](float) {
                                        // A story that ended before its Skip was due has nothing to skip.
                                        if (!Storying()) return;
                                        if (DialogViewLogic* dialog = StoryDialog()) dialog->ShowSkipButton(true);
                                      }),
           seconds, 1, -1);
}

void StoryViewLogic::OnStartStory(int, const engine::EventData&) {
  if (!BackBlockIsResident) return;
  // The skip button is due about 1.25 s after the event: 0.25 s for the bars and then
  // kSkipAfterStart.
  ShowBackBlock(true, engine::Action::Owned(this, "StoryViewLogic.Start", [this] {
    if (StoryDialog()) ShowSkipLater(kSkipAfterStart);
  }));
}

void StoryViewLogic::OnEndStory(int, const engine::EventData&) {
  if (BackBlockIsResident) HideBackBlock(true, {});
}

// Unlike story start and end, these two requests move the bars even when BackBlockIsResident is
// false.
void StoryViewLogic::OnShowBlock(int, const engine::EventData&) { ShowBackBlock(true, {}); }

void StoryViewLogic::OnHideBlock(int, const engine::EventData&) { HideBackBlock(true, {}); }

void StoryViewLogic::OnCoplayBack(int, const engine::EventData&) {}

// During a story the bars come in if they are resident, and otherwise nothing happens. Outside
// one, the task view is requested about 1.95 s later: 1.5 s of delay, 0.2 s of wait and 0.25 s of
// slide.
void StoryViewLogic::OnSlotUnlockComplete(int, const engine::EventData&) {
  if (BackBlockIsResident && Storying()) {
    ShowBackBlock(true, engine::Action::Owned(this, "StoryViewLogic.Built", [this] {
      if (StoryDialog()) ShowSkipLater(kSkipAfterBuild);
    }));
    return;
  }
  if (Storying()) return;
  Schedule(Orv::ScheduleAction::Owned(this, "StoryViewLogic.AfterBuild",
                                      [this](float) {
                                        Orv::TimeManager::Instance().ClearSchedule(this);
                                        HideBackBlock(true, engine::Action::Owned(this, "StoryViewLogic.TaskView", [this] {
                                          ReleaseHomePopUps();
                                          VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::OPEN_TASK_VIEW,
                                                                                [] { TaskViewLogic::Show(); });
                                        }));
                                      }),
           kHideAfterBuild, 1, -1);
}

void StoryViewLogic::HoldHomePopUpsOverTheBuild() {
  // Remembers that this view set CanPop to false, so that only its own hold is undone later.
  holdsHomePopUps_ = true;
  MainPopManager::Instance().CanPop = false;
}

// The build has played out: what the queue held back (an event's screen whose clock ran out meanwhile, a
// pop-up due behind the task panel) opens now, over the town, not over the build.
void StoryViewLogic::ReleaseHomePopUps() {
  // This runs after each build outside a story, held or not; without the check it could lift a
  // block set elsewhere.
  if (!holdsHomePopUps_) return;
  holdsHomePopUps_ = false;
  // Must come before the event, so that the queue is already open when it is asked again.
  MainPopManager::Instance().CanPop = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

void StoryViewLogic::OnExit() {
  // A view leaving before the build's hide has finished must still give the queue back, or pop-ups
  // would stay blocked. No event is sent here.
  if (holdsHomePopUps_) {
    holdsHomePopUps_ = false;
    if (engine::Singleton<MainPopManager>::Exists()) MainPopManager::Instance().CanPop = true;
  }
  Orv::BaseViewLogic::OnExit();
}

void StoryViewLogic::ShowRunTimer() {
  if (engine::Text* t = RunTimer.Get()) t->gameObject().SetActive(true);
}

// Does nothing until ShowRunTimer makes the text active, as OnEnter hides it. Without an engine
// the time reads 0.000000.
void StoryViewLogic::Update() {
  engine::Text* t = RunTimer.Get();
  if (!t || !t->gameObject().activeSelf()) return;
  const VxStoryEngine* engine = VxStoryManager::Exists() ? VxStoryManager::Instance().StoryEngine.Get() : nullptr;
  t->text = "运行时间:" + std::to_string(engine ? engine->runningTime : 0.0f);
}
