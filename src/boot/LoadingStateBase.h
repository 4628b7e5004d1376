#pragma once
// One step of the loading screen's queue (the asset update, the game set-up, the town-task walk, the
// town and first-screen loads). The loading view owns the state while it is queued or current, calls
// OnEnter when it becomes current, OnUpdate every frame while it is current, and drops it after it
// ended. A state ends by calling ExitState exactly once (from OnEnter, OnUpdate or a callback of its
// own); its share of the progress bar (PartTotalPro) is added to the view's total then.
//
// Main thread only.
#include <memory>

#include "engine/scene/Object.h"

class LoadingViewLogic;
class ResLoader;

class LoadingStateBase {
 public:
  LoadingStateBase() = default;
  virtual ~LoadingStateBase() = default;
  LoadingStateBase(const LoadingStateBase&) = delete;
  LoadingStateBase& operator=(const LoadingStateBase&) = delete;

  virtual void OnEnter() {}
  // The per-frame step while the state is current.
  virtual void OnUpdate() {}
  virtual void OnExit() {}
  // The state's share of the loading bar.
  virtual float PartTotalPro() { return 1; }

  // Ends the state: its own OnExit, then the owning view's ExitState. A second call does nothing, so
  // a late callback can never end the state that follows it.
  void ExitState();
  bool HasExited() const { return exited_; }

  // The town and first-screen loaders are never released: what they loaded stays loaded for the run.
  static void KeepLoaderForRun(std::unique_ptr<::ResLoader> loader);
  static size_t KeptLoaderCount();
  // Engine reset: gives everything the kept loaders hold back.
  static void ReleaseKeptLoaders();

  // Set by the view when it queues the state: the view's own loader, and the view.
  ::ResLoader* ResLoader = nullptr;
  engine::Handle<LoadingViewLogic> LoadingLogic;

 private:
  bool exited_ = false;
};
