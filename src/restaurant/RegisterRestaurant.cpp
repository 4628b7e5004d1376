/*
 * Ties the names that layouts use to the restaurant's C++ classes and methods, and gives the NPC
 * role table one maker per role. Views go to the view registry and smaller parts to the engine's
 * component registry, with their callbacks chained onto the registration. No AI is attached to a
 * body here: the table stores the makers and runs one when a body asks for its role. This
 * therefore has to run before the first NPC body with a role is made.
 */
#include "restaurant/RegisterRestaurant.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "restaurant/BubbleHireItemLogic.h"
#include "engine/base/ResetHooks.h"
#include "restaurant/employ/CharacterHireViewLogic.h"
#include "restaurant/employ/NpcEmployBooksViewLogic.h"
#include "restaurant/employ/NpcEmployBubbleTipsLogic.h"
#include "restaurant/employ/NpcEmployNewShopItemLogic.h"
#include "restaurant/employ/NpcEmployNewShopViewLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotShopViewLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotShowItemLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotInfoLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotTableLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotViewLogic.h"
#include "restaurant/employ/NpcEmployRestaurantItemLogic.h"
#include "restaurant/employ/SilhouetteItem.h"
#include "restaurant/NpcRoleAiTable.h"
#include "restaurant/ai/NpcGuestAi.h"
#include "restaurant/ai/NpcWaiterAi.h"
#include "restaurant/ai/NpcChefAi.h"
#include "restaurant/ai/NpcBartenderAi.h"
#include "restaurant/ai/NpcReceptionistAi.h"
#include "restaurant/ai/NpcLobbyManagerAi.h"
#include "restaurant/ai/NpcPurifierAi.h"
#include "restaurant/ai/NpcMusicianAi.h"
#include "restaurant/ai/NpcDancerAi.h"
#include "restaurant/ai/NpcBilliardAi.h"
#include "restaurant/cookbook/CookBookBuyConfirmViewLogic.h"
#include "restaurant/cookbook/CookBookCompleteViewLogic.h"
#include "restaurant/cookbook/CookBookDetailsViewLogic.h"
#include "restaurant/cookbook/CookBookFoodItemLogic.h"
#include "restaurant/cookbook/CookBookItemLogic.h"
#include "restaurant/cookbook/CookBookPageItemLogic.h"
#include "restaurant/cookbook/CookBookViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

// Each chain registers one class and then its methods, so a new Method call belongs before the
// semicolon of its own class. The strings are lookup names: renaming a C++ method can leave its
// string alone, but changing a string needs the same change in the layouts that bind it.
void RegisterRestaurant() {
  RegisterView<CookBookViewLogic>("CookBookViewLogic")
      .Method("OnCloseClick", &CookBookViewLogic::OnCloseClick)
      .Method("OnClickEmpty", &CookBookViewLogic::OnClickEmpty);
  RegisterView<CookBookDetailsViewLogic>("CookBookDetailsViewLogic")
      .Method("OnClickEmpty", &CookBookDetailsViewLogic::OnClickEmpty);
  // No Method call follows, so this registration offers no callback of the view by name.
  RegisterView<CookBookCompleteViewLogic>("CookBookCompleteViewLogic");
  RegisterView<CookBookBuyConfirmViewLogic>("CookBookBuyConfirmViewLogic")
      .Method("OnBuyButtonClick", &CookBookBuyConfirmViewLogic::OnBuyButtonClick)
      .Method("OnCancelClick", &CookBookBuyConfirmViewLogic::OnCancelClick)
      .Method("OnCloseClick", &CookBookBuyConfirmViewLogic::OnCloseClick);
  // These parts of the book are registered with the engine as plain components. The class name
  // does not tell which call is used: BubbleHireItemLogic below is registered as a view.
  engine::RegisterComponent<CookBookPageItemLogic>("CookBookPageItemLogic");
  engine::RegisterComponent<CookBookItemLogic>("CookBookItemLogic").Method("OnClickCookBook", &CookBookItemLogic::OnClickCookBook);
  engine::RegisterComponent<CookBookFoodItemLogic>("CookBookFoodItemLogic");
  RegisterView<BubbleHireItemLogic>("BubbleHireItemLogic")
      .Method("OnClick", &BubbleHireItemLogic::OnClick)
      .Method("OnDressup", &BubbleHireItemLogic::OnDressup);
  // SilhouetteItem is reset through a static call, without an instance, so the engine's reset
  // needs this hook to reach it. The role makers below have no such hook and stay registered
  // across a reset.
  engine::AddEngineResetHook("restaurant.employ", [] { SilhouetteItem::ResetShared(); });
  engine::RegisterComponent<SilhouetteItem>("SilhouetteItem");
  // This name starts in lower case, unlike the other method names here, and has to be bound in
  // exactly this spelling.
  RegisterView<CharacterHireViewLogic>("CharacterHireViewLogic").Method("onClose", &CharacterHireViewLogic::onClose);
  RegisterView<NpcEmployBooksViewLogic>("NpcEmployBooksViewLogic").Method("OnDressup", &NpcEmployBooksViewLogic::OnDressup);
  // NpcEmployNpcSlotShowItemLogic below registers the same two method names; they stay apart
  // because each belongs to the class of its own chain.
  engine::RegisterComponent<NpcEmployNewShopItemLogic>("NpcEmployNewShopItemLogic")
      .Method("OnClickReplace", &NpcEmployNewShopItemLogic::OnClickReplace)
      .Method("OnClickBuy", &NpcEmployNewShopItemLogic::OnClickBuy);
  RegisterView<NpcEmployNewShopViewLogic>("NpcEmployNewShopViewLogic")
      .Method("OnClickClose", &NpcEmployNewShopViewLogic::OnClickClose);
  RegisterView<NpcEmployNpcSlotShopViewLogic>("NpcEmployNpcSlotShopViewLogic")
      .Method("OnClickClose", &NpcEmployNpcSlotShopViewLogic::OnClickClose);
  engine::RegisterComponent<NpcEmployNpcSlotShowItemLogic>("NpcEmployNpcSlotShowItemLogic")
      .Method("OnClickReplace", &NpcEmployNpcSlotShowItemLogic::OnClickReplace)
      .Method("OnClickBuy", &NpcEmployNpcSlotShowItemLogic::OnClickBuy);
  RegisterView<NpcEmployBubbleTipsLogic>("NpcEmployBubbleTipsLogic").Method("OnClickClose", &NpcEmployBubbleTipsLogic::OnClickClose);
  RegisterView<NpcEmployNpcSlotTableLogic>("NpcEmployNpcSlotTableLogic");
  RegisterView<NpcEmployNpcSlotInfoLogic>("NpcEmployNpcSlotInfoLogic")
      .Method("OnClickPutNewNpc", &NpcEmployNpcSlotInfoLogic::OnClickPutNewNpc)
      .Method("OnClickReplace", &NpcEmployNpcSlotInfoLogic::OnClickReplace)
      .Method("OnClickLock", &NpcEmployNpcSlotInfoLogic::OnClickLock);
  RegisterView<NpcEmployNpcSlotViewLogic>("NpcEmployNpcSlotViewLogic")
      .Method("OnClickClose", &NpcEmployNpcSlotViewLogic::OnClickClose)
      .Method("OnClickTips", &NpcEmployNpcSlotViewLogic::OnClickTips);
  engine::RegisterComponent<NpcEmployRestaurantItemLogic>("NpcEmployRestaurantItemLogic")
      .Method("OnClickRestaurant", &NpcEmployRestaurantItemLogic::OnClickRestaurant);
  // The role AI each NPC body gets by its occupation.
  NpcRoleAiTable& roles = NpcRoleAiTable::Instance();
  // The written return type matters. Without it the lambda would return the component by value,
  // and a temporary cannot serve as the NpcAiBase& that Maker promises. NpcRoleAiTable::Add hands
  // out the address of this reference, so it has to refer to the component that lives on the
  // object.
  roles.Register(CharacterAiType::Guest, [](engine::GameObject& go) -> NpcAiBase& { return go.AddComponent<NpcGuestAi>(); });
  // The role and the component class are paired by hand. The compiler accepts any class derived
  // from NpcAiBase, so a mixed-up pair would show only as an NPC acting in another role.
  // Registering a role a second time replaces its earlier maker.
  roles.Register(CharacterAiType::Waiter, [](engine::GameObject& go) -> NpcAiBase& { return go.AddComponent<NpcWaiterAi>(); });
  roles.Register(CharacterAiType::Chef, [](engine::GameObject& go) -> NpcAiBase& { return go.AddComponent<NpcChefAi>(); });
  roles.Register(CharacterAiType::Bartender, [](engine::GameObject& go) -> NpcAiBase& { return go.AddComponent<NpcBartenderAi>(); });
  roles.Register(CharacterAiType::Receptionist, [](engine::GameObject& go) -> NpcAiBase& { return go.AddComponent<NpcReceptionistAi>(); });
  roles.Register(CharacterAiType::LobbyManager, [](engine::GameObject& go) -> NpcAiBase& { return go.AddComponent<NpcLobbyManagerAi>(); });
  roles.Register(CharacterAiType::Purifier, [](engine::GameObject& go) -> NpcAiBase& { return go.AddComponent<NpcPurifierAi>(); });
  roles.Register(CharacterAiType::Musician, [](engine::GameObject& go) -> NpcAiBase& { return go.AddComponent<NpcMusicianAi>(); });
  roles.Register(CharacterAiType::Dancer, [](engine::GameObject& go) -> NpcAiBase& { return go.AddComponent<NpcDancerAi>(); });
  // A further role needs its include and a line like these; without the line Add finds no maker
  // and returns null. Story needs none, because Add returns null for it before looking in the
  // table.
  roles.Register(CharacterAiType::Billiard, [](engine::GameObject& go) -> NpcAiBase& { return go.AddComponent<NpcBilliardAi>(); });
}

}  // namespace Orv
