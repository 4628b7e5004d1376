#pragma once

namespace Orv {
// Registers the component types of the word puzzle.
void RegisterWordPuzzle();
}  // namespace Orv
