#include "level/RegisterLevel.h"

#include "level/CollectNumberMoveLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterLevel() {
  RegisterView<GameViewLogic>("GameViewLogic", {"HorizontalTileParent", "VerticleTileParent"});
  RegisterView<GameUIViewLogic>("GameUIViewLogic")
      .Method("DoCloseView", &GameUIViewLogic::DoCloseView)
      .Method("OnClickBack", &GameUIViewLogic::OnClickBack)
      .Method("DoRefreshEffect", &GameUIViewLogic::DoRefreshEffect);
  RegisterView<CollectNumberMoveLogic>("CollectNumberMoveLogic");
}

}  // namespace Orv
