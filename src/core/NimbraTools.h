#pragma once
// A one-shot delay on the reactive timers: the callback runs once after the given seconds of scaled
// time, and never when its owner has been destroyed by then (a lambda with no owner would outlive the
// view that asked for it). The value is answered unchanged at once, so a call can sit inside an
// expression.
#include <functional>

#include "engine/rx/Observable.h"
#include "engine/scene/Object.h"

namespace Orv {

class NimbraTools {
 public:
  template <class T>
  static const T& NimbraTimeOut(const T& value, float seconds, std::function<void()> callback,
                                const engine::Object& owner) {
    Start(seconds, std::move(callback), owner);
    return value;
  }

 private:
  static void Start(float seconds, std::function<void()> callback, const engine::Object& owner);
};

}  // namespace Orv
