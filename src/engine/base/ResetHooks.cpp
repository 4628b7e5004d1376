/*
 * Keeps the reset hooks as pairs of name and function in a vector that is searched by name on each
 * add.
 */
#include "engine/base/ResetHooks.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& ResetHooks() {
  static std::vector<std::pair<std::string, std::function<void()>>> hooks;  // filled by the Register… calls
  return hooks;
}
}  // namespace

void AddEngineResetHook(std::string name, std::function<void()> fn) {
  for (auto& [n, f] : ResetHooks())
    if (n == name) {
      f = std::move(fn);
      return;
    }
  ResetHooks().emplace_back(std::move(name), std::move(fn));
}

void RunEngineResetHooks() {
  // A hook must not add a new name while this loop runs, as growing the vector would invalidate
  // the iteration.
  for (auto& [n, f] : ResetHooks()) f();
}

}  // namespace engine
