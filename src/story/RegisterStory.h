#pragma once

namespace Orv {
// Registers the story engine's and the tutorial's component types. Called by RegisterGame.
void RegisterStory();
}  // namespace Orv
