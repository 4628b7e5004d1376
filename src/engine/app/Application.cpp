/*
 * Drives the program one frame at a time and keeps the state that outlives a frame: the scene
 * entry, the named hooks, and the pause, away and quit flags. Run works out each frame's delta and
 * calls Tick, which passes the slots to RunSlot in table order; a slot does its own work first and
 * then its hooks. The Input slot must come first, because the scene entry's delta and the fixed
 * steps are read from the Time it advances. Pause, GoAway and ComeBack act at once, outside the
 * slots, while a quit is noticed between frames.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <exception>
#include <thread>

#include "engine/base/Log.h"
#include "engine/app/SceneEntry.h"
#include "engine/app/Screen.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// Keeps a failure inside one phase: an exception that reaches here is logged under the phase's
// name and the frame goes on. What was left of that phase is skipped, so a throw out of RunStarts
// also skips that frame's RunUpdates.
template <class F>
void GuardPhase(const char* phase, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Exception in frame phase '") + phase + "': " + e.what());
  } catch (...) {
    Debug::LogException(std::string("Unknown exception in frame phase '") + phase + "'");
  }
}

}  // namespace

Application& Application::Get() {
  static Application app;  // one application per process; Reset() clears it for tests
  return app;
}

// Clearing the flag gives the new entry its OnSceneStart on the next frame it is active; setting
// the same entry again repeats that call.
void Application::SetSceneEntry(SceneEntry* entry) {
  entry_ = Handle<Object>(entry);
  entryStarted_ = false;
}

SceneEntry* Application::sceneEntry() const { return dynamic_cast<SceneEntry*>(entry_.Get()); }

void Application::AddHook(FrameSlot slot, std::string name, Hook hook) {
  // Removal searches every slot, so a hook can change slots by being added again. It has to run
  // before name is moved from.
  RemoveHook(name);
  hooks_[static_cast<size_t>(slot)].push_back({std::move(name), std::move(hook)});
}

void Application::RemoveHook(const std::string& name) {
  for (auto& list : hooks_) std::erase_if(list, [&](const NamedHook& h) { return h.name == name; });
}

std::vector<std::string> Application::HookNames(FrameSlot slot) const {
  std::vector<std::string> names;
  for (const auto& h : hooks_[static_cast<size_t>(slot)]) names.push_back(h.name);
  return names;
}

// The hooks run even when the slot's own work threw, and each is guarded separately, so one
// failing hook does not stop the next.
void Application::RunSlot(const FrameSlotInfo& slot, float dt) {
  if (slot.frameWork) {
    Runtime& rt = Runtime::Get();
    GuardPhase(slot.name, [&] {
      switch (slot.slot) {
        case FrameSlot::Input:
          rt.BeginFrame();
          if (frameRealtime_) {
            Time::Advance(dt, *frameRealtime_);
          } else {
            Time::Advance(dt);
          }
          Input::BeginFrame();
          break;
        case FrameSlot::SceneEntry: RunSceneEntry(Time::deltaTime()); break;
        case FrameSlot::FixedUpdates:
          for (int n = Time::TakeFixedSteps(); n > 0; --n) rt.RunFixedUpdates();
          break;
        case FrameSlot::Updates:
          rt.RunStarts();
          rt.RunUpdates();
          break;
        case FrameSlot::Routines: rt.RunRoutines(); break;
        case FrameSlot::LateUpdates: rt.RunLateUpdates(); break;
        case FrameSlot::EndOfFrame: rt.RunEndOfFrame(); break;
        case FrameSlot::Destroys:
          rt.ProcessDestroys();
          SceneManager::ProcessUnloads();
          break;
        default: break;
      }
    });
  }
  const auto& list = hooks_[static_cast<size_t>(slot.slot)];
  if (list.empty()) return;
  // A hook removed by an earlier one in this slot still runs this frame, and one added to this
  // slot first runs in the next.
  auto copy = list;  // hooks may add or remove hooks (a hook that runs once removes itself)
  for (auto& h : copy) GuardPhase(h.name.c_str(), [&] { h.fn(dt); });
}

void Application::RunSceneEntry(float dt) {
  SceneEntry* e = sceneEntry();
  if (!e || !e->isActiveAndEnabled()) return;
  if (!entryStarted_) {
    // Set before the call, so an OnSceneStart that throws is not repeated; the next frame goes
    // straight to OnFrame. An inactive entry has its start held back until it is active.
    entryStarted_ = true;
    e->OnSceneStart();
  }
  e->OnFrame(dt);
}

void Application::Tick(float dt) {
  for (const FrameSlotInfo& slot : kFrameSlots) RunSlot(slot, dt);
}

int Application::Run(int frames) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  const auto runStart = last;
  const double realtimeAtStart = Time::realtimeSinceStartup();
  for (int i = 0; frames < 0 || i < frames; ++i) {
    if (quit_) break;
    // Read each frame, so a new target rate applies from the next one; zero or less means 60.
    int fps = Device::targetFrameRate() > 0 ? Device::targetFrameRate() : 60;
    float step = 1.0f / static_cast<float>(fps);
    if (platform_) {
      platform_->PollEvents();
      if (platform_->QuitRequested()) break;
      auto target = last + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(step));
      // Returns at once when the target has already passed. Since last then becomes now rather
      // than target, a late frame is not made up for by shorter ones.
      std::this_thread::sleep_until(target);
      auto now = clock::now();
      float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      // Measured from the start of the run rather than summed from deltas, so a stall counts in
      // full here: a frame of 0.5 s ticks with 0.333 but moves real time by 0.5.
      frameRealtime_ = realtimeAtStart + std::chrono::duration<double>(now - runStart).count();
      Tick(dt > kMaxFrameDelta ? kMaxFrameDelta : dt);
      // Without this a later headless Tick would reuse the old wall-clock value.
      frameRealtime_.reset();
      platform_->Present();
    } else {
      Tick(step);
    }
  }
  // Reached when the frame count runs out as well as on quit.
  if (SceneEntry* e = sceneEntry()) GuardPhase("quit", [&] { e->OnApplicationQuit(); });
  return 0;
}

void Application::Pause(bool paused) {
  // Comes before the early return so that any resume, such as restoring the window, also ends the
  // away state. paused_ changes before the callback, which therefore sees the new value.
  if (!paused) away_ = false;
  if (paused_ == paused) return;
  paused_ = paused;
  if (SceneEntry* e = sceneEntry()) GuardPhase("pause", [&] { e->OnApplicationPause(paused); });
}

void Application::GoAway() {
  Pause(true);
  away_ = true;
}

bool Application::ComeBack() {
  if (!away_) return false;
  // Also clears away_, so a second ComeBack answers false.
  Pause(false);
  return true;
}

void Application::Reset() {
  entry_ = {};
  away_ = false;
  entryStarted_ = false;
  paused_ = false;
  quit_ = false;
  platform_ = nullptr;
  frameRealtime_.reset();
  // Hooks belong to engine facilities that stay installed across tests.
}

void ResetEngine() {
  Application::Get().Reset();
  Runtime::Get().Reset();
  Singletons::ResetAll();
  Runtime::Get().Reset();  // singletons may have owned scene objects
  RunEngineResetHooks();
  Time::Reset();
  Clock::Reset();
  Screen::Reset();
  Device::Reset();
  Input::Reset();
  Debug::ResetCounts();
}

}  // namespace engine
