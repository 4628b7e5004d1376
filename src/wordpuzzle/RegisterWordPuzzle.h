#pragma once

namespace Orv {

// The word puzzle's component types and reset hooks; called by RegisterGame.
void RegisterWordPuzzle();

}  // namespace Orv
