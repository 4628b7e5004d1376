#include "player/RegisterPlayer.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/SetTextLang.h"

namespace Orv {

void RegisterPlayer() { engine::RegisterComponent<SetTextLang>("SetTextLang"); }

}  // namespace Orv
