/*
 * Keeps the unlock list, the reward records and the scene entries in memory and writes them back
 * under their keys. Loading takes the stored list, drops ids the table lacks and then lets the
 * unlock rules add to it, so the rules extend the list and take nothing away. A new unlock goes
 * through one method that saves locally and to the server, whether a rule or a caller asks for it.
 * The server rebuild takes the same path with the server's text and last task. The learned recipes
 * and today's tasks have to be in place before loading, because the rules read them at that
 * moment.
 */
#include "restaurant/NpcModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/LogHelper.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "player/GameDataModel.h"
#include "player/UserDataModel.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/INpcItem.h"
#include "server/ServerManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"

namespace {
// The story that the type 1 rule compares with; a task without a row counts as story 0.
int NpcModelStoryOfTask(int taskId) {
  const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(taskId);
  return row ? row->StoryID : 0;
}
}  // namespace

void NpcModel::InitModel() {
  Orv::CallTrace::Record("NpcModel.InitModel");
  InitUnlockNpc();
  InitNpcVO();
}

// Parses without exceptions, so broken text comes back as a discarded value. A missing or wrongly
// typed "target" gives nullopt and the caller keeps its list, while an empty array is a valid list
// that replaces it. For example {"target":[3,"x",3,5]} gives 3 and 5 in that order, with a warning
// for "x".
std::optional<std::vector<int32_t>> NpcModel::ParseUnlockList(const std::string& text, const std::string& where) {
  const auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("target") || !doc["target"].is_array()) {
    engine::Debug::LogWarning("NpcModel: the " + where + " \"NPC_UNLOCK_LIST\" is no {\"target\":[ids]}, ignored: " + text);
    return std::nullopt;
  }
  std::vector<int32_t> out;
  for (const auto& v : doc["target"]) {
    if (!v.is_number_integer()) {
      engine::Debug::LogWarning("NpcModel: skipped the entry " + v.dump() + " of the " + where + " \"NPC_UNLOCK_LIST\"");
      continue;
    }
    const int32_t id = v.get<int32_t>();
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  }
  return out;
}

std::string NpcModel::UnlockListJson() const { return ListToJson(UnlockNpcList); }

int NpcModel::MainStageReached() {
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  return progress ? progress->GetStageId(GameCSVType::MainLine) : 0;
}

// Filters the list in memory and keeps its order; the saved text changes with the next save.
void NpcModel::DropIdsWithoutRow(const char* where) {
  auto& npcs = StoryDataManager::GetInstance().NpcMap;
  std::vector<int32_t> kept;
  for (int32_t id : UnlockNpcList) {
    if (npcs.GetItem(id)) kept.push_back(id);
    else
      engine::Debug::LogWarning("NpcModel: NPC " + std::to_string(id) + " of the " + where +
                                " unlock list has no \"NpcList\" row; dropped");
  }
  UnlockNpcList = std::move(kept);
}

void NpcModel::UnlockByRules(int storyReached, const std::unordered_set<int32_t>& learned, int stageReached) {
  for (const INpcItem& row : StoryDataManager::GetInstance().NpcMap.list) {
    if (IsUnlock(row.id)) continue;
    bool met = false;
    // Types 1 and 4 are thresholds, type 2 is an exact match. With story 12 reached, a type 1 row
    // with unlockID 10 is met and one with 13 is not, while a type 2 row needs its own recipe id
    // in the set.
    switch (row.unlockType) {
      case 1: met = storyReached >= row.unlockID; break;
      case 2: met = learned.count(row.unlockID) != 0; break;
      case 4: met = stageReached >= row.unlockID; break;
      default: break;
    }
    // UnlockNpc saves both copies at once, so a load that newly meets three rows writes the list
    // three times.
    if (met) UnlockNpc(row.id);
  }
}

void NpcModel::InitUnlockNpc() {
  UnlockNpcList.clear();
  if (auto text = GetItem(NPC_UNLOCK_LIST); text && !text->empty()) {
    if (auto ids = ParseUnlockList(*text, "stored")) UnlockNpcList = std::move(*ids);
    Orv::LogHelper::Log("UnlockNpcList-vostr:" + UnlockListJson());
  }
  DropIdsWithoutRow("stored");
  std::unordered_set<int32_t> learned;
  for (const CookBookVO* vo : CookBookManager::Instance().currentLearnedList)
    if (vo) learned.insert(vo->CookBookId);
  int story = 0;
  if (TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get()) {
    // Picks the highest task id of today's list, whatever its position; with none above 0 the
    // story stays 0.
    int best = 0;
    for (const TownTaskVO* t : tasks->GetToDayReceiveTaskList())
      if (t && t->TaskID > best) best = t->TaskID;
    if (best > 0) story = NpcModelStoryOfTask(best);
  }
  UnlockByRules(story, learned, MainStageReached());
  Orv::LogHelper::Log(UnlockListJson());
}

void NpcModel::InitNpcVO() {
  _npcVOdic.clear();
  _CharacterIdDic.clear();
  for (const INpcItem& row : StoryDataManager::GetInstance().NpcMap.list) {
    NpcVO vo;
    const std::string key = NPC_CHA_KEY_PRE + std::to_string(row.id);
    if (auto text = GetItem(key); text && !text->empty() && !vo.FromJsonOverwrite(*text))
      engine::Debug::LogWarning("NpcModel: the stored \"" + key + "\" does not parse; the NPC starts with an empty record");
    _npcVOdic[row.id] = vo;
    // If two rows share a CharacterID, the later row takes the entry.
    _CharacterIdDic[row.CharacterID] = row.id;
  }
  // Cleared before reading, so missing or unreadable text leaves no entries from an earlier load.
  sceneNpcDic.clear();
  if (auto text = GetItem(SCENE_NPC_INFO); text && !text->empty())
    if (auto saved = DicFromJson<int32_t, SceneNpcVO>(*text)) sceneNpcDic = std::move(*saved);
}

// The early return keeps the ids unique and spares a save and a server write for an NPC that is
// already unlocked.
void NpcModel::UnlockNpc(int npcId) {
  if (IsUnlock(npcId)) return;
  UnlockNpcList.push_back(npcId);
  SaveUnlockList();
  SaveUnlockListToServer();
}

// Applies the level rule alone, with the same comparison as type 4 in UnlockByRules, so it needs
// no story or recipe data.
void NpcModel::UnlockNpcByStage() {
  const int stage = MainStageReached();
  for (const INpcItem& row : StoryDataManager::GetInstance().NpcMap.list)
    if (!IsUnlock(row.id) && row.unlockType == 4 && row.unlockID <= stage) UnlockNpc(row.id);
}

bool NpcModel::IsUnlock(int npcId) const {
  return std::find(UnlockNpcList.begin(), UnlockNpcList.end(), npcId) != UnlockNpcList.end();
}

// Returns a copy, and an empty record for an unknown id; a changed record has to go back through
// SaveNpcVoById.
NpcVO NpcModel::GetNpcVoById(int npcId) const {
  auto it = _npcVOdic.find(npcId);
  return it == _npcVOdic.end() ? NpcVO{} : it->second;
}

// Goes from character id to NPC id to row, and gives null when the character belongs to no NPC.
const INpcItem* NpcModel::GetNpcByCharacterId(int characterId) const {
  auto it = _CharacterIdDic.find(characterId);
  return it == _CharacterIdDic.end() ? nullptr : StoryDataManager::GetInstance().NpcMap.GetItem(it->second);
}

// Replaces an earlier entry of the same NPC, then writes the whole dictionary, since it is stored
// as one text under one key.
void NpcModel::AddNpcToScene(int npcId, const SceneNpcVO& vo) {
  sceneNpcDic.insert_or_assign(npcId, vo);
  SaveSceneNpc();
}

void NpcModel::SaveNpcVoById(int npcId, const NpcVO& vo) {
  _npcVOdic[npcId] = vo;
  SaveItem(NPC_CHA_KEY_PRE + std::to_string(npcId), vo.ToJson());
}

void NpcModel::_saveAll() {
  for (const INpcItem& row : StoryDataManager::GetInstance().NpcMap.list)
    SaveItem(NPC_CHA_KEY_PRE + std::to_string(row.id), GetNpcVoById(row.id).ToJson());
}

void NpcModel::SaveUnlockList() { SaveItem(NPC_UNLOCK_LIST, UnlockListJson()); }
// Uses the same key and text form as the local copy, which is why ParseUnlockList can read both.
void NpcModel::SaveUnlockListToServer() { ServerManager::Instance().SaveServerItem(NPC_UNLOCK_LIST, UnlockListJson()); }
void NpcModel::SaveSceneNpc() { SaveItem(SCENE_NPC_INFO, DicToJson(sceneNpcDic)); }

void NpcModel::SyncNpcUnlockList() {
  Orv::CallTrace::Record("NpcModel.SyncNpcUnlockList");
  // The flag goes from false to true here and is not set back, so user data is saved only on that
  // change.
  if (UserDataModel* user = ObjectManager::GetInstance().userDataModel.get())
    if (!user->userDataVo.isOpenAI && ConditionCtrl::GetConditionById(11)) {
      user->userDataVo.isOpenAI = true;
      user->SaveUserData();
    }
  ServerManager& server = ServerManager::Instance();
  if (auto text = server.GetServerItem(NPC_UNLOCK_LIST); text && !text->empty())
    if (auto ids = ParseUnlockList(*text, "server's")) UnlockNpcList = std::move(*ids);
  DropIdsWithoutRow("server's");
  // Here the recipes come from the model's list filtered by IsLearned, and the story from the
  // server's LastTaskId; InitUnlockNpc reads the manager's learned list and today's tasks instead.
  std::unordered_set<int32_t> learned;
  if (CookBookModel* book = ObjectManager::GetInstance().cookBookModel.get())
    for (const CookBookVO* vo : book->GetCookBookList())
      if (vo && vo->IsLearned()) learned.insert(vo->CookBookId);
  UnlockByRules(NpcModelStoryOfTask(server.serverModel.serverDataVO.LastTaskId), learned, MainStageReached());
}
