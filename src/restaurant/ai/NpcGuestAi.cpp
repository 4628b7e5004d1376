/*
 * Sets up a guest's state machine and decides how the guest walks. The current state steers both
 * overrides: FindMovePath picks a path by a rule that depends on the state, and MoveEnd uses the
 * state to tell an arriving guest from a leaving one. The states themselves choose the targets;
 * the code here turns a target into the point list m_Path. Greetings go out as events, so the
 * guest holds no link to the lobby manager.
 */
#include "restaurant/ai/NpcGuestAi.h"

#include <algorithm>
#include <memory>

#include "core/EventManager.h"
#include "core/LogHelper.h"
#include "core/UserEventType.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcManager.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ai/NpcEatState.h"
#include "restaurant/ai/NpcExitState.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "restaurant/ai/NpcIdleAboutState.h"
#include "restaurant/ai/NpcIdleState.h"
#include "restaurant/ai/NpcOrderingState.h"
#include "restaurant/ai/NpcReadyExitState.h"
#include "restaurant/ai/NpcReadySitState.h"
#include "restaurant/ai/NpcToMealState.h"
#include "restaurant/ai/NpcWaitFoodState.h"
#include "restaurant/ai/NpcWaitOrderState.h"
#include "story/tutorial/GuideManager.h"
#include "town/ITownMapPathPoint.h"

void NpcGuestAi::Init(const INpcItem* npcItem, int bornId, int restaurantId) {
  ChaAiType = CharacterAiType::Guest;
  NpcAiBase::Init(npcItem, bornId, restaurantId);
  NpcFSMManager& fsm = CreateFSM();
  fsm.AddState(std::make_unique<NpcIdleState>(&fsm));
  fsm.AddState(std::make_unique<NpcIdleAboutState>(&fsm));
  fsm.AddState(std::make_unique<NpcToMealState>(&fsm));
  fsm.AddState(std::make_unique<NpcReadySitState>(&fsm));
  fsm.AddState(std::make_unique<NpcWaitOrderState>(&fsm));
  fsm.AddState(std::make_unique<NpcOrderingState>(&fsm));
  fsm.AddState(std::make_unique<NpcWaitFoodState>(&fsm));
  fsm.AddState(std::make_unique<NpcEatState>(&fsm));
  fsm.AddState(std::make_unique<NpcReadyExitState>(&fsm));
  fsm.AddState(std::make_unique<NpcExitState>(&fsm));
  // Comes after the AddState calls, because a change to a type that is not yet in the machine is
  // ignored. A guest has no Birth state and starts by wandering.
  fsm.ChangeState(NpcStateType::IdleAbout);
}

// The result selects the rule in FindMovePath: -1, also given without a machine, lifts the limit
// on point types, so a guest in ReadySit may cross points of other kinds to its seat.
int NpcGuestAi::GetIncludeType() const {
  const NpcStateType s = NpcFSM ? NpcFSM->StateType : NpcStateType::None;
  return s == NpcStateType::IdleAbout || s == NpcStateType::ToMeal || s == NpcStateType::Exit || s == NpcStateType::ToSceneEvent
             ? static_cast<int>(MapPointType::WalkPoint)
             : -1;
}

void NpcGuestAi::FindMovePath() {
  TownWayPointManager& graph = TownWayPointManager::Instance();
  const std::vector<WayPathInfo> paths = graph.GetPathByWayPointID(m_CurPointID, m_TargetPointID);
  // With no path, here or after the filter below, m_Path keeps its old content and no point is
  // marked.
  if (paths.empty()) return;
  const int include = GetIncludeType();
  WayPathInfo chosen;
  if (include == -1) {
    chosen = paths.front();
    // The least weight wins, and the strict comparison keeps the earlier of two equals: weights 5,
    // 3, 3 give the second path.
    for (const WayPathInfo& p : paths)
      if (p.Weight < chosen.Weight) chosen = p;
  } else {
    std::vector<WayPathInfo> kept;
    for (const WayPathInfo& p : paths) {
      // A path is kept when each of its points is unknown to the graph, has no types, or lists the
      // wanted type. With 9 wanted, points typed {}, {9} and {4, 9} pass, while a single {4} drops
      // the whole path.
      const bool ok = std::all_of(p.PointIdList.begin(), p.PointIdList.end(), [&](int id) {
        const ITownMapPathPoint* point = graph.GetTownMapPointById(id);
        return !point || point->ActionType.empty() ||
               std::find(point->ActionType.begin(), point->ActionType.end(), include) != point->ActionType.end();
      });
      if (ok) kept.push_back(p);
    }
    if (kept.empty()) {
      Orv::LogHelper::LogErrorFormat("没有找到能够到达的路径,当前点{0}目标点{1}", {m_CurPointID, m_TargetPointID});
      return;
    }
    const NpcStateType s = NpcFSM ? NpcFSM->StateType : NpcStateType::None;
    if (s == NpcStateType::ToSceneEvent) {
      chosen = kept.front();
      // On the way to a scene event the number of points counts, not the weight.
      for (const WayPathInfo& p : kept)
        if (p.PointIdList.size() < chosen.PointIdList.size()) chosen = p;
    } else {
      // The second argument is false on the way to a meal and true for the other states that get
      // here, IdleAbout and Exit.
      chosen = graph.GetGuestWayPathByPointState(kept, s != NpcStateType::ToMeal);
      graph.PrintPathInfo(chosen, m_NpcItem ? m_NpcItem->occupationName : std::string());
    }
  }
  m_Path = chosen.PointIdList;
  // Points are marked with the guest's id after the choice, so the paths not taken leave no marks.
  for (int id : m_Path) graph.SetPointState(id, NpcId(), 0);
}

void NpcGuestAi::MoveEnd() {
  NpcAiBase::MoveEnd();
  // Looked up after the base call, so the point is the one that the base MoveEnd leaves as
  // current.
  const ITownMapPathPoint* point = TownWayPointManager::Instance().GetTownMapPointById(m_CurPointID);
  if (!point || point->ActionInfoList.empty() ||
      std::find(point->ActionType.begin(), point->ActionType.end(), static_cast<int>(MapPointType::HelloPoint)) == point->ActionType.end())
    return;
  const ActionInfo& info =
      point->ActionInfoList[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(point->ActionInfoList.size())))];
  // The order of the three values is a contract with LobbyActionInfo in NpcLobbyManagerAi.cpp,
  // which reads them by position.
  const engine::EventData payload =
      engine::EventData::List{engine::EventData(info.ActionId), engine::EventData(info.DiglogId), engine::EventData(info.PlayTime)};
  const NpcStateType s = NpcFSM ? NpcFSM->StateType : NpcStateType::None;
  // A guest that passes a greeting point while wandering in IdleAbout raises neither event.
  if (s == NpcStateType::ReadySit || s == NpcStateType::ToMeal)
    Orv::EventManager::Instance().DispatchEvent(UserEventType::NPC_AI_LOBBY_MANAGER_WELCOME, payload);
  else if (s == NpcStateType::Exit || s == NpcStateType::ReadyExit)
    Orv::EventManager::Instance().DispatchEvent(UserEventType::NPC_AI_LOBBY_MANAGER_FAREWELL, payload);
}

void NpcGuestAi::OnTouchUp() {
  // While a guide plays, the touch is dropped before the base class sees it.
  if (GuideManager::Instance().IsPlayGuide()) return;
  NpcAiBase::OnTouchUp();
  if (TouchInterval <= 200) Orv::LogHelper::LogFormat("<color=#ff0000>点击了ID为 {0} 的顾客</color>", {NpcId()});
}

void NpcGuestAi::OnBeforeDestroy() {
  NpcAiBase::OnBeforeDestroy();
  // Forgets the seat id alone; the seat point's own state is freed by NpcEatState.
  mSeatPointId = -1;
}
