#pragma once

namespace Orv {
// Registers every subsystem's component types, views, models, commands and handlers. Called once by
// the program and the test mains, after engine::RegisterEngine().
void RegisterGame();
}  // namespace Orv
