#pragma once

namespace Orv {
// Registers the core services' component types and their engine-reset work. Called by RegisterGame.
void RegisterCore();
}  // namespace Orv
