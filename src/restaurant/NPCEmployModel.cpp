/*
 * Keeps the saved state of the staff slots next to lists built from the static tables, and answers
 * the hiring screens and red points from both. InitModel loads the record first, then groups the
 * slot rows by town and area, flattens them per town and collects the locked ones, since each step
 * reads the result of the one before. Changes to slots and activity marks go through the record
 * and are then saved and uploaded. The red point for a better worker also reads OccMaxBuffDic,
 * which UpdateOccMaxBuffTimeDic has to fill beforehand.
 */
#include "restaurant/NPCEmployModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "home/RedPointConditionType.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcModel.h"
#include "restaurant/employ/NpcEmployNewShopViewLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotViewLogic.h"
#include "server/ServerManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownModel.h"
#include "ui/ViewManager.h"

namespace {
// Null for an id the NPC table lacks; callers test the result before using it.
const INpcItem* EmployNpcRow(int npcId) { return StoryDataManager::GetInstance().NpcMap.GetItem(npcId); }

void RaiseStaffRedPoint() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT,
                                              static_cast<int>(RedPointConditionType::Condition_HasNewNpcSlot));
}
}  // namespace

std::string UserNPCEmployVO::ToJson() const {
  nlohmann::ordered_json slots = nlohmann::ordered_json::object();
  // JSON object keys must be text, so slot 3 is written under "3" and FromJson turns it back into
  // a number.
  for (const auto& [id, st] : NpcSlotStatusVODic)
    slots[std::to_string(id)] = {{"unlock", st.unlock}, {"see", st.see}, {"npcID", st.npcID}};
  nlohmann::ordered_json activity = nlohmann::ordered_json::object();
  for (const auto& [key, id] : ActivityNpcUnlockDic) activity[key] = id;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  doc["NpcSlotStatusVODic"] = std::move(slots);
  doc["ActivityNpcUnlockDic"] = std::move(activity);
  return doc.dump();
}

bool UserNPCEmployVO::FromJson(const std::string& text, const std::string& where) {
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // test catches.
  const auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Debug::LogWarning("NPCEmployModel: the " + where + " \"USER_NPC_EMPLOY_KEY\" does not parse, ignored: " + text);
    return false;
  }
  // Entries are gathered in a separate record that replaces this one only at the end, so a
  // rejected text leaves the current state untouched.
  UserNPCEmployVO out;
  if (auto it = doc.find("NpcSlotStatusVODic"); it != doc.end() && it->is_object()) {
    for (const auto& [key, value] : it->items()) {
      int32_t id = 0;
      if (!engine::Strings::TryParse(key, id) || !value.is_object()) {
        engine::Debug::LogWarning("NPCEmployModel: skipped the slot state \"" + key + "\" of the " + where + " record: " +
                                  value.dump());
        continue;
      }
      // Starts from the defaults, so a field that is absent or of the wrong type leaves the slot
      // locked, unseen or vacant (-1) without losing the other fields.
      NpcEmploySlotStateVO st;
      if (auto u = value.find("unlock"); u != value.end() && u->is_boolean()) st.unlock = u->get<bool>();
      if (auto s = value.find("see"); s != value.end() && s->is_boolean()) st.see = s->get<bool>();
      if (auto n = value.find("npcID"); n != value.end() && n->is_number_integer()) st.npcID = n->get<int32_t>();
      out.NpcSlotStatusVODic.insert_or_assign(id, st);
    }
  }
  if (auto it = doc.find("ActivityNpcUnlockDic"); it != doc.end() && it->is_object()) {
    for (const auto& [key, value] : it->items()) {
      if (!value.is_number_integer()) {
        engine::Debug::LogWarning("NPCEmployModel: skipped the announced NPC \"" + key + "\" of the " + where + " record");
        continue;
      }
      out.ActivityNpcUnlockDic.insert_or_assign(key, value.get<int32_t>());
    }
  }
  *this = std::move(out);
  return true;
}

void NPCEmployModel::InitModel() {
  Orv::CallTrace::Record("NPCEmployModel.InitModel");
  userNPCEmployVO = {};
  if (auto text = GetItem(userNPCEmployKey); text && !text->empty()) {
    UserNPCEmployVO stored;
    if (stored.FromJson(*text, "stored")) userNPCEmployVO = std::move(stored);
  }
  // Must be set before the steps below: SaveUserData and UploadUserDataServer do nothing while it
  // is false, and both the cleanup and the task check may save.
  isInit = true;
  // The table lists are built only while empty, because their builders append and a second
  // InitModel would double every row. The locked list depends on the freshly loaded record, so it
  // is rebuilt each time.
  if (_RestrantEmploySlotDic.empty()) _UpdateRetrantEmploySlotDic();
  DropUnknownSlotStates();
  if (_npcEmployNpcSlotList.empty()) _OrderEmployNpcSlot();
  _UpdateUnlockNpcSlot();
  // Catches up on tasks finished earlier; false keeps the hiring screen from opening during
  // loading.
  JudgeUnlockNpcSlot_Task(false);
  if (_AllOccupationNpcShopVODic.empty() && ShopNpcIDList.empty()) _UpdateNpcShopList();
}

void NPCEmployModel::_UpdateRetrantEmploySlotDic() {
  auto& slots = StaticDataManager::GetInstance().NPCEmploySlotList;
  // Keeps pointers into the table's own list, so that list must neither move nor shrink while this
  // model is used. The nested maps sort by town, then by area; rows of one area stay in table
  // order.
  for (const INPCEmploySlotVO& row : slots.list) _RestrantEmploySlotDic[row.MapID][row.RangeID].push_back(&row);
}

void NPCEmployModel::DropUnknownSlotStates() {
  auto& slots = StaticDataManager::GetInstance().NPCEmploySlotList;
  // Ids are collected first and erased afterwards, so the dictionary is not changed while it is
  // being walked.
  std::vector<int32_t> unknown;
  for (const auto& [id, st] : userNPCEmployVO.NpcSlotStatusVODic)
    if (!slots.GetItem(id)) unknown.push_back(id);
  for (int32_t id : unknown) {
    engine::Debug::LogWarning("NPCEmployModel: dropped the state of slot " + std::to_string(id) +
                              ", which the \"NpcSlot\" table lacks");
    userNPCEmployVO.NpcSlotStatusVODic.erase(id);
  }
  if (!unknown.empty()) SaveUserData();
}

void NPCEmployModel::_OrderEmployNpcSlot() {
  for (const auto& [town, areas] : _RestrantEmploySlotDic) {
    // The outer index is a position, not a town id: towns 1 and 3 land at indexes 0 and 1. Read
    // the town from a row's MapID.
    auto& list = _npcEmployNpcSlotList.emplace_back();
    for (const auto& [area, rows] : areas) list.insert(list.end(), rows.begin(), rows.end());
  }
}

void NPCEmployModel::_UpdateUnlockNpcSlot() {
  // The result is a snapshot: SetNpcSlotUnlock does not remove a slot from it, which is why the
  // task check tests each slot again.
  _lockNpcSlotList.clear();
  for (const auto& town : _npcEmployNpcSlotList)
    for (const INPCEmploySlotVO* row : town)
      if (!isNpcSlotUnlock(row->Id)) _lockNpcSlotList.push_back(row);
}

void NPCEmployModel::_UpdateNpcShopList() {
  for (const INPCEmployShopVO& row : StaticDataManager::GetInstance().NPCEmployShopList.list) {
    if (const INpcItem* npc = EmployNpcRow(row.NpcID); npc && row.IsShow == INPCEmployShopVO::ShowInShop)
      _AllOccupationNpcShopVODic[npc->occupationType].push_back(row);
    // Runs for hidden rows too. An offer with IsShow 0 is in no occupation's list, yet its NPC
    // counts as a shop NPC in isTaskUnlock.
    ShopNpcIDList.push_back(row.NpcID);
  }
}

void NPCEmployModel::SyncServerUserData() {
  auto text = ServerManager::Instance().GetServerItem(userNPCEmployKey);
  if (!text || text->empty()) return;
  UserNPCEmployVO server;
  if (!server.FromJson(*text, "server's")) return;
  // A valid but empty server record is ignored; otherwise the server's copy replaces the local one
  // whole, with no merging of single slots.
  if (server.NpcSlotStatusVODic.empty() && server.ActivityNpcUnlockDic.empty()) return;
  userNPCEmployVO = std::move(server);
}

void NPCEmployModel::SaveUserData() {
  // Before InitModel has loaded the record, writing would put an empty one over the player's
  // stored data.
  if (isInit) SaveItem(userNPCEmployKey, userNPCEmployVO.ToJson());
}

void NPCEmployModel::UploadUserDataServer() {
  if (isInit) ServerManager::Instance().SaveServerItem(userNPCEmployKey, userNPCEmployVO.ToJson());
}

void NPCEmployModel::SetNpcSlotUnlock(int slotId, bool see, int npcId) {
  // Creates a default state for a slot without one. SetNpcSlotUnlock(7, false, -1) on a new slot
  // thus gives unlocked, unseen and npcID -1, meaning vacant.
  NpcEmploySlotStateVO& st = userNPCEmployVO.NpcSlotStatusVODic[slotId];
  st.unlock = true;
  st.see = see;
  // Zero or a negative id keeps whoever already works there, so this call cannot empty a slot.
  if (npcId > 0) st.npcID = npcId;
  SaveUserData();
  UploadUserDataServer();
}

NpcEmploySlotStateVO NPCEmployModel::GetOneNpcSlotStateVO(int slotId) const {
  const NpcEmploySlotStateVO* st = userNPCEmployVO.NpcSlotStatusVODic.get(slotId);
  // An unrecorded slot reads the same as a locked, unseen, vacant one.
  return st ? *st : NpcEmploySlotStateVO{};
}

bool NPCEmployModel::isNpcSlotUnlock(int slotId) const {
  const NpcEmploySlotStateVO* st = userNPCEmployVO.NpcSlotStatusVODic.get(slotId);
  return st && st->unlock;
}

void NPCEmployModel::JudgeUnlockNpcSlot_Task(bool show) {
  Orv::CallTrace::Record(std::string("NPCEmployModel.JudgeUnlockNpcSlot_Task(") + (show ? "True" : "False") + ")");
  ObjectManager& models = ObjectManager::GetInstance();
  const TownModel* town = models.townModel.get();
  const TownTaskModel* tasks = models.townTaskModel.get();
  bool any = false;
  for (const INPCEmploySlotVO* row : _lockNpcSlotList) {
    if (row->ConditionType != INPCEmploySlotVO::IsUnlockType_Task) continue;
    // Without a town model only town 1 counts as open. The second test skips slots unlocked since
    // the locked list was built.
    if (!(town ? town->IsUnlock_Map(row->MapID) : row->MapID == 1) || isNpcSlotUnlock(row->Id)) continue;
    // A missing task model unlocks nothing.
    if (!tasks || !tasks->IsTaskCompleteById(row->Param)) continue;
    // The state is stored before the red point event goes out, so a listener that asks about this
    // slot finds it unlocked.
    SetNpcSlotUnlock(row->Id, false, -1);
    RaiseStaffRedPoint();
    any = true;
  }
  // Placed after the loop so that several slots unlocked together ask for the screen once.
  if (any && show) ShowNpcEmployNpcSlotView(false);
}

void NPCEmployModel::ShowNpcEmployNpcSlotView(bool isClickOpen) {
  if (!ConditionCtrl::GetConditionById(21)) return;
  if (Orv::ViewManager::Exists() && Orv::ViewManager::Instance().GetOpenViewIdx() != 0) return;
  // Recorded only after both checks above have passed, so refused requests leave no entry.
  slotViewOpens.push_back(isClickOpen);
  auto data = std::make_shared<NpcEmployNpcSlotViewLogicData>();
  data->isClickOpen = isClickOpen;
  Orv::ViewManager::Instance().ShowView<NpcEmployNpcSlotViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void NPCEmployModel::ShowNpcEmployShopView(int occupation, int slotId) {
  auto data = std::make_shared<NpcEmployNewShopViewData>();
  data->npcShopVOList = GetOccupationNpcList(occupation);
  data->npcSlotID = slotId;
  Orv::ViewManager::Instance().ShowView<NpcEmployNewShopViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void NPCEmployModel::InsertUnlockNpc(int occupation, std::vector<INPCEmployShopVO>& list) const {
  const NpcModel* npcs = ObjectManager::GetInstance().npcModel.get();
  if (!npcs) return;
  for (int32_t id : npcs->UnlockNpcList)
    if (const INpcItem* row = EmployNpcRow(id); row && row->occupationType == occupation) {
      // Only the NPC id and the zero count are set; ID and ConsumeType keep their defaults and do
      // not point at a shop row. Identify such an offer by NpcID.
      INPCEmployShopVO free;
      free.NpcID = id;
      free.ConsumeNum = 0;
      list.push_back(free);
    }
}

std::vector<INPCEmployShopVO> NPCEmployModel::GetOccupationNpcList(int occupation) const {
  const NpcModel* npcs = ObjectManager::GetInstance().npcModel.get();
  std::vector<INPCEmployShopVO> all;
  // Owned NPCs go in first because the duplicate test below keeps the first row per NPC. If NPC 12
  // is owned and also sold for 100, the free row stays and the priced one is dropped.
  InsertUnlockNpc(occupation, all);
  if (auto it = _AllOccupationNpcShopVODic.find(occupation); it != _AllOccupationNpcShopVODic.end())
    all.insert(all.end(), it->second.begin(), it->second.end());
  std::vector<int32_t> working;
  // Takes the NPC of every recorded slot, in any town and whether or not the slot is unlocked, so
  // nobody can be offered for a second post.
  for (const auto& [id, st] : userNPCEmployVO.NpcSlotStatusVODic) working.push_back(st.npcID);
  std::vector<INPCEmployShopVO> kept;
  for (const INPCEmployShopVO& row : all) {
    if (std::find(working.begin(), working.end(), row.NpcID) != working.end()) continue;
    if (std::any_of(kept.begin(), kept.end(), [&](const INPCEmployShopVO& k) { return k.NpcID == row.NpcID; })) continue;
    if (row.isTaskUnlock()) kept.push_back(row);
  }
  // Fewer than two offers need no sorting. Otherwise two passes put owned NPCs ahead of the rest
  // and keep the sequence within each group.
  if (kept.size() < 2 || !npcs) return kept;
  std::vector<INPCEmployShopVO> out;
  for (const auto& row : kept)
    if (npcs->IsUnlock(row.NpcID)) out.push_back(row);
  for (const auto& row : kept)
    if (!npcs->IsUnlock(row.NpcID)) out.push_back(row);
  return out;
}

std::pair<int, int> NPCEmployModel::getLastNewNpcSlotID(bool saveSee) {
  // Town 1 with slot -1 is the answer when nothing is new.
  std::pair<int, int> out{1, -1};
  bool changed = false;
  for (const auto& town : _npcEmployNpcSlotList)
    for (const INPCEmploySlotVO* row : town) {
      NpcEmploySlotStateVO* st = userNPCEmployVO.NpcSlotStatusVODic.get(row->Id);
      if (!st || !st->unlock || st->see) continue;
      // Later matches overwrite earlier ones, so the last new slot in town and area order wins.
      // With saveSee all new slots are marked, not just the returned one: if 3 and then 5 are new,
      // 5 is returned and both become seen.
      out = {row->MapID, row->Id};
      if (saveSee) {
        st->see = true;
        changed = true;
      }
    }
  // One save after the loop covers every mark.
  if (changed) {
    SaveUserData();
    UploadUserDataServer();
  }
  return out;
}

std::pair<int, int> NPCEmployModel::getLastUnlockNpcSlotID() const {
  // Falls back to town 1, slot 1 when no slot is unlocked, so the result alone does not prove that
  // slot open.
  std::pair<int, int> out{1, 1};
  for (const auto& town : _npcEmployNpcSlotList)
    for (const INPCEmploySlotVO* row : town)
      if (isNpcSlotUnlock(row->Id)) out = {row->MapID, row->Id};
  return out;
}

std::string NPCEmployModel::getUnlockNoNpcIDString() const {
  std::string out;
  for (const auto& [id, st] : userNPCEmployVO.NpcSlotStatusVODic) {
    // Only a negative npcID is vacant; 0 is not listed. Vacant slots 3 and 5 give "3;5", in the
    // record's order.
    if (!st.unlock || st.npcID >= 0) continue;
    if (!out.empty()) out += ";";
    out += std::to_string(id);
  }
  return out;
}

bool NPCEmployModel::hasNewNpcSlot() const {
  // Tests vacancy, not the see flag: the answer stays true after the player has looked, until each
  // unlocked slot has a worker.
  for (const auto& [id, st] : userNPCEmployVO.NpcSlotStatusVODic)
    if (st.unlock && st.npcID < 0) return true;
  return false;
}

int NPCEmployModel::SceneEventNpcBuffTime(int town, int area) const {
  auto t = _RestrantEmploySlotDic.find(town);
  if (t == _RestrantEmploySlotDic.end()) return 0;
  auto a = t->second.find(area);
  if (a == t->second.end()) return 0;
  int sum = 0;
  for (const INPCEmploySlotVO* row : a->second) {
    const NpcEmploySlotStateVO* st = userNPCEmployVO.NpcSlotStatusVODic.get(row->Id);
    // Vacant slots add nothing. Workers with buffTime 10 and 5 beside a vacant slot give 15; an
    // unknown town or area gives 0.
    if (!st || st->npcID <= 0) continue;
    if (const INpcItem* npc = EmployNpcRow(st->npcID)) sum += npc->buffTime;
  }
  return sum;
}

std::string NPCEmployModel::GetRedPointKey_Activity(int occupation, int npcId) {
  // Occupation 2 and NPC 15 give "occ2_id15". These keys are saved in the record, so a changed
  // format would no longer match marks already stored.
  return "occ" + std::to_string(occupation) + "_id" + std::to_string(npcId);
}

void NPCEmployModel::AddRedPointNpc_Activity(int occupation, int npcId) {
  const std::string key = GetRedPointKey_Activity(occupation, npcId);
  // An NPC already marked returns here, which spares a needless save and upload.
  if (userNPCEmployVO.ActivityNpcUnlockDic.contains(key)) return;
  userNPCEmployVO.ActivityNpcUnlockDic.insert_or_assign(key, npcId);
  SaveUserData();
  UploadUserDataServer();
}

void NPCEmployModel::RemoveRedPointNpc_Activity(int occupation, int npcId) {
  // Nothing is written when no such mark existed.
  if (!userNPCEmployVO.ActivityNpcUnlockDic.erase(GetRedPointKey_Activity(occupation, npcId))) return;
  SaveUserData();
  UploadUserDataServer();
}

bool NPCEmployModel::HasRedPoint_Activity_newNpcOfOcc(int occupation) const {
  const std::string part = "occ" + std::to_string(occupation);
  for (const auto& [key, id] : userNPCEmployVO.ActivityNpcUnlockDic)
    if (key.find(part) != std::string::npos) return true;
  return false;
}

bool NPCEmployModel::HasRedPoint_Activity_newNpcOfNpc(int occupation, int npcId) const {
  return userNPCEmployVO.ActivityNpcUnlockDic.contains(GetRedPointKey_Activity(occupation, npcId));
}

bool NPCEmployModel::NpcSlotRedPoint_Single(const INPCEmploySlotVO& slot) const {
  if (!isNpcSlotUnlock(slot.Id)) return false;
  const NpcEmploySlotStateVO st = GetOneNpcSlotStateVO(slot.Id);
  // An unlocked slot shows the point when vacant, or when an idle NPC of its occupation has a
  // strictly larger buffTime: a worker at 10 against a best of 15 shows it, 15 against 15 does
  // not. An npcID of 0 never does.
  if (st.npcID < 0) return true;
  if (st.npcID == 0) return false;
  auto best = OccMaxBuffDic.find(slot.Occupation);
  const INpcItem* npc = EmployNpcRow(st.npcID);
  return best != OccMaxBuffDic.end() && npc && npc->buffTime < best->second;
}

bool NPCEmployModel::NpcSlotRedPoint_All() const {
  for (const auto& town : _npcEmployNpcSlotList)
    for (const INPCEmploySlotVO* row : town)
      if (NpcSlotRedPoint_Single(*row)) return true;
  return false;
}

void NPCEmployModel::UpdateOccMaxBuffTimeDic() {
  std::vector<int32_t> working;
  // Staff in unlocked slots are left out, so the best value stands for somebody who is free to
  // take over.
  for (const auto& [id, st] : userNPCEmployVO.NpcSlotStatusVODic)
    if (st.unlock && st.npcID > 0) working.push_back(st.npcID);
  // Cleared before the model check, so with no NPC model the map ends empty instead of keeping old
  // values.
  OccMaxBuffDic.clear();
  const NpcModel* npcs = ObjectManager::GetInstance().npcModel.get();
  if (!npcs) return;
  for (int32_t id : npcs->UnlockNpcList) {
    if (std::find(working.begin(), working.end(), id) != working.end()) continue;
    const INpcItem* npc = EmployNpcRow(id);
    if (!npc) continue;
    // A new occupation starts at 0, so the stored best is never below 0.
    int32_t& best = OccMaxBuffDic[npc->occupationType];
    best = std::max(best, npc->buffTime);
  }
}

void NPCEmployModel::SetDefaultSlotData(bool dealNpcModel) {
  (void)dealNpcModel;
  // A worker already in slot 4 ends the call. The first run puts NPC 1 there, so running it again
  // changes nothing.
  if (GetOneNpcSlotStateVO(4).npcID > 0) return;
  for (auto& [id, st] : userNPCEmployVO.NpcSlotStatusVODic)
    if (st.npcID == 1) {
      st.unlock = true;
      st.see = true;
      break;
    }
  // Saves and uploads the whole record, which also covers the flags set in the loop above.
  SetNpcSlotUnlock(4, true, 1);
}

void NPCEmployModel::ClearNpcEmployData() {
  userNPCEmployVO = {};
  // The emptied record is uploaded too; SyncServerUserData ignores an empty server copy, so a
  // later sync does not bring the old staff back.
  SaveUserData();
  UploadUserDataServer();
  RaiseStaffRedPoint();
}
