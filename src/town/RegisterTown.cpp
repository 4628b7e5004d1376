#include "town/RegisterTown.h"

#include "town/TownViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterTown() { RegisterView<TownViewLogic>("TownViewLogic"); }

}  // namespace Orv
