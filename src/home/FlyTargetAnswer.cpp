/*
 * Lends a view's objects to a request's action through one static list, for the length of that
 * call.
 */
#include "home/FlyTargetAnswer.h"

std::vector<engine::GameObject*> FlyTargetAnswer::current_;

void FlyTargetAnswer::Answer(const engine::EventData& request, const std::vector<engine::GameObject*>& objects) {
  const engine::Action* action = request.AsAction();
  // A request without an action leaves the list untouched.
  if (!action) return;
  // Nested answers restore the outer one.
  std::vector<engine::GameObject*> outer = current_;
  current_ = objects;
  (*action)();
  current_ = std::move(outer);
}
