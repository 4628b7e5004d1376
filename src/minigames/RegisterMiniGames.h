#pragma once

namespace Orv {
// The mini-game events' components and views, for layouts and bound buttons.
void RegisterMiniGames();
}  // namespace Orv
