#pragma once

namespace Orv {
// Registers the results screens' view types (the level menu of the word-game-only build so far).
// Called by RegisterGame.
void RegisterResults();
}  // namespace Orv
