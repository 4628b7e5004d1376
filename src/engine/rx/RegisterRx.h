#pragma once

namespace engine {
// Installs the reactive timers' frame pass ("rx", after late updates) and their engine reset.
void RegisterRx();
}  // namespace engine
