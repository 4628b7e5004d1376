/*
 * Decides which restaurant NPCs stand in the town, creates and removes their bodies, and moves
 * guests and staff between normal service and scene events. InitNpc rebuilds everything for the
 * current map; afterwards a timer draws guests from the idle pools through RandomShowNpc, ShowNpc
 * and CreateCharacter, and HideNpc puts them back. The idle pools, the shown list, the two
 * counters and the handle maps describe the same NPCs, so they have to change together. Orders
 * taken from staff go back to InformationManager, and stories stop the spawning while they play.
 */
#include "restaurant/NpcManager.h"

#include <algorithm>

#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterItem.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/LogHelper.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "player/GameDataModel.h"
#include "player/UserDataModel.h"
#include "platform/SDKManager.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/IFoodActionItem.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/INpcActionItem.h"
#include "restaurant/INpcItem.h"
#include "restaurant/IOrderDialog.h"
#include "restaurant/InformationManager.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcModel.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/SceneEventManager.h"
#include "server/ServerManager.h"
#include "skins/ChangeClothViewLogic.h"
#include "story/VxStoryManager.h"
#include "story/engine/EndStoryParams.h"
#include "town/ITownMapPathPoint.h"
#include "town/TownMapCtrl.h"
#include "town/TownSlotManager.h"

namespace {

const char* const kNpcManagerNotFound = "<color=#ff0000>没有找到ID为</color><color=#0000ff>{0}</color><color=#ff0000>的NPC</color>";

CharacterViewLogic* NpcManagerLayer() { return VxStoryManager::Instance().Character(); }
NpcModel* NpcManagerNpcs() { return ObjectManager::GetInstance().npcModel.get(); }
INpcItem* NpcManagerRow(int npcId) { return StoryDataManager::GetInstance().NpcMap.GetItem(npcId); }
// A guest with an empty food list is "normal", any other "special". This one test picks both the
// idle pool and the cap a guest counts towards, so spawning and hiding have to use the same one.
bool NpcManagerIsNormal(const INpcItem& row) { return row.FoodList().empty(); }

template <class V>
void NpcManagerErase(std::vector<V>& list, const V& v) {
  list.erase(std::remove(list.begin(), list.end(), v), list.end());
}
template <class V>
bool NpcManagerHas(const std::vector<V>& list, const V& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}
// Keeps the pools free of duplicates. Guests are drawn by index, so an id listed twice would come
// up twice as often.
template <class V>
void NpcManagerAddOnce(std::vector<V>& list, const V& v) {
  if (!NpcManagerHas(list, v)) list.push_back(v);
}

NpcAiBase* NpcManagerAiOf(const engine::Handle<CharacterBase>& h) {
  CharacterBase* body = h.Get();
  return body ? body->GetNpcAi() : nullptr;
}

// The add and remove calls each build a new listener around a new lambda, so the key text is what
// the two have in common; keep it the same in both places. The lambda reaches the manager through
// Instance() and holds no pointer to it.
Orv::EventListener NpcManagerListener(void (NpcManager::*member)(int, const engine::EventData&), const char* key) {
  return Orv::EventListener::Forever([member](int tag, const engine::EventData& d) { (NpcManager::Instance().*member)(tag, d); },
                                     key);
}

}  // namespace

NpcManager& NpcManager::Instance() { return engine::Singleton<NpcManager>::Instance(); }

NpcManager::NpcManager() {
  // The spawn tick lives as long as the manager; a later change of timeInterval keeps the running period.
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Forever([](float) { NpcManager::Instance().OnSpawnTick(); },
                                                                           "NpcManager.SpawnTick"),
                                        timeInterval, -1, 0);
}

NpcManager::~NpcManager() {
  Orv::TimeManager::Instance().ClearSchedule(this);
}

void NpcManager::OnSpawnTick() {
  // The story flag is tested first, because IsOpenNpcAI can switch the user's AI flag on and is
  // not asked while a story plays.
  if (!m_IsPlayStory && IsOpenNpcAI()) RandomShowNpc();
}

// ---- life cycle

void NpcManager::Init() {
  // Has to come before InitNpc, since InitNpcInfo fills the guest pools from the model's unlocked
  // list.
  if (NpcModel* npcs = NpcManagerNpcs()) npcs->UnlockNpcByStage();
  SetNpcMaxNum();
  AddEventListener();
  InitNpc();
}

// The order matters. Old bodies go first, then the records about them, then the pools are
// refilled; only after that may staff and saved guests be placed, because ShowNpc reads and fills
// those same lists. Clearing later would lose the NPCs just placed.
void NpcManager::InitNpc() {
  if (CharacterViewLogic* layer = NpcManagerLayer()) {
    layer->RemoveAllNpcCharacter();
    layer->RemoveAllNpcItemCharacter();
  }
  InitDataInfo();
  InitNpcInfo();
  QuickAddNpc();
  InitSceneNpc();
  SceneEventManager::Instance().InitEvent();
}

void NpcManager::InitDataInfo() {
  m_NormalNpcNum = m_SpecialNpcNum = 0;
  // Cleared together with the two counters: an entry left over from an earlier round would make
  // HideNpc lower a counter that never counted that guest.
  m_CountedNpc.clear();
  m_CurShowList.clear();
  m_CurServerShowList.clear();
  m_CurShowNcpDic.clear();
  m_AllGuestNpcDic.clear();
  m_CurGuestNcpDic.clear();
  m_CurEventNpcDic.clear();
  m_UnlockAreaList.clear();
  // These are the areas RandomShowNpc draws from. On map 1 the open-air restaurant is always in
  // and the main hall only once unlocked; if it opens later, OnEndStory adds it.
  if (TownMapCtrl::GetCurTownMapID() != 1) {
    m_UnlockAreaList = {static_cast<int>(RestaurantID::Entertainment3), static_cast<int>(RestaurantID::Entertainment5)};
  } else {
    m_UnlockAreaList = {static_cast<int>(RestaurantID::OpenAirRestaurant)};
    if (TownWayPointManager::GetAreaIsUnlock(static_cast<int>(RestaurantID::Mainhall)))
      m_UnlockAreaList.push_back(static_cast<int>(RestaurantID::Mainhall));
  }
}

void NpcManager::InitNpcInfo() {
  m_NpcList.clear();
  m_IdleNpcList.clear();
  m_IdleSpecialNpcList.clear();
  NpcModel* npcs = NpcManagerNpcs();
  if (!npcs) return;
  const int map = TownMapCtrl::GetCurTownMapID();
  for (int32_t id : npcs->UnlockNpcList) {
    const INpcItem* row = NpcManagerRow(id);
    // Guests with a saved placement stay out of the pools because InitSceneNpc places them itself.
    // Being in no pool, they are not counted against the caps when ShowNpc brings them in.
    if (!row || row->occupationType != static_cast<int>(CharacterAiType::Guest) || npcs->sceneNpcDic.contains(id)) continue;
    // A rangeID of 0 admits the guest on every map, any other value just on the map with that id.
    if (row->rangeID != 0 && row->rangeID != map) continue;
    m_NpcList.push_back(id);
    (NpcManagerIsNormal(*row) ? m_IdleNpcList : m_IdleSpecialNpcList).push_back(id);
  }
}

void NpcManager::QuickAddNpc() {
  if (!IsOpenNpcAI()) return;
  NPCEmployModel* employ = ObjectManager::GetInstance().npcEmployModel.get();
  if (!employ) return;
  // While this list exists, CreateCharacter adds each start point it uses and passes the list to
  // the staff's point search, so that staff placed in one batch can be spread over different
  // points. The reset below ends the batch, and later placements search without it.
  ruleoutIds.emplace();
  // A copy: placing staff may touch the slot record.
  const auto slots = employ->userNPCEmployVO.NpcSlotStatusVODic;
  for (const auto& [slotId, state] : slots) {
    const INPCEmploySlotVO* slot = StaticDataManager::GetInstance().NPCEmploySlotList.GetItem(slotId);
    // A slot with no static row, or without a positive npcID, has nobody to place.
    if (!slot || state.npcID <= 0) continue;
    const INpcItem* row = NpcManagerRow(state.npcID);
    if (!row) continue;
    if (row->CharacterID > 0 && ChangeClothViewLogic::HaveHotClothRes(row->CharacterID)) {
      if (NpcModel* npcs = NpcManagerNpcs()) npcs->UnlockNpc(state.npcID);
      AddServiceNpc(slot->RangeID, state.npcID, false);
    }
  }
  ruleoutIds.reset();
}

void NpcManager::InitSceneNpc() {
  NpcModel* npcs = NpcManagerNpcs();
  if (!npcs) return;
  ruleoutIds.emplace();
  const auto placements = npcs->sceneNpcDic;
  for (const auto& [id, vo] : placements) AddSceneNpc(vo.mariskId, vo.npcId, true);
  ruleoutIds.reset();
}

// On a missing constant or when no entry fits, the method returns early and the caps keep their
// previous values.
void NpcManager::SetNpcMaxNum() {
  const std::optional<std::string> text = StaticDataManager::GetInstance().getConfigConstant("SceneNpcNumLimit");
  if (!text) {
    Orv::LogHelper::LogError("没有找到常量表中key为SceneNpcNumLimit的NPC数量限制字段");
    return;
  }
  limitCtrl.emplace(*text);
  std::string os;
  if (SDKManager::Instance().nativeManager) os = SDKManager::Instance().nativeManager->getOSVersion();
  // Stands in when there is no native manager or it reports an empty version, so the lookup always
  // has a version to compare.
  if (os.empty()) os = "10.0.0";
  const int32_t task = ServerManager::Instance().serverModel.serverDataVO.LastTaskId;
  const std::optional<NpcLimitData> limit = limitCtrl->GetLimitData(os, task);
  if (!limit) {
    Orv::LogHelper::LogErrorFormat("没有找到系统版本为{0}，任务进度为{1}的npc数量限制数据", {os, task});
    return;
  }
  m_NormalMax = limit->NormalLimit;
  m_SpecialMax = limit->SpecialLimit;
  Orv::LogHelper::LogFormat("NPC数量限制: 系统版本{0} 任务进度{1} 普通{2} 特殊{3}", {os, task, m_NormalMax, m_SpecialMax});
}

void NpcManager::AddEventListener() {
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.AddEventListener(UserEventType::START_STORY, NpcManagerListener(&NpcManager::OnStartStory, "NpcManager.OnStartStory"));
  bus.AddEventListener(UserEventType::END_STORY, NpcManagerListener(&NpcManager::OnEndStory, "NpcManager.OnEndStory"));
  bus.AddEventListener(UserEventType::COOK_BOOK_LEARNING_COMPLETE,
                       NpcManagerListener(&NpcManager::OnCookBookCompleted, "NpcManager.OnCookBookCompleted"));
  bus.AddEventListener(UserEventType::STAGE_UPDATE, NpcManagerListener(&NpcManager::OnStageUpdate, "NpcManager.OnStageUpdate"));
  bus.AddEventListener(UserEventType::NPC_STORY_CLOSE_BUBBLE, NpcManagerListener(&NpcManager::OnHideNpcBubble, "NpcManager.OnHideNpcBubble"));
}

void NpcManager::RemoveEventListener() {
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.RemoveEventListener(UserEventType::START_STORY, NpcManagerListener(&NpcManager::OnStartStory, "NpcManager.OnStartStory"));
  bus.RemoveEventListener(UserEventType::END_STORY, NpcManagerListener(&NpcManager::OnEndStory, "NpcManager.OnEndStory"));
  bus.RemoveEventListener(UserEventType::COOK_BOOK_LEARNING_COMPLETE,
                          NpcManagerListener(&NpcManager::OnCookBookCompleted, "NpcManager.OnCookBookCompleted"));
  bus.RemoveEventListener(UserEventType::STAGE_UPDATE, NpcManagerListener(&NpcManager::OnStageUpdate, "NpcManager.OnStageUpdate"));
  bus.RemoveEventListener(UserEventType::NPC_STORY_CLOSE_BUBBLE,
                          NpcManagerListener(&NpcManager::OnHideNpcBubble, "NpcManager.OnHideNpcBubble"));
}

// More than a query: when the flag is off and condition 11 is met, it switches the flag on through
// the user model and then returns the value as stored. Without a user model the answer is false.
bool NpcManager::IsOpenNpcAI() {
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  if (!user) return false;
  if (!user->userDataVo.isOpenAI && ConditionCtrl::GetConditionById(11)) user->SetIsOpenAI(true);
  return user->userDataVo.isOpenAI;
}

bool NpcManager::IsCurrentMapArea(int restId) {
  // An id that is no restaurant area belongs to no map, not even while no map is shown (-1).
  const RestaurantMapID map = GetMapIdByArea(restId);
  return map != RestaurantMapID::None && static_cast<int>(map) == TownMapCtrl::GetCurTownMapID();
}

// Areas 101 to 108 belong to R1 and 201 to 209 to R2; 109 or 200 gives None, which
// IsCurrentMapArea treats as being on no map. A new area outside these ranges has to be added
// here, or AddServiceNpc will refuse staff for it.
RestaurantMapID NpcManager::GetMapIdByArea(int areaId) {
  if (areaId >= 101 && areaId <= 108) return RestaurantMapID::R1;
  if (areaId >= 201 && areaId <= 209) return RestaurantMapID::R2;
  return RestaurantMapID::None;
}

// ---- spawning

void NpcManager::RandomShowNpc() {
  // No new guest appears while a recipe is being made. The AI and story checks repeat those of the
  // tick, so a direct call obeys them too.
  if (!IsOpenNpcAI() || m_IsPlayStory || CookBookManager::Instance().MakeCookbookOngoing) return;
  const int npc = RandomGetNpcId(false);
  const int index = m_UnlockAreaList.empty() ? 0 : RandomIndex(static_cast<int32_t>(m_UnlockAreaList.size()));
  // The draw returns -1 when both caps are reached or the pool it chose is empty, and this test
  // turns that into no spawn.
  if (npc < 1 || m_UnlockAreaList.empty()) return;
  const int area = m_UnlockAreaList[static_cast<size_t>(index)];
  if (area > 0) ShowNpc(npc, area, CharacterAiType::Guest, nullptr, true);
}

// Draws a guest id from the idle pools, or -1. With 5 of 5 normal and 1 of 3 special guests out,
// just the special pool is drawn from, and if it is empty the result is -1 with no switch to the
// normal pool. With room in both, an empty pool gives way to the other. Otherwise a fair choice of
// pool comes first, so the sizes of the pools do not weigh in.
int NpcManager::RandomGetNpcId(bool specialFirst) {
  const bool n = m_NormalNpcNum < m_NormalMax;
  const bool s = m_SpecialNpcNum < m_SpecialMax;
  auto pick = [](const std::vector<int32_t>& pool) {
    return pool.empty() ? -1 : pool[static_cast<size_t>(RandomIndex(static_cast<int32_t>(pool.size())))];
  };
  if (!n && !s) return -1;
  if (n && !s) return pick(m_IdleNpcList);
  if (!n && s) return pick(m_IdleSpecialNpcList);
  if (m_IdleNpcList.empty() || m_IdleSpecialNpcList.empty())
    return m_IdleSpecialNpcList.empty() ? pick(m_IdleNpcList) : pick(m_IdleSpecialNpcList);
  // The preference applies only while no special guest is counted; from the first one on, the even
  // choice below decides.
  if (m_SpecialNpcNum == 0 && specialFirst) return pick(m_IdleSpecialNpcList);
  return RandomIndex(2) == 0 ? pick(m_IdleNpcList) : pick(m_IdleSpecialNpcList);
}

// Brings an NPC into the town and enters it in the lists. Null comes back for an unknown id, an
// NPC already shown, a character already walking the town, or a body that could not be created, so
// callers have to test the result.
CharacterBase* NpcManager::ShowNpc(int npcId, int areaId, CharacterAiType type, const ITownMapPathPoint* bornPoint,
                                   bool birthBubble) {
  const INpcItem* row = NpcManagerRow(npcId);
  if (!row) {
    Orv::LogHelper::LogFormat(kNpcManagerNotFound, {npcId});
    return nullptr;
  }
  if (NpcManagerHas(m_CurShowList, npcId)) {
    Orv::LogHelper::LogFormat("ID为{0}的NPC已经在场景中了", {npcId});
    return nullptr;
  }
  // A character walking the town as one of its cast (a task's walk, which ends with her going in as this
  // very guest) is that person already: a body of the NPC beside her would show her twice.
  if (CharacterViewLogic* layer = NpcManagerLayer(); layer && layer->GetCharacterById(row->CharacterID, "", CharacterUseType::NONE)) {
    Orv::LogHelper::Log("NpcManager: NPC " + std::to_string(npcId) + " stays out while character " +
                       std::to_string(row->CharacterID) + " walks the town");
    return nullptr;
  }
  m_CurShowList.push_back(npcId);
  // Leaving a pool and raising its counter belong together. Staff and saved placements are in
  // neither pool and so pass through uncounted; m_CountedNpc remembers who was counted, and
  // HideNpc looks just for the key, not for its value.
  if (NpcManagerHas(m_IdleNpcList, npcId)) {
    NpcManagerErase(m_IdleNpcList, npcId);
    ++m_NormalNpcNum;
    m_CountedNpc[npcId] = true;
  } else if (NpcManagerHas(m_IdleSpecialNpcList, npcId)) {
    NpcManagerErase(m_IdleSpecialNpcList, npcId);
    ++m_SpecialNpcNum;
    m_CountedNpc[npcId] = false;
  }
  // Takes away a body the NPC layer may still hold for this character before a new one is made
  // under the same character id.
  if (CharacterViewLogic* layer = NpcManagerLayer()) layer->RemoveNpcCharacter(row->CharacterID);
  CharacterBase* body = CreateCharacter(*row, areaId, type, bornPoint, birthBubble);
  if (!body) return nullptr;
  m_CurShowNcpDic.insert_or_assign(npcId, engine::Handle<CharacterBase>(body));
  // The row's occupation decides here, not the type argument. A guest enters both guest maps:
  // m_CurGuestNcpDic is searched for guests a scene event can take, and RemoveIdleGuest takes a
  // guest out once it has been taken.
  if (row->occupationType == static_cast<int>(CharacterAiType::Guest)) {
    m_AllGuestNpcDic.insert_or_assign(npcId, engine::Handle<CharacterBase>(body));
    m_CurGuestNcpDic.insert_or_assign(npcId, engine::Handle<CharacterBase>(body));
  }
  return body;
}

// Finds a start point, creates the body there and starts its AI. A guest starts at a BornPoint,
// found without regard to the area, while staff start at a walk point of their kind inside the
// area. A bornPoint passed in overrides either choice.
CharacterBase* NpcManager::CreateCharacter(const INpcItem& row, int areaId, CharacterAiType type,
                                           const ITownMapPathPoint* bornPoint, bool birthBubble) {
  TownWayPointManager& graph = TownWayPointManager::Instance();
  const ITownMapPathPoint* chosen = nullptr;
  const bool staff = type != CharacterAiType::Guest;
  if (!staff) {
    chosen = graph.GetPointByPointType(static_cast<int>(MapPointType::BornPoint));
  } else {
    MapPointType walk = MapPointType::WaiterWalkPoint;
    if (type == CharacterAiType::Bartender) walk = MapPointType::BartenderWalkPoint;
    else if (type == CharacterAiType::Purifier) walk = MapPointType::PurifierWalkPoint;
    chosen = graph.GetPointByDiningroodIdAndPointType(areaId, static_cast<int>(walk), ruleoutIds ? &*ruleoutIds : nullptr, -1, false);
  }
  const ITownMapPathPoint* start = bornPoint ? bornPoint : chosen;
  engine::Vector3 position{0, 0, 0};
  float angle = 0;
  if (start) {
    // The last argument follows NpcAiBase::NpcKind, 1 for staff and 0 for a guest. A release has
    // to name the same kind, or it addresses the other hold table.
    graph.SetPointState(start->id, row.id, staff ? 1 : 0);
    if (!bornPoint && ruleoutIds) ruleoutIds->push_back(start->id);
    position = start->Point;
    angle = start->RotationAngle;
  }
  // Without any start point the body is created at the origin and its AI gets start id 0.
  const int startId = start ? start->id : 0;
  CharacterViewLogic* layer = NpcManagerLayer();
  CharacterBase* body = layer ? layer->CreateNpcCharacter(row.CharacterID, position, angle) : nullptr;
  if (!body) return nullptr;
  body->SetIsShowBirthBubble(birthBubble);
  body->SetIsNPC(true);
  // AI components the body may already carry go before the new one is added, so that GetNpcAi
  // below finds the new one.
  body->RemoveAI();
  body->RemoveNpcAI();
  body->AddNpcAI(type, nullptr);
  body->ShowDressIcon_ClothesIcon();
  // Init keeps the pointer to the row, so the row has to outlive the body; ShowNpc passes one from
  // the static NPC table.
  if (NpcAiBase* ai = body->GetNpcAi()) ai->Init(&row, startId, areaId);
  return body;
}

// Undoes ShowNpc for a guest. A normal guest drawn from the pool took its counter from 0 to 1;
// here the key is erased, the id returns to the idle pool and the counter drops to 0. A saved
// placement has no key, so it joins the pool with the counter unchanged, and a later draw counts
// it like any other guest.
void NpcManager::HideNpc(int npcId) {
  NpcManagerErase(m_CurShowList, npcId);
  m_CurShowNcpDic.erase(npcId);
  m_CurGuestNcpDic.erase(npcId);
  m_AllGuestNpcDic.erase(npcId);
  // Releases the points held under this id, and runs before the row lookup so that it happens even
  // for an id without a row.
  TownWayPointManager::Instance().RemoveNpcWeight(npcId);
  const INpcItem* row = NpcManagerRow(npcId);
  if (!row) {
    Orv::LogHelper::LogFormat(kNpcManagerNotFound, {npcId});
    return;
  }
  // Only a guest that ShowNpc counted lowers its counter: a saved placement was never counted, and a
  // counter never goes below 0.
  const auto counted = m_CountedNpc.find(npcId);
  const bool wasCounted = counted != m_CountedNpc.end();
  if (wasCounted) m_CountedNpc.erase(counted);
  if (NpcManagerIsNormal(*row)) {
    // A guest already in its pool is neither added again nor counted down, so a repeated call
    // changes nothing here.
    if (!NpcManagerHas(m_IdleNpcList, npcId)) {
      m_IdleNpcList.push_back(npcId);
      if (wasCounted && m_NormalNpcNum > 0) --m_NormalNpcNum;
    }
  } else if (!NpcManagerHas(m_IdleSpecialNpcList, npcId)) {
    m_IdleSpecialNpcList.push_back(npcId);
    if (wasCounted && m_SpecialNpcNum > 0) --m_SpecialNpcNum;
  }
  if (CharacterViewLogic* layer = NpcManagerLayer()) layer->RemoveNpcCharacter(row->CharacterID);
}

// Takes a guest off the lists that scene events search. The body stays in m_CurShowNcpDic and in
// the town; ResetEventCharacter can put the guest back.
void NpcManager::RemoveIdleGuest(int npcId, bool fromAll) {
  m_CurGuestNcpDic.erase(npcId);
  if (fromAll) m_AllGuestNpcDic.erase(npcId);
}

void NpcManager::AddSceneNpc(int areaId, int npcId, bool birthBubble) {
  if (const INpcItem* row = NpcManagerRow(npcId)) ShowNpc(row->id, areaId, CharacterAiType::Guest, nullptr, birthBubble);
}

// Unlocks the NPCs waiting for this event: the callers here pass type 1 with a story, 2 with a
// recipe and 4 with a main-line stage. Newly unlocked guests join the pools at once, without a new
// InitNpc. Staff are merely unlocked, since they come in through their employment slot.
void NpcManager::CheckUnlockNpc(int unlockType, int id) {
  NpcModel* npcs = NpcManagerNpcs();
  if (!npcs) return;
  for (const INpcItem& row : StoryDataManager::GetInstance().NpcMap.list) {
    if (row.unlockType != unlockType || row.unlockID != id || npcs->IsUnlock(row.id)) continue;
    Orv::LogHelper::Log("解锁NPC:type-" + std::to_string(unlockType) + "npcid:" + std::to_string(row.id));
    npcs->UnlockNpc(row.id);
    if (row.occupationType != static_cast<int>(CharacterAiType::Guest)) continue;
    NpcManagerAddOnce(m_NpcList, row.id);
    NpcManagerAddOnce(NpcManagerIsNormal(row) ? m_IdleNpcList : m_IdleSpecialNpcList, row.id);
  }
}

// ---- events

void NpcManager::OnStartStory(int, const engine::EventData&) {
  // Set before the AI check, so that spawning stops for the story even when there are no bodies to
  // hide.
  m_IsPlayStory = true;
  if (!IsOpenNpcAI()) return;
  if (CharacterViewLogic* layer = NpcManagerLayer()) {
    layer->HideAllNpcCharacter();
    layer->HideAllNpcItemCharacter();
  }
}

void NpcManager::OnEndStory(int, const engine::EventData& data) {
  const EndStoryParams params = EndStoryParams::FromEventData(data);
  if (params.storyId > 0) CheckUnlockNpc(1, params.storyId);
  const bool open = IsOpenNpcAI();
  const int mainhall = static_cast<int>(RestaurantID::Mainhall);
  // The story just ended may have opened the main hall after InitDataInfo built the list.
  if (!NpcManagerHas(m_UnlockAreaList, mainhall) && TownWayPointManager::GetAreaIsUnlock(mainhall))
    m_UnlockAreaList.push_back(mainhall);
  if (open)
    if (CharacterViewLogic* layer = NpcManagerLayer()) {
      layer->ShowAllNpcCharacter(true);
      layer->ShowAllNpcItemCharacter(true);
    }
  // Cleared last, once the unlocks are done and the hidden bodies are back; spawning resumes from
  // here.
  m_IsPlayStory = false;
}

void NpcManager::OnCookBookCompleted(int, const engine::EventData& data) {
  const int recipe = data.AsInt(0);
  if (recipe > 0) CheckUnlockNpc(2, recipe);
}

void NpcManager::OnStageUpdate(int, const engine::EventData&) {
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  const int stage = game ? game->GetStageId(GameCSVType::MainLine) : 0;
  if (stage > 0) CheckUnlockNpc(4, stage);
}

void NpcManager::OnHideNpcBubble(int, const engine::EventData& data) {
  // The payload travels as the list [npcID, bubbleType].
  const auto& list = data.AsList();
  if (list.size() < 2) return;
  const int npcId = list[0].AsInt(0);
  if (npcId < 1) return;
  const auto it = m_CurShowNcpDic.find(npcId);
  if (it == m_CurShowNcpDic.end()) return;
  CharacterBase* body = it->second.Get();
  NpcAiBase* ai = body ? body->GetNpcAi() : nullptr;
  if (!body) return;
  // The icon passed in is the one already remembered, so these cases change just the scale, which
  // BubbleImagePop reads for the next picture. Eating shrinks it to 0.3, provided the guest has
  // dishes ordered; the answer and dialog cases bring it back to 1.
  switch (static_cast<NpcBubbleType>(list[1].AsInt(0))) {
    case NpcBubbleType::Bubble_None:
      body->HideEmojiBubble();
      if (ai) ai->HideEmojiBubble();
      break;
    case NpcBubbleType::Bubble_Answer:
    case NpcBubbleType::Bubble_Dialog:
      if (ai) ai->ChangeEmojiImage(ai->ResidentIconName(), {1, 1, 1});
      break;
    case NpcBubbleType::Bubble_Eat:
      if (ai && !ai->m_OrderCbList.empty()) ai->ChangeEmojiImage(ai->ResidentIconName(), {0.3f, 0.3f, 0.3f});
      break;
  }
}

// ---- staff

void NpcManager::AddServiceNpc(int areaId, int npcId, bool birthBubble) {
  const INpcItem* row = NpcManagerRow(npcId);
  // Staff are placed only in an unlocked area of the map now shown. Calls for other maps do
  // nothing, so QuickAddNpc can run through all the slots.
  if (!row || !TownWayPointManager::GetAreaIsUnlock(areaId) || !IsCurrentMapArea(areaId)) return;
  ShowNpc(row->id, areaId, static_cast<CharacterAiType>(row->occupationType), nullptr, birthBubble);
  NpcManagerAddOnce(m_CurServerShowList, npcId);
  // Runs last because it finds the new NPC through m_CurShowNcpDic, which ShowNpc fills.
  CheckRemoveNpcState(areaId, npcId);
}

// The staff counterpart of HideNpc: it leaves the idle pools and the counters alone, because staff
// are not drawn at random.
void NpcManager::RemoveServiceNpc(int, int npcId) {
  const auto it = m_CurShowNcpDic.find(npcId);
  if (it == m_CurShowNcpDic.end()) return;
  // Fetched before the erase below, which makes the iterator invalid. The component itself lives
  // until the body is removed at the end.
  NpcAiBase* ai = NpcManagerAiOf(it->second);
  NpcManagerErase(m_CurShowList, npcId);
  m_CurShowNcpDic.erase(npcId);
  m_AllGuestNpcDic.erase(npcId);
  m_CurGuestNcpDic.erase(npcId);
  NpcManagerErase(m_CurServerShowList, npcId);
  TownWayPointManager::Instance().RemoveNpcWeight(npcId);
  // An unfinished guest order goes back to its restaurant's queue before the body is removed,
  // because the component drops its order when destroyed. The shared copy keeps the order alive.
  if (ai && ai->CurOrderData() && ai->CurOrderData()->FromCharacter) {
    const auto order = ai->CurOrderData();
    order->StateType = OrderStateType::HaveOrder;
    InformationManager::Instance().AddOrderToRestaurantDic(order->RestaurantId, order);
  }
  if (const INpcItem* row = NpcManagerRow(npcId))
    if (CharacterViewLogic* layer = NpcManagerLayer()) layer->RemoveNpcCharacter(row->CharacterID);
}

// When a receptionist or chef arrives, takes that work away from the waiters who covered it in the
// same areas. Any other role changes nothing. For example, a chef serving 101 and 103 strips the
// cooking states from the waiters of both areas, while a receptionist affects the one area it was
// placed in.
void NpcManager::CheckRemoveNpcState(int, int npcId) {
  const auto it = m_CurShowNcpDic.find(npcId);
  if (it == m_CurShowNcpDic.end()) return;
  NpcAiBase* placed = NpcManagerAiOf(it->second);
  const INpcItem* row = NpcManagerRow(npcId);
  if (!placed || !row) return;
  const bool receptionist = row->occupationType == static_cast<int>(CharacterAiType::Receptionist);
  const bool chef = row->occupationType == static_cast<int>(CharacterAiType::Chef);
  if (!receptionist && !chef) return;
  // Both lists are copied, so the loops do not depend on what the state changes below do to the
  // originals.
  const std::vector<int> areas = placed->ServerIdList();
  const std::vector<int32_t> staff = m_CurServerShowList;
  for (int area : areas) {
    for (int32_t id : staff) {
      const auto s = m_CurShowNcpDic.find(id);
      if (s == m_CurShowNcpDic.end()) continue;
      NpcAiBase* waiter = NpcManagerAiOf(s->second);
      if (!waiter || waiter->ChaAiType != CharacterAiType::Waiter || !NpcManagerHas(waiter->ServerIdList(), area)) continue;
      const auto order = waiter->CurOrderData();
      const bool hasGuest = order && order->FromCharacter;
      if (receptionist) {
        // The state goes even when the waiter has no order, so that it cannot start taking one
        // later.
        waiter->RemoveFsmState(NpcStateType::Order);
        // Just an order not yet taken in full is handed back. A waiter already cooking or bringing
        // a dish keeps it, since that is not the receptionist's work.
        if (hasGuest && (order->StateType == OrderStateType::None || order->StateType == OrderStateType::Ordering)) {
          order->StateType = OrderStateType::HaveOrder;
          InformationManager::Instance().AddOrderToRestaurantDic(order->RestaurantId, order);
          // Released with the hand-back, so that a later removal of the waiter cannot queue it twice.
          waiter->SetCurOrderData(nullptr);
          waiter->ChangeState(NpcStateType::IdleAbout);
        }
      } else {
        waiter->RemoveFsmState(NpcStateType::Cook);
        waiter->RemoveFsmState(NpcStateType::CookTakefood);
        waiter->RemoveFsmState(NpcStateType::CookSend);
        if (hasGuest) {
          // Released below, so every order the waiter holds goes back: one being cooked or brought, and
          // one being taken (queued for the kitchen as the receptionist's hand-back does), else the
          // guest would wait for it for ever.
          if (order->StateType == OrderStateType::Making || order->StateType == OrderStateType::Completed ||
              order->StateType == OrderStateType::Sending || order->StateType == OrderStateType::None ||
              order->StateType == OrderStateType::Ordering) {
            order->StateType = OrderStateType::HaveOrder;
            InformationManager::Instance().AddOrderToRestaurantDic(order->RestaurantId, order);
          }
          // Cleared before the state change, so that the waiter enters IdleAbout without the order
          // that is now back in the queue.
          waiter->SetCurOrderData(nullptr);
          waiter->ChangeState(NpcStateType::IdleAbout);
        }
      }
      // Done for every matching waiter, also those without an order, so that no prop from the
      // removed work stays in hand.
      waiter->DestroyEquip();
    }
  }
}

// Answers from the employment slots, not from the bodies in the town, so staff count as present
// even before they are placed.
bool NpcManager::CheckAreaHasNpcByType(int areaId, CharacterAiType type) const {
  NPCEmployModel* employ = ObjectManager::GetInstance().npcEmployModel.get();
  if (!StaticDataManager::GetInstance().IsLoadFinish() || !employ) return false;
  for (const auto& [slotId, state] : employ->userNPCEmployVO.NpcSlotStatusVODic) {
    const INPCEmploySlotVO* slot = StaticDataManager::GetInstance().NPCEmploySlotList.GetItem(slotId);
    if (!slot || slot->RangeID != areaId || state.npcID <= 0) continue;
    const INpcItem* row = NpcManagerRow(state.npcID);
    if (!row || row->occupationType != static_cast<int>(type)) continue;
    // ShowNpcToPoint can move this NPC to another area. Once its body is shown, the area it is in
    // now decides: employed for 101 but sent to 103, it no longer counts for 101.
    if (state.npcID == EventServerNpcId) {
      const auto it = m_CurShowNcpDic.find(state.npcID);
      if (it != m_CurShowNcpDic.end() && it->second) {
        const NpcAiBase* ai = NpcManagerAiOf(it->second);
        return ai && ai->CurRestaurantId() == areaId;
      }
    }
    return true;
  }
  return false;
}

bool NpcManager::HasNpcByType(const std::vector<int>& areas, CharacterAiType type) const {
  NPCEmployModel* employ = ObjectManager::GetInstance().npcEmployModel.get();
  if (!employ || employ->userNPCEmployVO.NpcSlotStatusVODic.empty() || areas.empty()) return false;
  for (int area : areas) {
    for (const auto& [slotId, state] : employ->userNPCEmployVO.NpcSlotStatusVODic) {
      const INPCEmploySlotVO* slot = StaticDataManager::GetInstance().NPCEmploySlotList.GetItem(slotId);
      if (!slot || state.npcID <= 0) continue;
      const INpcItem* row = NpcManagerRow(state.npcID);
      if (!row || row->occupationType != static_cast<int>(type)) continue;
      // A chef counts for every area in its row, whatever slot it holds, so a chef serving 101 and
      // 103 from a slot in 101 also answers for 103. The other roles count just for the area of
      // their slot.
      if (type == CharacterAiType::Chef ? NpcManagerHas(row->ServerIdList(), area) : slot->RangeID == area) return true;
    }
  }
  return false;
}

void NpcManager::FocusToNpc(int npcId, float seconds, float cameraSize, int ease, std::function<void()> endCall) {
  const INpcItem* row = NpcManagerRow(npcId);
  CharacterViewLogic* layer = NpcManagerLayer();
  CharacterBase* body = row && layer ? layer->GetNpcCharacterById(row->CharacterID) : nullptr;
  // Without a body the camera stays where it is and endCall is not run.
  if (!body) return;
  TownSlotManager& slots = TownSlotManager::Instance();
  const auto e = static_cast<engine::tween::Ease>(ease);
  slots.FocusToTarget(&body->gameObject(), seconds, std::move(endCall), e);
  if (cameraSize > 0) slots.SetScalTownCamera(cameraSize, seconds, e);
}

// ---- scene events

const ITownMapPathPoint* NpcManager::OutOfViewDoor(int areaId) {
  const ITownMapPathPoint* door = TownWayPointManager::Instance().GetOutFrustumPointByType(
      areaId, static_cast<int>(MapPointType::DoorEnterPoint), static_cast<int>(MapPointType::WalkPoint), &m_OccupyPointId);
  // Each door handed out joins the list given to the next search, so that later arrivals can be
  // sent to another door.
  if (door) m_OccupyPointId.push_back(door->id);
  return door;
}

// Finds a guest for a scene event in three steps: one already in the area, else a new one from the
// idle pools at a door out of view, else one from elsewhere whom the camera does not see. The
// chosen guest moves from the guest maps to the event map, so a second call cannot pick the same
// one.
CharacterBase* NpcManager::GetIdleCharacter(int areaId) {
  if (areaId == -1) return nullptr;
  int foundId = 0;
  CharacterBase* found = nullptr;
  for (const auto& [id, h] : m_CurGuestNcpDic) {
    NpcAiBase* ai = NpcManagerAiOf(h);
    if (ai && ai->CurRestaurantId() == areaId) {
      foundId = id;
      found = h.Get();
      break;
    }
  }
  if (!found && (!m_IdleNpcList.empty() || !m_IdleSpecialNpcList.empty())) {
    // Draws a normal guest while there is one, and a special guest otherwise. The caps are not
    // asked here, yet ShowNpc still counts the guest.
    const auto& pool = !m_IdleNpcList.empty() ? m_IdleNpcList : m_IdleSpecialNpcList;
    const int id = pool[static_cast<size_t>(RandomIndex(static_cast<int32_t>(pool.size())))];
    const ITownMapPathPoint* door = OutOfViewDoor(areaId);
    CharacterBase* body = ShowNpc(id, areaId, CharacterAiType::Guest, door, true);
    if (body) {
      // Stops the walk the new guest may have begun and releases the points it holds as a guest
      // (kind 0), so that it waits at the door for the event.
      body->StopMove();
      body->PlayWait(false);
      TownWayPointManager::Instance().RemovePointStateByNPC(id, 0);
    }
    AddNpcToEventDic(id, body);
    RemoveIdleGuest(id, true);
    return body;
  }
  if (!found) {
    if (m_AllGuestNpcDic.empty()) return nullptr;
    CharacterViewLogic* layer = NpcManagerLayer();
    for (const auto& [id, h] : m_CurGuestNcpDic) {
      CharacterBase* body = h.Get();
      NpcAiBase* ai = body ? body->GetNpcAi() : nullptr;
      // A guest on screen is passed over, because the move to the door below would be seen as a
      // jump.
      if (!ai || !layer || layer->IsPointInFrustum(body->GetModelRenderer())) continue;
      if (const ITownMapPathPoint* door = OutOfViewDoor(areaId)) {
        body->SetPosition(door->Point);
        ai->SetCurrentPointId(door->id);
      }
      body->StopMove();
      body->PlayWait(false);
      body->DestroyCharacterEquip();
      // The seat is freed before the guest forgets its id; afterwards nothing here would know
      // which seat to release. A value of -1 means no seat.
      if (ai->SeatPointId() >= 0) TownWayPointManager::Instance().SetSeatPointState(ai->SeatPointId(), 0);
      ai->SetSeatPointId(-1);
      // The area has to be changed before Idle is entered, so that the state starts out with the
      // new one.
      ai->ChangeRestaurantId(areaId);
      ai->ChangeState(NpcStateType::Idle);
      TownWayPointManager::Instance().RemovePointStateByNPC(id, 0);
      foundId = id;
      found = body;
      break;
    }
    if (!found) return nullptr;
  }
  AddNpcToEventDic(foundId, found);
  // Runs after the loops, because erasing from m_CurGuestNcpDic while iterating over it would
  // invalidate the loop.
  RemoveIdleGuest(foundId, true);
  return found;
}

// Hands a guest over to a sub-event. The order is cleared first, so no staff go on serving the
// guest, and the sub-event is set before the state change, so the entered state can read it.
void NpcManager::AddCharacterToEvent(CharacterBase* body, std::shared_ptr<CookieSenceSubEvent> subEvent) {
  ClearOrderByCharacter(body);
  NpcAiBase* ai = body ? body->GetNpcAi() : nullptr;
  if (!ai) return;
  ai->SetCurSubEvent(std::move(subEvent));
  const NpcStateType now = ai->FSM() ? ai->FSM()->StateType : NpcStateType::None;
  // A guest who is waiting for or placing an order enters the event directly. Otherwise the seat
  // decides: one with seat id -1 goes to ToSceneEvent, while one seated, such as an eating guest,
  // goes to ReadySceneEvent.
  if (now == NpcStateType::WaitOrder || now == NpcStateType::Ordering || now == NpcStateType::WaitFood)
    ai->ChangeState(NpcStateType::SceneEvent);
  else
    ai->ChangeState(ai->SeatPointId() < 0 ? NpcStateType::ToSceneEvent : NpcStateType::ReadySceneEvent);
}

// An order can be held in three places: by InformationManager, by a staff member working on it,
// and by the guest. All three are cleared, or staff would go on serving someone who has left for
// an event.
void NpcManager::ClearOrderByCharacter(CharacterBase* body) {
  NpcAiBase* ai = body ? body->GetNpcAi() : nullptr;
  if (!ai) return;
  InformationManager::Instance().RemoveOrderByCharacter(ai);
  const std::vector<int32_t> staff = m_CurServerShowList;
  for (int32_t id : staff) {
    const auto it = m_CurShowNcpDic.find(id);
    if (it == m_CurShowNcpDic.end()) continue;
    NpcAiBase* s = NpcManagerAiOf(it->second);
    if (!s || (s->ChaAiType != CharacterAiType::Waiter && s->ChaAiType != CharacterAiType::Chef &&
               s->ChaAiType != CharacterAiType::Receptionist))
      continue;
    // Compares the guest behind the order, so staff busy with other guests keep their work.
    if (s->CurOrderData() && s->CurOrderData()->FromCharacter.Get() == ai) {
      s->SetCurOrderData(nullptr);
      s->DestroyEquip();
      s->ChangeState(NpcStateType::IdleAbout);
    }
  }
  if (ai->CurOrderData()) ai->SetCurOrderData(nullptr);
}

void NpcManager::AddNpcToEventDic(int npcId, CharacterBase* body) {
  // An existing entry stays, so adding the same guest again does not replace its handle.
  if (!m_CurEventNpcDic.contains(npcId)) m_CurEventNpcDic.insert_or_assign(npcId, engine::Handle<CharacterBase>(body));
}

void NpcManager::RemoveNpcToEventDic(int npcId) { m_CurEventNpcDic.erase(npcId); }

void NpcManager::HideEventCharacterBubble() {
  for (const auto& [id, h] : m_CurEventNpcDic)
    if (CharacterBase* body = h.Get()) body->HideEventBubble();
}

void NpcManager::ResetEventCharacter() {
  for (const auto& [id, h] : m_CurEventNpcDic) {
    CharacterBase* body = h.Get();
    if (!body) continue;
    NpcAiBase* ai = body->GetNpcAi();
    // Guests in the middle of the event go back to waiting for their order, while those in another
    // state keep it. Both kinds return to the guest maps and can be chosen again; an entry whose
    // body is gone is simply dropped.
    if (ai && ai->FSM() && ai->FSM()->StateType == NpcStateType::SceneEvent) {
      body->HideEventBubble();
      ai->ChangeState(NpcStateType::WaitOrder);
    }
    if (!m_CurGuestNcpDic.contains(id)) m_CurGuestNcpDic.insert_or_assign(id, h);
    if (!m_AllGuestNpcDic.contains(id)) m_AllGuestNpcDic.insert_or_assign(id, h);
  }
  m_CurEventNpcDic.clear();
}

// Sends the event waiter to the place of a sub-event, ending whatever that NPC was doing. The new
// sub-event is not attached here: the waiter's CurSubEvent is emptied, and FinishEventByNpc sets
// it later.
void NpcManager::ShowNpcToPoint(CookieSenceSubEvent* subEvent) {
  if (!subEvent || !subEvent->SubEventVo || !subEvent->TownPoint) return;
  TownWayPointManager& graph = TownWayPointManager::Instance();
  const ITownMapPathPoint* point = subEvent->TownPoint;
  const int type = subEvent->SubEventVo->type;
  if (type == 1 || type == 2) {
    const NpcAiBase* guest = subEvent->character ? subEvent->character->GetNpcAi() : nullptr;
    // For a seated guest the waiter goes to the serving point found for that seat; if none is
    // found, the sub-event's own point stays.
    if (guest && guest->SeatPointId() >= 0) {
      const int send = graph.GetRecentlyPointByPointIdAndType(subEvent->AreaId, static_cast<int>(MapPointType::SendMealsPoint),
                                                              guest->SeatPointId());
      if (send >= 1)
        if (const ITownMapPathPoint* p = graph.GetTownMapPointById(send)) point = p;
    }
  }
  const INpcItem* row = NpcManagerRow(EventServerNpcId);
  if (!row) return;
  CharacterBase* body = nullptr;
  if (const auto it = m_CurShowNcpDic.find(EventServerNpcId); it != m_CurShowNcpDic.end()) body = it->second.Get();
  // A waiter already in the town is moved instead of created again, since ShowNpc would refuse an
  // id that is already shown.
  if (body) body->SetPosition(point->Point);
  else body = ShowNpc(EventServerNpcId, subEvent->AreaId, CharacterAiType::Waiter, point, true);
  FocusToNpc(EventServerNpcId, 1.2f, 0.5f, 0, {});
  NpcAiBase* ai = body ? body->GetNpcAi() : nullptr;
  if (!ai) return;
  // Releases the points held as staff (kind 1), as the walk they were reserved for ends here.
  graph.RemovePointStateByNPC(EventServerNpcId, 1);
  // The local shared pointer keeps the old sub-event alive through its Dispose. Its guest is sent
  // back to eating first, while the sub-event can still name that guest.
  if (const std::shared_ptr<CookieSenceSubEvent> old = ai->CurSubEvent()) {
    const int oldType = old->SubEventVo ? old->SubEventVo->type : 0;
    if (oldType == 1 || oldType == 2) {
      NpcAiBase* guest = old->character ? old->character->GetNpcAi() : nullptr;
      if (guest && guest->CurOrderData()) guest->ChangeState(NpcStateType::Eat);
    }
    old->Dispose();
  }
  ai->SetCurSubEvent(nullptr);
  body->StopMove();
  body->PlayWait(false);
  // Repeated after the walk is stopped; the point ids set next have to match where the body
  // stands.
  body->SetPosition(point->Point);
  ai->SetCurrentPointId(point->id);
  ai->SetTargetPointID(point->id);
  if (subEvent->AreaId != ai->CurRestaurantId()) ai->ChangeRestaurantId(subEvent->AreaId);
  // As when staff are removed, a guest's order returns to the queue and is then released, so that
  // others can take it and the waiter does not hold it as well.
  if (const auto order = ai->CurOrderData(); order && order->FromCharacter) {
    order->StateType = OrderStateType::HaveOrder;
    InformationManager::Instance().AddOrderToRestaurantDic(order->RestaurantId, order);
    ai->SetCurOrderData(nullptr);
  }
  ai->DestroyEquip();
  if (ai->FSM() && ai->FSM()->StateType == NpcStateType::SceneEvent && ai->CurPointInfo())
    ai->Rotating(ai->CurPointInfo()->RotationAngle, {});
  ai->ChangeState(NpcStateType::SceneEvent);
}

// Plays the closing animation of a sub-event on the event waiter. The recipe's dish is hung on the
// waiter and the plate on the dish, so removing the waiter's equipment is the one cleanup call
// made at the end.
void NpcManager::FinishEventByNpc(std::shared_ptr<CookieSenceSubEvent> subEvent, std::function<void()> endCall) {
  if (!subEvent) return;
  const auto it = m_CurShowNcpDic.find(EventServerNpcId);
  CharacterBase* body = it == m_CurShowNcpDic.end() ? nullptr : it->second.Get();
  NpcAiBase* ai = body ? body->GetNpcAi() : nullptr;
  if (!ai) return;
  ai->SetCurSubEvent(subEvent);
  if (const ICookBookVO* recipe = subEvent->cookbookVo; recipe && recipe->CharacterID > 0) {
    body->AddCharacterEquip(recipe->CharacterID);
    const std::string carry = GetFoodAnimNameByType(recipe->ID, body->ChaId, static_cast<int>(NpcActionType::Food_Put));
    CharacterBase* dish = body->CharacterEquip();
    if (!carry.empty() && dish) {
      dish->PlayWait(false);
      body->PlayEquipAction(carry, {}, 0, 0, true, engine::WrapMode::Once);
    }
    if (dish) {
      dish->AddCharacterEquip(PanziID);
      const std::string plate = GetFoodAnimNameByType(PanziFoodId, body->ChaId, static_cast<int>(NpcActionType::Food_Put));
      if (!plate.empty()) dish->PlayEquipAction(plate, {}, 0, 0, true, engine::WrapMode::Once);
    }
  }
  const INpcActionItem* action = subEvent->SubEventVo ? GetNpcActionItemByType(EventServerNpcId, subEvent->SubEventVo->action) : nullptr;
  if (!action) return;
  SetCharacterEquip(action, body);
  // The lambda holds a shared copy of the sub-event, which keeps it alive until the animation
  // ends. The waiter is back in IdleAbout before endCall runs, and the sub-event is disposed after
  // endCall, which can therefore still use it.
  ai->PlayAction(action->ActionRes, engine::Action::Owned(ai, "NpcManager.FinishEvent", [ai, subEvent, endCall] {
                   ai->SetCurOrderData(nullptr);
                   ai->DestroyEquip();
                   ai->ChangeState(NpcStateType::IdleAbout);
                   if (endCall) endCall();
                   subEvent->Dispose();
                   ai->SetCurSubEvent(nullptr);
                 }),
                 0, 0, true, engine::WrapMode::Once);
}

void NpcManager::ResetServerNpc(int npcId) {
  const auto it = m_CurShowNcpDic.find(npcId);
  NpcAiBase* ai = it == m_CurShowNcpDic.end() ? nullptr : NpcManagerAiOf(it->second);
  // A waiter with a sub-event attached is left alone, since a change of state would break into it.
  if (ai && !ai->CurSubEvent()) ai->ChangeState(NpcStateType::IdleAbout);
}

void NpcManager::SpecialGuestOrder(int characterId, int foodId) {
  CharacterViewLogic* layer = NpcManagerLayer();
  CharacterBase* body = layer ? layer->GetNpcCharacterById(characterId) : nullptr;
  NpcAiBase* ai = body ? body->GetNpcAi() : nullptr;
  if (!ai) return;
  Orv::LogHelper::Log("<color=#ff0000>特殊顾客手动点餐</color>");
  auto order = std::make_shared<RestaurantOrderData>();
  // The recipe id travels as the TransactionId. Guest and InformationManager share one order
  // object, so a change of its state is seen by both.
  order->TransactionId = foodId;
  order->RestaurantId = ai->CurRestaurantId();
  order->FromCharacter = ai;
  ai->SetCurOrderData(order);
  InformationManager::Instance().AddOrderToNewDic(order->RestaurantId, order);
}

// Turns a character walking in the story into a guest without creating a new body, so it goes on
// from where it stands. Both lookups are done before anything is changed; a failure leaves the
// character as it was.
void NpcManager::ChangeCharacterToNpc(int characterId, int) {
  CharacterViewLogic* layer = NpcManagerLayer();
  if (!layer) return;
  if (characterId == 2) characterId = 89;
  CharacterBase* body = layer->GetCharacterById(characterId, "", CharacterUseType::NONE);
  if (!body) {
    Orv::LogHelper::LogError("剧情角色转为模拟经营角色失败，没有找到剧情中的角色：" + std::to_string(characterId));
    return;
  }
  NpcModel* npcs = NpcManagerNpcs();
  const INpcItem* row = npcs ? npcs->GetNpcByCharacterId(characterId) : nullptr;
  if (!row) {
    Orv::LogHelper::LogError("剧情角色转为模拟经营角色失败，没有找到角色对应的NPC信息：" + std::to_string(characterId));
    return;
  }
  // The body changes from the story's dictionary to the NPC one under the same id, so that later
  // lookups and removals by character id find it as an NPC.
  layer->RemoveCharacterInChaDic(characterId);
  layer->AddCharacterToNpcDic(characterId, body);
  body->SetIsNPC(true);
  body->RemoveAI();
  body->RemoveNpcAI();
  body->gameObject().set_name("NPC(" + body->chaName + ")");
  body->AddNpcAI(CharacterAiType::Guest, nullptr);
  const int area = static_cast<int>(RestaurantID::Entertainment2);
  TownWayPointManager& graph = TownWayPointManager::Instance();
  if (NpcAiBase* ai = body->GetNpcAi()) {
    const ITownMapPathPoint* born = graph.GetPointByPointType(static_cast<int>(MapPointType::BornPoint));
    ai->Init(row, born ? born->id : 0, area);
    // The born point is just recorded. The first target is the walk point nearest to where the
    // body stands now, so it does not have to go back to the entrance.
    ai->SetTargetPointID(graph.GetNearestPointByPointType(area, static_cast<int>(MapPointType::WalkPoint), body->GetPosition()));
  }
  SceneNpcVO vo;
  vo.npcId = row->id;
  vo.mariskId = area;
  // Saves the placement: InitSceneNpc brings the guest in again from it, and InitNpcInfo then
  // keeps the id out of the random pools.
  npcs->AddNpcToScene(row->id, vo);
}

// ---- lookups and props

const INpcActionItem* NpcManager::GetNpcActionItemByType(int npcId, int actionType) {
  return StoryDataManager::GetInstance().GetINpcActionByNpcIdAndType(npcId, actionType);
}

std::string NpcManager::GetNpcAnimNameByType(int npcId, int actionType) {
  const INpcActionItem* row = GetNpcActionItemByType(npcId, actionType);
  return row ? row->ActionRes : std::string();
}

std::string NpcManager::GetFoodAnimNameByType(int foodId, int characterId, int actionType) {
  const IFoodActionItem* row = StoryDataManager::GetInstance().GetFoodActionByNpcIdAndType(foodId, characterId, actionType);
  return row ? row->ActionRes : std::string();
}

// The first prop has to be added before the second, because the second is hung on whatever the
// character holds by then. An item id of 0 or less means no prop, and an empty action leaves the
// prop without an animation.
void NpcManager::SetCharacterEquip(const INpcActionItem* row, CharacterBase* character) {
  if (!row || !character) return;
  if (row->ItemID1 > 0) {
    character->AddCharacterEquip(row->ItemID1);
    if (!row->Item1Action.empty()) {
      if (CharacterBase* prop = character->CharacterEquip()) prop->PlayWait(false);
      character->PlayEquipAction(row->Item1Action, {}, 10, 0, true, engine::WrapMode::Loop);
    }
  }
  if (row->ItemID2 > 0) {
    // The second prop is held by the first when there is one.
    CharacterBase* holder = character->CharacterEquip() ? character->CharacterEquip() : character;
    holder->AddCharacterEquip(row->ItemID2);
    if (!row->Item2Action.empty()) {
      if (CharacterBase* prop = holder->CharacterEquip()) prop->PlayWait(false);
      holder->PlayEquipAction(row->Item2Action, {}, 10, 0, true, engine::WrapMode::Loop);
    }
  }
}

void NpcManager::ClearCharacterEquip(CharacterBase* character) {
  if (character) character->DestroyCharacterEquip();
}

CharacterBase* NpcManager::CreateItemCharacter(int characterId, int areaId, int pointType, int nearPointId, int objectId) {
  TownWayPointManager& graph = TownWayPointManager::Instance();
  const int pointId = graph.GetRecentlyPointByPointIdAndType(areaId, pointType, nearPointId);
  // A search without a result gives -1, and no prop is created.
  if (pointId == -1) return nullptr;
  const ITownMapPathPoint* point = graph.GetTownMapPointById(pointId);
  CharacterViewLogic* layer = NpcManagerLayer();
  if (!point || !layer) return nullptr;
  CharacterBase* item = layer->CreateItemCharacter(characterId, point->Point, point->RotationAngle, objectId);
  if (!item) return nullptr;
  item->ResetRotation();
  // A prop gets no AI of either kind, so it stays where it was placed.
  item->RemoveAI();
  item->RemoveNpcAI();
  return item;
}

const IOrderDialog* NpcManager::GetRandomOrderDialog() {
  auto& rows = StoryDataManager::GetInstance().NpcOrderDialogMap.list;
  if (rows.empty()) return nullptr;
  return &rows[static_cast<size_t>(RandomIndex(static_cast<int32_t>(rows.size())))];
}

// ---- debug and uncalled operations

void NpcManager::AddAllFood() {
  TownWayPointManager& graph = TownWayPointManager::Instance();
  const std::vector<int> areas = TownMapCtrl::GetCurTownMapID() == 1 ? std::vector<int>{101, 103} : std::vector<int>{202};
  std::vector<int32_t> foods, seats;
  for (int area : areas) {
    if (const auto* f = graph.GetAllPointByType(area, static_cast<int>(MapPointType::FoodPoint))) foods.insert(foods.end(), f->begin(), f->end());
    if (const auto* s = graph.GetAllPointByType(area, static_cast<int>(MapPointType::SeatPoint))) seats.insert(seats.end(), s->begin(), s->end());
  }
  CharacterViewLogic* layer = NpcManagerLayer();
  const ICookBookVO* recipe = StaticDataManager::GetInstance().GetICookBookVOByCookBookId(1);
  for (size_t i = 0; i < foods.size() && layer; ++i) {
    const ITownMapPathPoint* p = graph.GetTownMapPointById(foods[i]);
    if (!p || !recipe || recipe->CharacterID <= 0) continue;
    // Adding the loop index keeps the ids of one batch apart although the time stamp may be the
    // same for all of them.
    const int objectId = static_cast<int>(Orv::TimeManager::getTimeStamp() + 1 + static_cast<int64_t>(i));
    if (CharacterBase* dish = layer->CreateItemCharacter(recipe->CharacterID, p->Point, p->RotationAngle, objectId)) {
      if (dish->ChaData()) dish->SetWaitAni(dish->ChaData()->waitAniName);
      dish->PlayWait(false);
      dish->AddCharacterEquip(PanziID);
      dish->PlayEquipAction("pm_baipanzi_daiji", {}, 0, 0, true, engine::WrapMode::Loop);
    }
  }
  size_t seat = 0;
  for (const INpcItem& row : StoryDataManager::GetInstance().NpcMap.list) {
    if (row.occupationType != static_cast<int>(CharacterAiType::Guest)) continue;
    if (seat >= seats.size()) break;
    // The index moves on for each guest row tried, even when that guest cannot be shown; its seat
    // is then left empty.
    const ITownMapPathPoint* p = graph.GetTownMapPointById(seats[seat++]);
    if (!p) continue;
    CharacterBase* body = ShowNpc(row.id, 101, CharacterAiType::Guest, nullptr, true);
    NpcAiBase* ai = body ? body->GetNpcAi() : nullptr;
    if (!ai) continue;
    // Marks the seat as taken (GetIdleCharacter frees one with 0) before the guest is set on it.
    graph.SetSeatPointState(p->id, 1);
    body->StopMove();
    body->PlayWait(false);
    body->SetPosition(p->Point);
    ai->SetSeatPointId(p->id);
    ai->SetCurrentPointId(p->id);
    ai->SetTargetPointID(p->id);
    ai->ChangeState(NpcStateType::WaitOrder);
    graph.RemovePointStateByNPC(row.id, 0);
  }
}

// With "101,5|103,8", area 103 gives 8 and an area not listed gives 0. Pairs without exactly two
// parts are skipped, and the first match wins.
int NpcManager::GetProsperityAwardById(int areaId) const {
  const std::string text = StaticDataManager::GetInstance().getConfigConstant("ServerReward", "");
  for (const std::string& pair : engine::Strings::Split(text, '|')) {
    const auto parts = engine::Strings::Split(pair, ',');
    if (parts.size() != 2) continue;
    int32_t area = 0, value = 0;
    engine::Strings::TryParse(parts[0], area);
    engine::Strings::TryParse(parts[1], value);
    if (area == areaId) return value;
  }
  return 0;
}

void NpcManager::AddOfflineReward() {
  // Nothing calls it, so OffineProsperity stays 0 and the offline-income pop-up never opens.
  const auto parts = engine::Strings::Split(StaticDataManager::GetInstance().getConfigConstant("OfflineReward", "4;5"), ';');
  int32_t maxHours = 4, perHour = 5;
  if (parts.size() == 2) {
    engine::Strings::TryParse(parts[0], maxHours);
    engine::Strings::TryParse(parts[1], perHour);
  }
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  if (!user) return;
  const int64_t now = Orv::TimeManager::getTimeStamp();
  // With the defaults of 4 hours and 5 per hour, 9000 seconds away make 2 full hours and 10
  // points, while ten hours are capped at 4 and give 20. A clock set back gives a negative span,
  // which becomes 0.
  const int64_t hours = std::min<int64_t>(maxHours, std::max<int64_t>(0, (now - user->userDataVo.lastOnlineTime) / 3600));
  OffineProsperity = hours * perHour;
  // Moved to now and saved, so the same absence is not counted a second time.
  user->userDataVo.lastOnlineTime = now;
  user->SaveUserData();
}

// ---- random draws

int32_t NpcManager::GetRandomSeed() { return engine::Random::CryptoSeed(); }

// Draws from a range a hundred times as wide and maps each block of 100 to one index: with max 3,
// a draw of 250 lies between 200 and 300 and gives 2. A draw that fits no block gives 0, and so
// does a max of 0, so callers have to check for an empty list before they index with the result.
int32_t NpcManager::RandomIndex(int32_t max) {
  const int32_t v = engine::Random::Range(1, max * 100);
  for (int32_t i = 0; i < max; ++i)
    if (100 * i <= v && v < 100 * (i + 1)) return i;
  return 0;
}

int32_t NpcManager::RandomIntervalScale(int32_t start, int32_t end) { return engine::Random::Range(start, end); }
