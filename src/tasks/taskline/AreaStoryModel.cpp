/*
 * Keeps the unlocked area stories in step with local storage, the server entry and the completed
 * tasks. AddStory and SetStoryState end in SaveAreaStoryMap, which runs CheckData, writes both
 * local entries and then uploads. CheckData itself adds through AddStory, so checking and saving
 * call each other, and checking_ stops that after one level. LastCollectStoryTaskID travels with
 * the dictionary and tells GetUnlockStoryProgress where in the task table to start.
 */
#include "tasks/taskline/AreaStoryModel.h"

#include <algorithm>

#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "server/ServerManager.h"
#include "tasks/taskline/IAreaStoryItemVo.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"

namespace {
std::string Num(int64_t v) { return std::to_string(v); }
const IAreaStoryItemVo* AreaStoryRow(int32_t key) { return StoryDataManager::GetInstance().areaStoryItemMap.GetItem(key); }
}  // namespace

void AreaStoryModel::InitModel() {
  Orv::CallTrace::Record("AreaStoryModel.InitModel");
  // Starts from an empty dictionary, so absent, empty or unreadable text still leaves one that can
  // be filled.
  AreaStoryDic.emplace();
  if (auto text = GetItem(AreaStoryKey); text && !text->empty())
    if (auto dic = DicFromJson<int32_t, AreaStoryVo>(*text)) AreaStoryDic = std::move(*dic);
  if (auto text = GetItem(LastCollectStoryTaskIDKey); text && !text->empty()) {
    int32_t value = 0;
    engine::Strings::TryParse(*text, value);
    LastCollectStoryTaskID = value;
  }
}

// The pointer leads to the record inside the dictionary, which lets SetStoryState change it in
// place. Null means an unknown story or no dictionary.
AreaStoryVo* AreaStoryModel::GetStory(int32_t storyId) { return AreaStoryDic ? AreaStoryDic->get(storyId) : nullptr; }

void AreaStoryModel::SetStoryState(int32_t storyId, StoryState state) {
  AreaStoryVo* vo = GetStory(storyId);
  if (!vo) return;
  vo->state = state;
  SaveAreaStoryMap();
}

void AreaStoryModel::AddStory(int32_t storyId, int32_t taskId, StoryState state) {
  if (!AreaStoryDic) AreaStoryDic.emplace();
  // Leaves before the save, so a repeated unlock writes nothing and does not move
  // LastCollectStoryTaskID.
  if (AreaStoryDic->contains(storyId)) {
    engine::Debug::LogError("剧情ID" + Num(storyId) + ":已经存在！");
    return;
  }
  AreaStoryVo vo;
  vo.InitVo(state);
  AreaStoryDic->try_emplace(storyId, vo);
  // Only moves forward: with 120 stored, a story repaired for task 80 leaves 120, and the progress
  // scan does not go back.
  if (taskId > LastCollectStoryTaskID) LastCollectStoryTaskID = taskId;
  engine::Debug::Log("AreaStoryModel.AddStory: " + Num(storyId) + " by task " + Num(taskId));
  SaveAreaStoryMap();
}

void AreaStoryModel::SaveAreaStoryMap() {
  // Comes first, so that stories repaired from completed tasks are part of what is written and
  // uploaded.
  CheckData();
  SaveItem(AreaStoryKey, DicToJson(AreaStoryDic ? *AreaStoryDic : engine::OrderedDict<int32_t, AreaStoryVo>{}));
  SaveItem(LastCollectStoryTaskIDKey, Num(LastCollectStoryTaskID));
  SaveAreaStoryDataToServer();
}

void AreaStoryModel::SaveAreaStoryDataToServer() {
  // Only ids go up, not the states: last task 12 with stories 3 and 5 becomes a one-element list
  // holding id 12 and list [3, 5].
  std::vector<int32_t> ids = AreaStoryDic ? AreaStoryDic->Keys() : std::vector<int32_t>{};
  ServerManager::Instance().SaveServerItem(kServerKey, ListToJson(std::vector<AreaStoryServerVo>{{LastCollectStoryTaskID, ids}}));
}

void AreaStoryModel::SetServerDataToLocal() {
  const auto text = ServerManager::Instance().GetServerItem(kServerKey);
  if (text && !text->empty()) {
    const auto list = ListFromJson<AreaStoryServerVo>(*text);
    if (list && !list->empty()) {
      const AreaStoryServerVo& server = list->front();
      LastCollectStoryTaskID = server.id;
      if (!AreaStoryDic) AreaStoryDic.emplace();
      for (int32_t id : server.list) {
        // A local record keeps its state. The server copy has none to give, so a new record starts
        // as NotOpen, which IsAreaStoryOpen does not take for unwatched.
        if (AreaStoryDic->contains(id)) continue;
        AreaStoryVo vo;
        vo.InitVo(StoryState::NotOpen);
        AreaStoryDic->try_emplace(id, vo);
      }
      SaveAreaStoryMap();
    }
  }
  CheckData();
  // Also reached when the server had no usable entry, so the local stories are uploaded then.
  SaveAreaStoryMap();
}

void AreaStoryModel::CheckData() {
  // AddStory saves, and every save checks first: the nested pass would find nothing more to add.
  if (checking_ || !AreaStoryDic) return;
  checking_ = true;
  const StaticDataManager& tables = StaticDataManager::GetInstance();
  for (int32_t id : TownTaskManager::Instance().GetAllCompleteTaskIdList()) {
    const ITownTaskVO* row = const_cast<StaticDataManager&>(tables).TaskMap.GetItem(id);
    if (!row || row->AreaStoryID <= 0) continue;
    const IAreaStoryItemVo* story = AreaStoryRow(row->AreaStoryID);
    // The dictionary is keyed by the story row's StoryID, not by the task row's AreaStoryID, hence
    // the lookup before the test.
    if (!story || AreaStoryDic->contains(story->StoryID)) continue;
    engine::Debug::Log("剧情缺少：" + Num(story->StoryID));
    AddStory(story->StoryID, row->TaskID, StoryState::Checked);
  }
  checking_ = false;
}

// Saves nothing by itself. The next save runs CheckData, which brings back the stories of tasks
// still recorded as complete, so those records have to go first.
void AreaStoryModel::ClearAllData() {
  if (AreaStoryDic) AreaStoryDic->clear();
  LastCollectStoryTaskID = -1;
}

// The given area is included: 3 adds the stories of areas 1, 2 and 3, whether or not their tasks
// are complete.
void AreaStoryModel::AddAreaBeforeStory(int32_t area) {
  for (int32_t a = 1; a <= area; ++a)
    for (const ITownTaskVO* row : TownTaskManager::Instance().GetTasksOfArea(a)) {
      if (row->AreaStoryID < 1) continue;
      if (const IAreaStoryItemVo* story = AreaStoryRow(row->AreaStoryID)) AddStory(story->StoryID, row->TaskID, StoryState::New);
    }
}

// One story in state New is enough for false; an empty or absent dictionary gives true.
bool AreaStoryModel::IsAreaStoryOpen() const {
  if (!AreaStoryDic) return true;
  for (const auto& [id, vo] : *AreaStoryDic)
    if (vo.state == StoryState::New) return false;
  return true;
}

int32_t AreaStoryModel::GetNextNeedCollectStoryTaskID(size_t rowPosition) const {
  const auto& rows = StaticDataManager::GetInstance().TaskMap.list;
  for (size_t i = rowPosition; i < rows.size(); ++i)
    if (rows[i].AreaStoryID > 0) return rows[i].TaskID;
  return -1;
}

std::optional<std::vector<int32_t>> AreaStoryModel::GetUnlockStoryProgress() const {
  const auto& rows = StaticDataManager::GetInstance().TaskMap.list;
  // The scan starts at the row after the last collecting task's own row (the first row before any
  // story was collected), whatever the table's ids are.
  size_t start = 0;
  if (LastCollectStoryTaskID >= 0) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const ITownTaskVO& r) { return r.TaskID == LastCollectStoryTaskID; });
    if (it != rows.end())
      start = static_cast<size_t>(it - rows.begin()) + 1;
    else
      engine::Debug::LogWarning("AreaStoryModel: the last collecting task " + Num(LastCollectStoryTaskID) + " has no row");
  }
  // With the last collecting task in the final row, start equals the row count, the search finds
  // nothing and there is no progress to report.
  const int32_t target = GetNextNeedCollectStoryTaskID(start);
  if (target == -1) return std::nullopt;
  TownTaskManager& manager = TownTaskManager::Instance();
  std::vector<int32_t> counted;
  int32_t done = 0;
  // An id named as prerequisite by several rows counts once. Passing true lets tasks of earlier
  // areas, whose records may be gone, count as done.
  auto count = [&](int32_t id) {
    if (std::find(counted.begin(), counted.end(), id) != counted.end()) return;
    counted.push_back(id);
    if (manager.TaskIsComplete(id, true)) ++done;
  };
  // Example: the last collecting task is 10, row 11 needs 10, and row 12 needs 11 and has the
  // story. The ids counted are 10, 11 and 12, so with only 10 complete the result is {1, 3}.
  for (size_t i = start; i < rows.size(); ++i) {
    const ITownTaskVO& row = rows[i];
    if (!row.PreposeTaskList.empty())
      for (int32_t pre : row.PreposeTaskList) count(pre);
    else
      count(row.TaskID);
    // The target is normally a prerequisite only of later rows, so it is added by hand before the
    // scan stops.
    if (row.AreaStoryID > 0 && row.TaskID == target) {
      count(target);
      break;
    }
  }
  std::string log;
  for (int32_t id : counted) log += (log.empty() ? "" : ",") + Num(id);
  engine::Debug::Log("AreaStoryModel.GetUnlockStoryProgress: " + log);
  return std::vector<int32_t>{done, static_cast<int32_t>(counted.size())};
}
