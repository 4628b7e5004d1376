#pragma once
// The engine's world state behind the scene API: scenes, the update list, pending starts, routines,
// deferred destroys and loaded templates. One instance; ResetEngine() clears it between tests.
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;
class GameObject;
class Scene;

struct RoutineState {
  Routine::Handle handle;
  ObjectId host;
  bool stopped = false;
  bool running = false;
  bool done = false;
  std::weak_ptr<RoutineState> parent;  // a routine waiting on this one as its child
  ~RoutineState();
};

class Runtime {
 public:
  static Runtime& Get();

  // Frame phases, called by Application::Tick.
  void RunStarts();
  void RunUpdates();
  void RunRoutines();
  void RunLateUpdates();
  // One fixed-rate step: FixedUpdate of every started, active and enabled component that has one.
  void RunFixedUpdates();
  void RunEndOfFrame();
  void ProcessDestroys();

  // Components.
  void Enlist(Component& c);
  void QueueStart(Component& c);

  // Routines.
  std::shared_ptr<RoutineState> StartRoutine(Component& host, Routine r);
  void StopRoutine(RoutineState& s);
  void StopRoutinesOf(const Component& host);
  size_t RoutineCount() const;

  // Destroys.
  void QueueDestroy(Object& o, float delay);
  bool IsQueuedForDestroy(const Object& o) const;

  // Scenes.
  std::vector<std::unique_ptr<Scene>>& scenes() { return scenes_; }
  Scene* activeScene = nullptr;
  Scene* dontDestroyScene = nullptr;
  std::vector<std::unique_ptr<GameObject>>& templates() { return templates_; }
  std::vector<std::pair<std::string, std::shared_ptr<struct AsyncOperation>>> pendingUnloads;

  int64_t frame() const { return frame_; }
  void BeginFrame() { ++frame_; }

  // Destroys every object, routine and template; time and input are reset by the application.
  void Reset();

 private:
  void Resume(RoutineState& s);
  bool ReadyToResume(RoutineState& s, bool endOfFrame);
  void FinishRoutine(RoutineState& s);

  // Components with an Update, and with a LateUpdate, in the order they were first enabled; one whose
  // hook turns out to be the base's no-op leaves the list.
  std::vector<ObjectId> updates_;
  std::vector<ObjectId> lateUpdates_;
  std::vector<ObjectId> fixedUpdates_;
  std::vector<ObjectId> pendingStarts_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  struct PendingDestroy {
    ObjectId id;
    float delay;
  };
  std::vector<PendingDestroy> destroys_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  int64_t frame_ = 0;

  friend class Component;
  friend struct RoutineChildAwaiter;
};

// Clears the whole engine world (objects, scenes, routines, templates). Test fixtures call it.
void ResetScenes();

}  // namespace engine
