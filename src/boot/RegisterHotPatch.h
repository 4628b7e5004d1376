#pragma once

namespace Orv {
// Registers the asset update's part of start-up: the update state of the loading queue, the update
// button and pop-ups, the app-version pop-ups and the word-game-only loading screen, with the reset of
// their shared values. Called by RegisterBoot.
void RegisterHotPatch();
}  // namespace Orv
