/*
 * Binds the level flow's view and component classes to string names, and hooks a reset of the
 * editor view's static handle. Views go through RegisterView, which can also take a list of fields
 * and a chain of named methods; plain components go through the engine's own registration with a
 * name alone.
 */
#include "level/RegisterLevel.h"

#include "challenge/ChallengeUI.h"
#include "engine/base/ResetHooks.h"
#include "level/BuyPropViewLogic.h"
#include "level/CollectNumberMoveLogic.h"
#include "level/ComboTipLogic.h"
#include "level/ComboTipsComponent.h"
#include "level/ComboViewLogic.h"
#include "level/FingerHintViewLogic.h"
#include "level/GameButtonLogic.h"
#include "level/GameStageSettingViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/StageADAlertViewLogic.h"
#include "level/StarLackAlertViewLogic.h"
#include "level/TimeLimitPropItem.h"
#include "level/UICollectItemsPanel.h"
#include "level/UIElement.h"
#include "level/GameViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterLevel() {
  // EditView is static and so outlives a single view; the hook empties it on an engine reset, so
  // that no handle from the earlier run stays behind.
  engine::AddEngineResetHook("level-editor-view", [] { GameUIViewLogic::EditView = {}; });
  RegisterView<GameViewLogic>("GameViewLogic", {"HorizontalTileParent", "VerticleTileParent"});
  // No layout binds the editor's drop-down: the level editor stays dormant.
  RegisterView<GameUIViewLogic>("GameUIViewLogic", {"EditLevelDropDown"})
      .Method("DoCloseView", &GameUIViewLogic::DoCloseView)
      .Method("OnSelectEditLevelType", &GameUIViewLogic::OnSelectEditLevelType)
      .Method("OnClickBack", &GameUIViewLogic::OnClickBack)
      .Method("DoRefreshEffect", &GameUIViewLogic::DoRefreshEffect);
  RegisterView<CollectNumberMoveLogic>("CollectNumberMoveLogic");
  RegisterView<ComboViewLogic>("ComboViewLogic");
  RegisterView<ComboTipLogic>("ComboTipLogic");
  RegisterView<GameButtonLogic>("GameButtonLogic", {"AddIcon"});
  RegisterView<BuyPropViewLogic>("BuyPropViewLogic");
  RegisterView<FingerHintViewLogic>("FingerHintViewLogic");
  RegisterView<GameStageSettingViewLogic>("GameStageSettingViewLogic");
  // CompleteImg is optional: the view tests its handle before use. The chained names are plain
  // strings, so renaming a C++ method does not change the name it is registered under.
  RegisterView<StarLackAlertViewLogic>("StarLackAlertViewLogic", {"CompleteImg"})
      .Method("OnClickClose", &StarLackAlertViewLogic::OnClickClose)
      .Method("OnClickGotoLevel", &StarLackAlertViewLogic::OnClickGotoLevel);
  // Both handlers close the view; OnConfirm first runs the callback from the view data.
  RegisterView<StageADAlertViewLogic>("StageADAlertViewLogic")
      .Method("OnConfirm", &StageADAlertViewLogic::OnConfirm)
      .Method("OnClickClose", &StageADAlertViewLogic::OnClickClose);
  engine::RegisterComponent<TimeLimitPropItem>("TimeLimitPropItem");
  // The challenge panel's parts are the level screen's to show, so they are registered with it.
  engine::RegisterComponent<ChallengeUI>("ChallengeUI");
  engine::RegisterComponent<ComboTipsComponent>("ComboTipsComponent");
  engine::RegisterComponent<UICollectItemsPanel>("UICollectItemsPanel");
  engine::RegisterComponent<UICollectItem>("UICollectItem");
  engine::RegisterComponent<UIElement>("UIElement");
}

}  // namespace Orv
