#pragma once

namespace Orv {
// Registers the town's view and component types. Called by RegisterGame.
void RegisterTown();
}  // namespace Orv
