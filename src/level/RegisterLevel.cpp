#include "level/RegisterLevel.h"

#include "level/BuyPropViewLogic.h"
#include "level/ComboTipLogic.h"
#include "level/ComboTipsComponent.h"
#include "level/ComboViewLogic.h"
#include "level/FingerHintViewLogic.h"
#include "level/GameButtonLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/TimeLimitPropItem.h"
#include "level/GameViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterLevel() {
  RegisterView<GameViewLogic>("GameViewLogic");
  RegisterView<GameUIViewLogic>("GameUIViewLogic");
  RegisterView<ComboViewLogic>("ComboViewLogic");
  RegisterView<ComboTipLogic>("ComboTipLogic");
  RegisterView<GameButtonLogic>("GameButtonLogic", {"AddIcon"});
  RegisterView<BuyPropViewLogic>("BuyPropViewLogic");
  RegisterView<FingerHintViewLogic>("FingerHintViewLogic");
  engine::RegisterComponent<TimeLimitPropItem>("TimeLimitPropItem");
  engine::RegisterComponent<ComboTipsComponent>("ComboTipsComponent");
}

}  // namespace Orv
