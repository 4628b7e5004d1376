/*
 * Gives the waiter its set of states, starts it in IdleAbout and answers taps on it. Init sets the
 * role, runs the base set-up, registers the states and then enters the first one, in that order.
 * Whether NpcOrderState is among them is settled once, in Init, from the receptionists known at
 * that moment.
 */
#include "restaurant/ai/NpcWaiterAi.h"

#include <memory>

#include "core/LogHelper.h"
#include "restaurant/NpcManager.h"
#include "restaurant/ai/NpcBirthState.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "restaurant/ai/NpcIdleAboutState.h"
#include "restaurant/ai/NpcIdleState.h"
#include "restaurant/ai/NpcOrderState.h"
#include "restaurant/ai/NpcSceneEventState.h"
#include "story/tutorial/GuideManager.h"

void NpcWaiterAi::Init(const INpcItem* npcItem, int bornId, int restaurantId) {
  // Set ahead of the base Init, so that the role is already known while it runs.
  ChaAiType = CharacterAiType::Waiter;
  NpcAiBase::Init(npcItem, bornId, restaurantId);
  NpcFSMManager& fsm = CreateFSM();
  fsm.AddState(std::make_unique<NpcIdleState>(&fsm));
  fsm.AddState(std::make_unique<NpcIdleAboutState>(&fsm));
  // Either the waiters or the receptionist of an area take its orders.
  if (!NpcManager::Instance().HasNpcByType(ServerIdList(), CharacterAiType::Receptionist)) fsm.AddState(std::make_unique<NpcOrderState>(&fsm));
  fsm.AddState(std::make_unique<NpcBirthState>(&fsm));
  fsm.AddState(std::make_unique<NpcSceneEventState>(&fsm));
  fsm.ChangeState(NpcStateType::IdleAbout);
}

void NpcWaiterAi::OnTouchUp() {
  // During a guide the tap is dropped whole, before the base handling.
  if (GuideManager::Instance().IsPlayGuide()) return;
  NpcAiBase::OnTouchUp();
  // An interval of 200 still counts as a tap and gives the award; at 201 just the base handling
  // has run.
  if (TouchInterval <= 200) {
    Orv::LogHelper::LogFormat("<color=#ff0000>点击了ID为 {0} 的服务员</color>", {NpcId()});
    GetServiceAward();
  }
}
