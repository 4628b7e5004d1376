#pragma once
// A view with enter and exit motions. Each plays its motion and then calls the completion.
#include "engine/scene/Callback.h"

namespace Orv {

class IBaseViewAnimation {
 public:
  virtual ~IBaseViewAnimation() = default;
  virtual void EnterAnimation(engine::Action onComplete) = 0;
  virtual void ExitAnimation(engine::Action onComplete) = 0;
};

}  // namespace Orv
