/*
 * Places an NPC at a scene sub-event. On entry a guest adds its sub-event to the model and shows
 * an event bubble; then any NPC turns to its point's angle, after which a guest sits down and
 * other roles drop their equipment and play their wait clip. Per-frame work is for guests alone
 * and starts when the turn is over.
 */
#include "restaurant/ai/NpcSceneEventState.h"

#include <algorithm>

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

#include "engine/base/Time.h"
#include "restaurant/ai/NpcWaitOrderState.h"
#include "sceneevents/SceneEventBubbleData.h"
#include "sceneevents/SceneEventModel.h"
#include "core/ObjectManager.h"

void NpcSceneEventState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  // Drawn anew on each entry, replacing the header's default of 15.
  playActionDuration = static_cast<float>(NpcManager::RandomIntervalScale(60, 120));
  const bool guest = npc->ChaAiType == CharacterAiType::Guest;
  if (guest) {
    // The guest's sub-event joins the running ones (once: a sub-event already listed is not listed twice).
    const std::shared_ptr<CookieSenceSubEvent>& sub = npc->CurSubEvent();
    if (SceneEventModel* model = ObjectManager::GetInstance().sceneEventModel.get(); model && sub) {
      const auto& listed = model->GetSuEventList();
      // The search compares shared pointers, so it recognises the same object, not another one
      // with equal contents.
      if (std::find(listed.begin(), listed.end(), sub) == listed.end()) model->AddSubEvent(sub);
    }
    if (CharacterBase* body = npc->Character()) {
      SceneEventBubbleData data;
      data.SceneEventType = 1;
      data.SubEvent = sub;
      data.TownPoint = TownWayPointManager::Instance().GetTownMapPointById(npc->CurPointID());
      body->ShowEventBubble(data);
    }
  }
  // Serves both as the end call of the turn and as a direct call, so it fetches the NPC again
  // instead of relying on the pointer from OnEnter.
  auto then = [this, guest] {
    NpcAiBase* n = Npc();
    if (!FSM || !n || !n->NpcItem()) return;
    if (!guest) {
      if (CharacterBase* body = n->Character()) {
        n->DestroyEquip();
        body->PlayWait(false);
      }
    } else {
      NpcWaitOrderState::SitDown(*this);
    }
    IsPlayAction = false;
  };
  const ITownMapPathPoint* point = npc->CurPointInfo();
  // An angle of 0 means no turn, and the follow-up then runs inside OnEnter itself.
  if (point && point->RotationAngle != 0) {
    IsPlayAction = true;
    npc->Rotating(point->RotationAngle, Guarded("NpcSceneEventState.Turned", then));
  } else {
    then();
  }
}

void NpcSceneEventState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (IsPlayAction || !npc || npc->ChaAiType != CharacterAiType::Guest) return;
  // Sitting and seat actions are shared with NpcWaitOrderState, so a change there also affects
  // guests at an event.
  NpcWaitOrderState::SeatActions(*this, playActionTime, playActionDuration, false);
}

void NpcSceneEventState::OnExit() { IsPlayAction = false; }
