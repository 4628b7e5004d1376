#pragma once

namespace engine {
// Registers the engine's component types, asset loaders, frame hooks and reset hooks. Called once by
// the program and by the test mains before anything else.
void RegisterEngine();
}  // namespace engine
