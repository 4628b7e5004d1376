#pragma once

namespace Orv {
// Registers the component types of the player models and texts.
void RegisterPlayer();
}  // namespace Orv
