#include "results/RegisterResults.h"

#include "results/UILevelMainLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterResults() { RegisterView<UILevelMainLogic>("UILevelMainLogic"); }

}  // namespace Orv
