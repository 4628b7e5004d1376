/*
 * Ties a one-shot timer subscription to its owner; an empty callback starts no timer.
 */
#include "core/NimbraTools.h"

namespace Orv {

void NimbraTools::Start(float seconds, std::function<void()> callback, const engine::Object& owner) {
  if (!callback) return;
  engine::rx::Observable::Timer(seconds).Subscribe(std::move(callback)).AddTo(owner);
}

}  // namespace Orv
