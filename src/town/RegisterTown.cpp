/*
 * Ties the town's view and component classes to string names, views through RegisterView and plain
 * components through engine::RegisterComponent. It only fills those registries and creates no
 * object itself, so a new town type needs its header included above and one line in the function.
 */
#include "town/RegisterTown.h"

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "town/AreaCompleteLogic.h"
#include "town/BuildAnim.h"
#include "town/CosplayBuildInfo.h"
#include "town/PolygonTouchMono.h"
#include "town/QuickBuildViewLogic.h"
#include "town/RestaurantGrandOpenView.h"
#include "town/SimplePolygonTouchMono.h"
#include "town/SlotBuildBtnTouch.h"
#include "town/SlotCosplayBtnTouch.h"
#include "town/SlotMonoList.h"
#include "town/SlotTouchMono.h"
#include "town/TownMapAreaTag.h"
#include "town/TownMapCtrl.h"
#include "town/TownMap_Active.h"
#include "town/TownViewLogic.h"
#include "town/UICloudFlipEffectViewLogic.h"
#include "town/UISwitchMapSliderLogic.h"
#include "town/handles/LobbyWallHandle.h"
#include "town/handles/SlotMenuCard.h"
#include "ui/ViewRegistry.h"

namespace Orv {

// The names are literals that repeat the class names letter for letter, odd spellings included.
// Renaming a class does not change its string, so whatever looks a type up by name depends on the
// two being kept in step.
void RegisterTown() {
  RegisterView<TownViewLogic>("TownViewLogic");
  RegisterView<UICloudFlipEffectViewLogic>("UICloudFlipEffectViewLogic");
  RegisterView<UISwitchMapSliderLogic>("UISwitchMapSliderLogic");
  engine::RegisterComponent<SlotMonoList>("SlotMonoList");
  engine::RegisterComponent<PolygonTouchMono>("PolygonTouchMono");
  // A derived type has its own entry beside its base PolygonTouchMono, since each call registers
  // just the class it names.
  engine::RegisterComponent<SimplePolygonTouchMono>("SimplePolygonTouchMono");
  engine::RegisterComponent<TownMapAreaTag>("TownMapAreaTag");
  engine::RegisterComponent<RestaurantGrandOpenView>("RestaurantGrandOpenView");
  engine::RegisterComponent<TownMap_Active>("TownMap_Active");
  RegisterView<QuickBuildViewLogic>("QuickBuildViewLogic");
  RegisterView<AreaCompleteLogic>("AreaCompleteLogic");
  engine::RegisterComponent<CosplayBuildInfo>("CosplayBuildInfo");
  engine::RegisterComponent<SlotBuildBtnTouch>("SlotBuildBtnTouch");
  engine::RegisterComponent<SlotCosplayBtnTouch>("SlotCosplayBtnTouch");
  engine::RegisterComponent<SlotTouchMono>("SlotTouchMono");
  engine::RegisterComponent<buildAnim>("buildAnim");
  engine::RegisterComponent<buildAnimEffectDestroy>("buildAnimEffectDestroy");
  engine::RegisterComponent<SlotMenuCard>("SlotMenuCard");
  engine::RegisterComponent<SpeciaHandle_R2_Matou>("SpeciaHandle_R2_Matou");
}

}  // namespace Orv
