/*
 * Drives the game from the title screen into a story without a player's input. Start and
 * StartAutoRun record the request in one shared Run, add an ENTER_TOWN listener and hook a check
 * that runs at the end of each frame. The check enters the game once the title is ready; the town
 * event then leads to OnEnterTown, which starts the story or the play-through.
 */
#include "story/engine/StoryCommandLine.h"

#include <string>

#include "boot/LoadingMainViewLogic.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "player/UserDataModel.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/ViewManager.h"

namespace {

constexpr const char* kHookName = "StoryCommandLine";

struct Run {
  int32_t storyId = -1;
  bool autoRun = false;
  bool entered = false;
  bool started = false;
};
Run& State() {
  static Run r;  // one switch per run of the program
  return r;
}

LoadingMainViewLogic* TitleScreen() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<LoadingMainViewLogic*>(h.Get())) return v;
  return nullptr;
}

void EnterWhenTitleIsReady(float) {
  Run& r = State();
  if (r.entered) return;
  LoadingMainViewLogic* title = TitleScreen();
  // The null tests come first because the title view and its button may not exist yet; until all
  // conditions hold, the next frame tries again.
  if (!GameConst::isFinishInit || !title || !title->loginBtn.Get() || !title->loginBtn->activeSelf()) return;
  // Marked and unhooked before EnterGame, so the entry happens once per request.
  r.entered = true;
  engine::Application::Get().RemoveHook(kHookName);
  // The profile flags must be set before EnterGame below.
  if (UserDataModel* profile = ObjectManager::GetInstance().userDataModel.get()) {
    profile->InitUserData();
    profile->userDataVo.isFinishEnterGame = true;  // no intro video
    profile->userDataVo.isPlayFirstStory = false;  // straight to the town
  }
  title->EnterGame();
}

}  // namespace

void StoryCommandLine::Start(int32_t storyId) {
  State() = Run{};
  State().storyId = storyId;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::ENTER_TOWN,
      Orv::EventListener::Forever([](int, const engine::EventData&) { StoryCommandLine::OnEnterTown(); },
                                  "StoryCommandLine.OnEnterTown"));
  engine::Application::Get().AddHook(engine::FrameSlot::EndOfFrame, kHookName, EnterWhenTitleIsReady);
}

void StoryCommandLine::EnterGameWhenTitleIsReady() {
  State().entered = false;  // a new start of the game enters again
  engine::Application::Get().AddHook(engine::FrameSlot::EndOfFrame, kHookName, EnterWhenTitleIsReady);
}

// Call this after Start when both are wanted: Start(12) then StartAutoRun() keeps story 12 and
// adds autoRun, while the reverse order loses autoRun, because Start replaces the whole Run.
void StoryCommandLine::StartAutoRun() {
  if (State().storyId >= 1) {
    State().autoRun = true;  // with --story: the play-through answers that story's lines
    return;
  }
  State() = Run{};
  State().autoRun = true;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::ENTER_TOWN,
      Orv::EventListener::Forever([](int, const engine::EventData&) { StoryCommandLine::OnEnterTown(); },
                                  "StoryCommandLine.OnEnterTown"));
  engine::Application::Get().AddHook(engine::FrameSlot::EndOfFrame, kHookName, EnterWhenTitleIsReady);
}

void StoryCommandLine::OnEnterTown() {
  Run& r = State();
  // The listener is permanent, so started keeps later returns to the town from starting the story
  // again.
  if (r.started || (r.storyId < 1 && !r.autoRun)) return;
  r.started = true;
  VxStoryManager& manager = VxStoryManager::Instance();
  manager.Init();
  if (r.autoRun) {
    engine::Debug::Log("StoryCommandLine: the automatic play-through starts");
    VxStoryAutoRun::Instance().StartAuto();
    if (r.storyId < 1) {
      VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::OPEN_TASK_VIEW, [] { TaskViewLogic::Show(); });
      return;
    }
  }
  engine::Debug::Log("StoryCommandLine: story " + std::to_string(r.storyId));
  // Copied because the callback outlives this call and Reset may replace the Run before the story
  // ends.
  const int32_t id = r.storyId;
  manager.StartStoryById(id, engine::Action::Forever([id] {
                           engine::Debug::Log("StoryCommandLine: story " + std::to_string(id) + " ended");
                         }),
                         -1, StorySource::TASK);
}

bool StoryCommandLine::Started() { return State().started; }

// The ENTER_TOWN listener is left in place; with storyId -1 and autoRun false, OnEnterTown returns
// at once.
void StoryCommandLine::Reset() {
  State() = Run{};
  engine::Application::Get().RemoveHook(kHookName);
}
