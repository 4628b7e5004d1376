#pragma once

namespace Orv {
// Registers the view and component types of the level flow.
void RegisterLevel();
}  // namespace Orv
