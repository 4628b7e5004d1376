#pragma once
// The reset hooks of engine facilities and game subsystems with state of their own. ResetEngine runs
// them in the order they were added; adding a name again replaces its hook in place.
#include <functional>
#include <string>

namespace engine {

void AddEngineResetHook(std::string name, std::function<void()> fn);
void RunEngineResetHooks();

}  // namespace engine
