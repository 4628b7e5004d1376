#include "level/RegisterLevel.h"

#include "level/CollectNumberMoveLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterLevel() {
  RegisterView<GameViewLogic>("GameViewLogic");
  RegisterView<GameUIViewLogic>("GameUIViewLogic");
  RegisterView<CollectNumberMoveLogic>("CollectNumberMoveLogic");
}

}  // namespace Orv
