#pragma once
// The application: owns the frame loop. Tick(dt) runs one frame: the slots of FrameSlot, in order.
// Web requests, asset loads, audio, tweens, the UI and rendering are hooks that those facilities
// install into their slots, so the engine's core does not depend on them, and the frame's order does
// not depend on which facility happened to register first.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ResetHooks.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneEntry;

// The frame, in order. Slots marked "frame" are the frame's own work; every slot also runs the hooks
// registered into it, after that work, in registration order.
enum class FrameSlot {
  Input,        // frame: time advances, queued input becomes this frame's state
  Net,          // web requests: transfers advance, finished requests complete
  AssetLoads,   // asynchronous asset loads and bundle opens
  UiInput,      // canvases placed and sized, touches become pointer events (on last frame's layout)
  Audio,        // sources advance, finished one-shots stop
  Video,        // video players advance
  SceneLoad,    // scene loads asked for by an object that the load itself destroys (the boot's entry)
  SceneEntry,   // frame: the scene entry's OnFrame
  FixedUpdates, // frame: as many fixed-rate steps (50 a second) as the frame's scaled time owes
  Updates,      // frame: pending Starts, then Updates
  Routines,     // frame: routines resume
  LateUpdates,  // frame: LateUpdates
  Animation,    // clip players, animators, skeletons, particles
  Timers,       // reactive timers
  Tweens,       // tweens and sequences
  UiLayout,     // selectable fades, canvas groups, canvases, layout pass (sees this frame's tweens)
  EndOfFrame,   // frame: end-of-frame routine waits
  Destroys,     // frame: deferred destroys, scene unloads
  Render,       // drawing and presenting
};

struct FrameSlotInfo {
  FrameSlot slot;
  const char* name;
  bool frameWork;  // the application's own work runs in this slot (before its hooks)
};

// The whole frame in one table; Tick walks it from top to bottom.
inline constexpr std::array<FrameSlotInfo, 19> kFrameSlots{{
    {FrameSlot::Input, "input", true},
    {FrameSlot::Net, "net", false},
    {FrameSlot::AssetLoads, "asset loads", false},
    {FrameSlot::UiInput, "ui input", false},
    {FrameSlot::Audio, "audio", false},
    {FrameSlot::Video, "video", false},
    {FrameSlot::SceneLoad, "scene load", false},
    {FrameSlot::SceneEntry, "scene entry", true},
    {FrameSlot::FixedUpdates, "fixed updates", true},
    {FrameSlot::Updates, "updates", true},
    {FrameSlot::Routines, "routines", true},
    {FrameSlot::LateUpdates, "late updates", true},
    {FrameSlot::Animation, "animation", false},
    {FrameSlot::Timers, "timers", false},
    {FrameSlot::Tweens, "tweens", false},
    {FrameSlot::UiLayout, "ui layout", false},
    {FrameSlot::EndOfFrame, "end of frame", true},
    {FrameSlot::Destroys, "destroys", true},
    {FrameSlot::Render, "render", false},
}};

constexpr bool FrameSlotsInOrder() {
  for (size_t i = 0; i < kFrameSlots.size(); ++i)
    if (static_cast<size_t>(kFrameSlots[i].slot) != i) return false;
  return true;
}
static_assert(FrameSlotsInOrder(), "kFrameSlots lists every slot once, in FrameSlot order");

// Something that drives frames in a window: polls the OS, presents, reports closing.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual void PollEvents() = 0;
  virtual void Present() = 0;
  virtual bool QuitRequested() const = 0;
  virtual bool IsWindowed() const = 0;
};

class Application {
 public:
  using Hook = std::function<void(float dt)>;

  static Application& Get();

  void SetSceneEntry(SceneEntry* entry);
  SceneEntry* sceneEntry() const;
  // Hook names are unique over the frame: adding a name again moves it to the end of `slot`.
  // A hook gets the frame's unscaled delta.
  void AddHook(FrameSlot slot, std::string name, Hook hook);
  void RemoveHook(const std::string& name);
  // The hook names of a slot, in the order they run (tests, diagnostics).
  std::vector<std::string> HookNames(FrameSlot slot) const;

  // One frame with the given unscaled delta.
  void Tick(float dt);
  // Runs `frames` frames (or until quit when frames < 0), at a fixed 1/targetFrameRate step
  // headless, or paced by the real clock with a platform: then a frame's delta is the time it took, at
  // most kMaxFrameDelta, and the time since start follows the wall clock.
  int Run(int frames);
  // A stall (window dragged, debugger) counts this much, not one giant step; a slow machine's frames,
  // down to three a second, count in full, so the game's count-downs keep time on it.
  static constexpr float kMaxFrameDelta = 1.0f / 3.0f;
  void SetPlatform(Platform* p) { platform_ = p; }
  Platform* platform() const { return platform_; }
  bool headless() const { return platform_ == nullptr; }

  void Pause(bool paused);
  bool paused() const { return paused_; }
  // The player was handed to another program (a link opened in the browser): the game goes to the
  // background, as a phone's does, until the player is back in its window.
  void GoAway();
  // The player is back after GoAway: the game resumes and this answers true; false when it was not away.
  bool ComeBack();
  bool away() const { return away_; }
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  void Reset();

 private:
  void RunSlot(const FrameSlotInfo& slot, float dt);
  void RunSceneEntry(float dt);

  Handle<Object> entry_;
  bool entryStarted_ = false;
  struct NamedHook {
    std::string name;
    Hook fn;
  };
  std::array<std::vector<NamedHook>, kFrameSlots.size()> hooks_;
  Platform* platform_ = nullptr;
  // The wall-clock seconds since start for the frame being run by the real clock; none when stepped.
  std::optional<double> frameRealtime_;
  bool paused_ = false;
  bool away_ = false;
  bool quit_ = false;
};

// Resets every engine facility: scenes and objects, routines, time, clock, screen, device, input,
// singletons, log counters. Test fixtures call it before and after each test.
void ResetEngine();

}  // namespace engine
