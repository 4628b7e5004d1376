#include "restaurant/ai/NpcReadySceneEventState.h"

#include "characters/CharacterBase.h"
#include "characters/ICharacterItem.h"
#include "core/LogHelper.h"
#include "restaurant/INpcActionItem.h"
#include "restaurant/INpcItem.h"
#include "restaurant/InformationManager.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "town/ITownMapPathPoint.h"

void NpcReadySceneEventState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc || !FSM) return;
  if (const auto order = npc->CurOrderData(); order && npc->ChaAiType != CharacterAiType::Guest) {
    order->StateType = OrderStateType::HaveOrder;
    InformationManager::Instance().AddOrderToRestaurantDic(order->RestaurantId, order);
    npc->SetCurOrderData(nullptr);
  }
  FSM->ChangeState(NpcStateType::Idle);
}
