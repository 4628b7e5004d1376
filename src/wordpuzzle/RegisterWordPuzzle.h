#pragma once

namespace Orv {

// The word puzzle's component types; called by RegisterGame.
void RegisterWordPuzzle();

}  // namespace Orv
