#include "minigames/RegisterMiniGames.h"

#include "engine/scene/ComponentRegistry.h"
#include "minigames/wheel/WheelItemLogic.h"

namespace Orv {
void RegisterMiniGames() { engine::RegisterComponent<WheelItemLogic>("WheelItemLogic"); }
}  // namespace Orv
