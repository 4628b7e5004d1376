#include "level/RegisterLevel.h"

#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterLevel() {
  RegisterView<GameViewLogic>("GameViewLogic");
  RegisterView<GameUIViewLogic>("GameUIViewLogic");
}

}  // namespace Orv
