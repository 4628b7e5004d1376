/*
 * Keeps an NPC walking from point to point. OnEnter picks the first target, and OnUpdate waits for
 * the arrival, then decides what comes next: for a guest a meal or another point, for staff an
 * order, a point action or another point. Two clocks run on frame time, durationTime for a guest's
 * hunger and playActionTime for the staff's actions. Both stand still while IsPlayAction is set
 * and go back to 0 in OnExit.
 */
#include "restaurant/ai/NpcIdleAboutState.h"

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

#include "core/TimeManager.h"
#include "engine/base/Time.h"
#include "restaurant/ai/NpcIdleState.h"

namespace {

// Roles other than the bartender and the purifier share the waiter's walk points.
int IdleAboutWalkType(CharacterAiType type) {
  if (type == CharacterAiType::Bartender) return static_cast<int>(MapPointType::BartenderWalkPoint);
  if (type == CharacterAiType::Purifier) return static_cast<int>(MapPointType::PurifierWalkPoint);
  return static_cast<int>(MapPointType::WaiterWalkPoint);
}

}  // namespace

void NpcIdleAboutState::OnEnter() {
  // Drawn anew at each entry, so the field's initial 15 does not outlast the first one.
  playActionDuration = static_cast<float>(NpcManager::RandomIntervalScale(60, 120));
  NpcAiBase* npc = Npc();
  if (!FSM || !npc) return;
  if (CharacterBase* body = npc->Character())
    if (body->ChaData()) body->SetWalkAni(body->ChaData()->walkAniName);
  TownWayPointManager& graph = TownWayPointManager::Instance();
  int point = -1;
  const CharacterAiType type = npc->ChaAiType;
  if (type == CharacterAiType::Guest) point = graph.GetGuestNextPoint(static_cast<int>(MapPointType::WalkPoint));
  else if (type == CharacterAiType::Bartender || type == CharacterAiType::Purifier)
    point = graph.GetNextPointByPointId(npc->NpcId(), npc->CurPointID(), IdleAboutWalkType(type));
  else
    point = graph.GetServerNextPoint(npc->NpcId(), npc->CurRestaurantId(), IdleAboutWalkType(type));
  // -1 means that no point was found: nothing is marked, the old target stays and Move is still
  // called.
  if (point != -1) {
    graph.SetPointState(point, npc->NpcId(), npc->NpcKind());
    npc->SetTargetPointID(point);
  }
  npc->Move();
}

void NpcIdleAboutState::NextStaffTarget(NpcAiBase& npc) {
  TownWayPointManager& graph = TownWayPointManager::Instance();
  const int point = graph.GetServerNextPoint(npc.NpcId(), npc.CurRestaurantId(), IdleAboutWalkType(npc.ChaAiType));
  if (point != -1) {
    graph.SetPointState(point, npc.NpcId(), 1);
    npc.SetTargetPointID(point);
  }
  npc.Move();
}

void NpcIdleAboutState::OnUpdate() {
  NpcAiBase* npc = Npc();
  // Returning before the clocks are advanced keeps the time of a turn or an action out of both.
  if (IsPlayAction || !npc) return;
  const float dt = engine::Time::deltaTime();
  durationTime += dt;
  playActionTime += dt;
  if (npc->ChaAiType == CharacterAiType::Guest) {
    // Computed from the whole time of the visit, not added up per frame: 20 seconds give 4, 60
    // seconds give 108. With an InitialHunger of 100 and a hunger1 of 40 the guest goes to eat at
    // the first point reached after about 49 seconds.
    npc->ConsumeHunger = durationTime * durationTime * durationTime * 0.0005f;
    // Between points the hunger grows but is not acted on, so a guest does not break off a walk to
    // go and eat.
    if (npc->CurPointID() != npc->EndPointID()) return;
    npc->SetEndPointID(npc->CurMoveEndPointID());
    if (npc->NpcItem() && npc->InitialHunger - npc->ConsumeHunger <= static_cast<float>(npc->NpcItem()->hunger1)) {
      FSM->ChangeState(NpcStateType::ToMeal);
      return;
    }
    if (IsPlayAction || npc->CurPointID() != npc->TargetPointID()) return;
    const int point = TownWayPointManager::Instance().GetGuestNextPoint(static_cast<int>(MapPointType::WalkPoint));
    if (point != -1) npc->SetTargetPointID(point);
    npc->Move();
    return;
  }
  if (npc->CurPointID() != npc->TargetPointID()) return;
  // Orders come before actions and walking. On true the state has already been left, so nothing
  // more may be done here.
  if (NpcIdleState::CheckOrders(*this)) return;
  if (playActionTime >= playActionDuration) {
    const ITownMapPathPoint* point = npc->CurPointInfo();
    if (point && !point->ActionInfoList.empty()) {
      const ActionInfo action =
          point->ActionInfoList[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(point->ActionInfoList.size())))];
      // An entry with both ids 0 plays nothing and leaves playActionTime running, so the next
      // point reached gets another try.
      if (action.ActionId != 0 || action.DiglogId != 0) {
        if (point->RotationAngle != 0) {
          // Set before the turn starts, or the check below would send the NPC on to its next point
          // while it rotates.
          IsPlayAction = true;
          npc->Rotating(point->RotationAngle, Guarded("NpcIdleAboutState.Turned", [this, action] { PlayStateAction(action, {}, true); }));
        } else {
          PlayStateAction(action, {}, true);
        }
        playActionTime = 0;
      }
    }
  }
  // True once a turn or an action holds the NPC here; the next target is then chosen on a later
  // frame, after the flag has been cleared.
  if (IsPlayAction) return;
  NextStaffTarget(*npc);
}

void NpcIdleAboutState::OnExit() {
  durationTime = 0;
  playActionTime = 0;
  IsPlayAction = false;
}
