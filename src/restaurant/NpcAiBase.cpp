/*
 * Gives an NPC body its home point, walks it along m_Path one leg at a time, shows its speech and
 * picture bubbles, and hands the frame update to the current state. Init must run after ChaAiType
 * is set, since the areas served depend on it. m_CurPointInfo is the goal of the running leg,
 * while m_CurPointID changes on arrival, so the two differ during a walk. Each leg ends in
 * MoveEnd, which starts the next one until the path is empty.
 */
#include "restaurant/NpcAiBase.h"

#include <algorithm>

#include "characters/CharacterBase.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Random.h"
#include "engine/text/Strings.h"
#include "player/INpcAiLangVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcManager.h"
#include "restaurant/NpcModel.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "story/tutorial/GuideManager.h"
#include "story/views/StoryTools.h"
#include "town/ITownMapPathPoint.h"

NpcAiBase::NpcAiBase() = default;
NpcAiBase::~NpcAiBase() = default;

void NpcAiBase::Awake() {
  m_Character = GetComponent<CharacterBase>();
  AddEventListener();
}

void NpcAiBase::Update() {
  if (NpcFSM && NpcFSM->CurrentState) NpcFSM->CurrentState->OnUpdate();
}

CharacterBase* NpcAiBase::Character() const { return m_Character.Get(); }

int NpcAiBase::NpcId() const { return m_NpcItem ? m_NpcItem->id : 0; }

// Stores a copy of the point's record, or null when the graph does not know the id; Move and
// MoveEnd then stop without starting a leg.
void NpcAiBase::SetCurPointInfo(int pointId) {
  const ITownMapPathPoint* p = TownWayPointManager::Instance().GetTownMapPointById(pointId);
  m_CurPointInfo = p ? std::make_unique<ITownMapPathPoint>(*p) : nullptr;
}

void NpcAiBase::SetBornPointID(int pointId) {
  m_BornPointID = m_CurPointID = pointId;
  SetCurPointInfo(pointId);
}

void NpcAiBase::SetCurrentPointId(int pointId) {
  m_CurPointID = pointId;
  SetCurPointInfo(pointId);
}

// FindMovePath is empty in this class, so a new target changes m_Path only in a role that
// overrides it.
void NpcAiBase::SetTargetPointID(int pointId) {
  m_TargetPointID = pointId;
  FindMovePath();
}

void NpcAiBase::Init(const INpcItem* npcItem, int bornId, int restaurantId) {
  m_Character = GetComponent<CharacterBase>();
  m_NpcItem = npcItem;
  m_CurRestaurantId = restaurantId;
  const NpcModel* npcs = ObjectManager::GetInstance().npcModel.get();
  NpcVo = npcs && npcItem ? npcs->GetNpcVoById(npcItem->id) : NpcVO{};
  // A chef serves the areas listed in its row and any other role just the area it was placed in;
  // ChangeRestaurantId keeps the same split.
  if (ChaAiType == CharacterAiType::Chef && npcItem) m_ServerIdList = npcItem->ServerIdList();
  else m_ServerIdList = {restaurantId};
  SetBornPointID(bornId);
  SetHunger();
}

void NpcAiBase::FindServerMovePath() {
  TownWayPointManager& graph = TownWayPointManager::Instance();
  const std::vector<WayPathInfo> paths = graph.GetPathByWayPointID(m_CurPointID, m_TargetPointID);
  if (paths.empty()) return;
  m_Path = graph.GetServerWayPathByPointState(paths, false).PointIdList;
  // Marks the chosen points as held by staff (kind 1), so that the next staff member's path choice
  // counts them.
  for (int id : m_Path) graph.SetPointState(id, NpcId(), 1);
}

void NpcAiBase::SetHunger() {
  if (!m_NpcItem || m_NpcItem->hunger.empty()) return;
  const auto parts = engine::Strings::Split(m_NpcItem->hunger, ',');
  int32_t a = 0, b = 0;
  engine::Strings::TryParse(parts[0], a);
  if (parts.size() > 1) engine::Strings::TryParse(parts[1], b);
  // "30,50" gives hi 50, which differs from a, so the value is drawn from 30 to 50. "50,30" or a
  // lone "50" gives hi equal to a, and the hunger is exactly 50 without a draw.
  const int32_t hi = std::max(a, b);
  InitialHunger = static_cast<float>(hi == a ? a : NpcManager::RandomIntervalScale(a, hi));
}

engine::Vector3 NpcAiBase::LegDestination(const ITownMapPathPoint& to, const ITownMapPathPoint* from) const {
  if (ChaAiType != CharacterAiType::Guest) return to.Point;
  if (std::find(to.ActionType.begin(), to.ActionType.end(), static_cast<int>(MapPointType::SeatPoint)) != to.ActionType.end())
    return to.Point;
  const engine::Vector3 offset{kGuestOffset, kGuestOffset, kGuestOffset};
  // The side depends on the walking direction: from x 2 to x 3 the goal becomes 3.1, from x 4 to x
  // 3 it becomes 2.9. Without a point being left the offset is subtracted. It applies to all three
  // axes.
  return from && to.Point.x > from->Point.x ? to.Point + offset : to.Point - offset;
}

void NpcAiBase::Move() {
  CharacterBase* body = Character();
  if (m_Path.empty()) {
    if (body) body->PlayWait(false);
    return;
  }
  TownWayPointManager& graph = TownWayPointManager::Instance();
  // Moved out before SetCurPointInfo overwrites it, because the old point is still needed to
  // release its hold and to tell LegDestination the direction.
  std::unique_ptr<ITownMapPathPoint> leaving = std::move(m_CurPointInfo);
  if (leaving) graph.RemovePointState(leaving->id, NpcId(), NpcKind());
  SetCurPointInfo(m_Path.front());
  m_CurMoveEndPointID = m_EndPointID = m_Path.front();
  if (!m_CurPointInfo || !body) return;
  body->MoveTo(LegDestination(*m_CurPointInfo, leaving.get()), MoveSpeed, engine::Bind(this, &NpcAiBase::MoveEnd));
}

void NpcAiBase::MoveEnd() {
  if (m_CurPointInfo) m_CurPointID = m_CurPointInfo->id;
  // With path {4, 7, 9}, arriving at 4 leaves {7, 9} and the next leg goes to 7. The flag works
  // once: the front stays in the path and becomes the next goal.
  if (m_DontRemovePath) m_DontRemovePath = false;
  else if (!m_Path.empty()) m_Path.erase(m_Path.begin());
  CharacterBase* body = Character();
  if (m_Path.empty()) {
    if (body) body->PlayWait(false);
    return;
  }
  TownWayPointManager& graph = TownWayPointManager::Instance();
  // Reached only when there is a further leg, so an NPC whose path ends here keeps its hold on the
  // point.
  graph.RemovePointState(m_CurPointID, NpcId(), NpcKind());
  std::unique_ptr<ITownMapPathPoint> leaving = std::move(m_CurPointInfo);
  SetCurPointInfo(m_Path.front());
  m_CurMoveEndPointID = m_Path.front();
  if (!m_CurPointInfo || !body) return;
  body->MoveTo(LegDestination(*m_CurPointInfo, leaving.get()), MoveSpeed, engine::Bind(this, &NpcAiBase::MoveEnd));
}

void NpcAiBase::Rotating(float rotation, const engine::Action& callback) {
  CharacterBase* body = Character();
  // With no angle to turn, or no body, the callback runs at once, so that a chain waiting for the
  // turn goes on.
  if (rotation != 0 && body) body->AngleTo(rotation, callback);
  else if (callback) callback();
}

void NpcAiBase::PlayAction(const std::string& aniName, const engine::Action& endCall, float time, float delayTime,
                           bool isWait, engine::WrapMode wrapMode) {
  if (CharacterBase* body = Character()) body->PlayAni(aniName, time, delayTime, endCall, isWait, wrapMode);
}

void NpcAiBase::BubblePop(int langId, const engine::Action& endCall, float time, bool canClick, bool isKeep,
                          const std::string& replace) {
  // The line table of the player's language (what the language model answers for NPC lines).
  const INpcAiLangVO* row = StaticDataManager::GetInstance().NpcAiLangMap.GetItem(langId);
  // A missing line counts as finished, so a state waiting for endCall is not held up by it.
  if (!row) {
    if (endCall) endCall();
    return;
  }
  if (row->type == 1) {
    // A kept picture is remembered with its callback and click flag; HideEmojiBubble forgets them
    // again.
    if (isKeep) {
      m_IsKeepShow = true;
      m_ResidentCall = endCall;
      m_ResidentIconName = row->value;
      m_ResidentClick = canClick;
    }
    BubbleImagePop(row->value, endCall, time, canClick, isKeep);
    return;
  }
  BubbleTextPop(replace.empty() ? row->value : StoryTools::ParseNpcDialogText(row->value, replace), endCall, time);
}

void NpcAiBase::BubbleTextPop(const std::string& talk, const engine::Action& endCall, float time) {
  m_AwardBubbleShow = false;
  // The line's end does not wait for it to be seen: NPCs hidden during a story still move on.
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "NpcAiBase.TextLine", [endCall](float) {
                                          if (endCall) endCall();
                                        }),
                                        time, 1, -1);
  if (!NpcManager::Instance().m_IsShowNpc) return;
  if (CharacterBase* body = Character()) body->SayAIBubble(talk, true, time, false);
}

void NpcAiBase::BubbleImagePop(const std::string& talk, const engine::Action& endCall, float time, bool canClick,
                               bool isKeep) {
  m_AwardBubbleShow = false;
  if (!NpcManager::Instance().m_IsShowNpc) {
    // Hidden NPCs show no picture, but its end still comes after `time`, as a text line's does, so that
    // dialogues and states never stall while a story plays.
    Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "NpcAiBase.HiddenPicture", [endCall](float) {
                                            if (endCall) endCall();
                                          }),
                                          time, 1, -1);
    return;
  }
  // Here the end comes from the bubble itself instead of the timer. Only the x part of the
  // remembered scale is passed on, so ChangeEmojiImage has to set it before the picture is popped.
  if (CharacterBase* body = Character())
    body->SayEmojiBubble(talk, canClick, time, engine::Action::Owned(this, "NpcAiBase.PictureEnd", [endCall] {
                           if (endCall) endCall();
                         }),
                         isKeep, m_ResidentIconScale.x);
}

void NpcAiBase::OnTouchDown() {
  if (!GuideManager::Instance().IsPlayGuide()) m_StartTime = Orv::TimeManager::GetTimeStamp(false);
}

void NpcAiBase::OnTouchUp() {
  if (!GuideManager::Instance().IsPlayGuide())
    TouchInterval = static_cast<float>(Orv::TimeManager::GetTimeStamp(false) - m_StartTime);
}

NpcFSMManager& NpcAiBase::CreateFSM() {
  // The old machine is disposed before it is replaced. The returned reference holds until the next
  // CreateFSM or OnBeforeDestroy.
  if (NpcFSM) NpcFSM->Dispose();
  NpcFSM = std::make_unique<NpcFSMManager>(this);
  return *NpcFSM;
}

void NpcAiBase::ChangeRestaurantId(int restaurantId) {
  m_CurRestaurantId = restaurantId;
  if (ChaAiType != CharacterAiType::Chef) m_ServerIdList = {restaurantId};
}

void NpcAiBase::AddFsmState(std::unique_ptr<NpcState> state) {
  // Without a machine the state passed in is destroyed on return, so CreateFSM has to come first.
  if (NpcFSM) NpcFSM->AddState(std::move(state));
}
void NpcAiBase::RemoveFsmState(NpcStateType type) {
  if (NpcFSM) NpcFSM->RemoveState(type);
}
void NpcAiBase::ChangeState(NpcStateType type) {
  if (NpcFSM) NpcFSM->ChangeState(type);
}

void NpcAiBase::ChangeEmojiImage(const std::string& imgName, engine::Vector3 scale) {
  m_ResidentIconName = imgName;
  m_ResidentIconScale = scale;
}

// Clears just what this component remembers; the bubble on the body is hidden separately, as
// NpcManager::OnHideNpcBubble does.
void NpcAiBase::HideEmojiBubble() {
  m_ResidentIconName.clear();
  m_IsKeepShow = false;
  m_ResidentIconScale = {1, 1, 1};
  m_ResidentCall = {};
  m_ResidentClick = false;
}

void NpcAiBase::DestroyEquip() {
  if (CharacterBase* body = Character()) body->DestroyCharacterEquip();
}

void NpcAiBase::OnBeforeDestroy() {
  RemoveEventListener();
  NpcVo = {};
  InitialHunger = ConsumeHunger = 0;
  // From here NpcId() answers 0, also for whatever the machine's Dispose runs below.
  m_NpcItem = nullptr;
  if (NpcFSM) NpcFSM->Dispose();
  NpcFSM.reset();
  m_BornPointID = m_CurPointID = m_TargetPointID = mSeatPointId = -1;
  m_CurPointInfo.reset();
  m_Path.clear();
  m_Character = nullptr;
  m_CurOrderData.reset();
  m_CurRestaurantId = 1;
  m_AwardBubbleShow = m_IsKeepShow = m_ResidentClick = false;
  m_ResidentIconName.clear();
  m_ResidentCall = {};
  m_StartTime = 0;
  m_ResidentIconScale = {1, 1, 1};
  TouchInterval = 0;
}
