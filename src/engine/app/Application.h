#pragma once
// The application: owns the frame loop. Tick(dt) runs one frame, one phase per line:
//   input → services → scene entry → starts and updates → routines → late updates → tweens →
//   end of frame → deferred destroys and unloads → render
// Services (web requests, asset loads, audio), tweens and rendering are hooks that those facilities
// install, so the engine's core does not depend on them.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ResetHooks.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneEntry;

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
  enum class Phase { Services, Tweens, Render };

  static Application& Get();

  void SetSceneEntry(SceneEntry* entry);
  SceneEntry* sceneEntry() const;
  void AddHook(Phase phase, std::string name, Hook hook);
  void RemoveHook(Phase phase, const std::string& name);

  // One frame with the given unscaled delta.
  void Tick(float dt);
  // Runs `frames` frames (or until quit when frames < 0), at a fixed 1/targetFrameRate step
  // headless, or paced by the real clock with a platform.
  int Run(int frames);
  void SetPlatform(Platform* p) { platform_ = p; }
  Platform* platform() const { return platform_; }
  bool headless() const { return platform_ == nullptr; }

  void Pause(bool paused);
  bool paused() const { return paused_; }
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  void Reset();

 private:
  void RunHooks(Phase phase, float dt);
  void RunSceneEntry(float dt);

  Handle<Object> entry_;
  bool entryStarted_ = false;
  struct NamedHook {
    std::string name;
    Hook fn;
  };
  std::vector<NamedHook> hooks_[3];
  Platform* platform_ = nullptr;
  bool paused_ = false;
  bool quit_ = false;
};

// Resets every engine facility: scenes and objects, routines, time, clock, screen, device, input,
// singletons, log counters. Test fixtures call it before and after each test.
void ResetEngine();

}  // namespace engine
