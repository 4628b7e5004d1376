#include "server/RegisterServer.h"

#include "server/NetLoadingViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterServer() { RegisterView<NetLoadingViewLogic>("NetLoadingViewLogic"); }
}  // namespace Orv
