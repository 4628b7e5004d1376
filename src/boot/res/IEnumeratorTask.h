#pragma once
#include <functional>

#include "engine/scene/Routine.h"

// An asynchronous load waiting in the resource manager's queue. Its routine is stepped by the engine
// frame by frame and calls finishCallback exactly once when it ends.
class IEnumeratorTask {
 public:
  virtual ~IEnumeratorTask() = default;
  virtual engine::Routine DoLoadAsync(std::function<void()> finishCallback) = 0;
};
