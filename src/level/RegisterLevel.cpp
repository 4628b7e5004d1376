#include "level/RegisterLevel.h"

#include "level/GameViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterLevel() { RegisterView<GameViewLogic>("GameViewLogic"); }

}  // namespace Orv
