#pragma once

namespace Orv {
// Registers the results screens, the star box, the extra-word pop-ups, the dictionary and the level menu.
// Called by RegisterGame.
void RegisterResults();
}  // namespace Orv
