#pragma once

namespace Orv {
// Registers the debug tools' component types and their engine-reset work. Called by RegisterGame.
void RegisterDebug();
}  // namespace Orv
