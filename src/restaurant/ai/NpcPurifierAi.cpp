/*
 * Builds the purifier's state machine from three states and starts it in Birth, which has to be
 * registered before the change to it.
 */
#include "restaurant/ai/NpcPurifierAi.h"

#include <memory>

#include "restaurant/NpcManager.h"
#include "restaurant/ai/NpcBirthState.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "restaurant/ai/NpcIdleAboutState.h"
#include "restaurant/ai/NpcIdleState.h"

void NpcPurifierAi::Init(const INpcItem* npcItem, int bornId, int restaurantId) {
  ChaAiType = CharacterAiType::Purifier;
  NpcAiBase::Init(npcItem, bornId, restaurantId);
  NpcFSMManager& fsm = CreateFSM();
  fsm.AddState(std::make_unique<NpcBirthState>(&fsm));
  fsm.AddState(std::make_unique<NpcIdleState>(&fsm));
  // With IdleAbout registered, ToIdleAboutOrIdle chooses it over Idle for this role.
  fsm.AddState(std::make_unique<NpcIdleAboutState>(&fsm));
  fsm.ChangeState(NpcStateType::Birth);
}
