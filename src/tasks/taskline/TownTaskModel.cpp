/*
 * Holds the player's received task records in one map keyed by task id, and answers questions
 * about them by pairing each record with its table row. Most queries also depend on the current
 * area, which TownTaskManager works out from the same records, so adding or removing one can
 * change their answers. InitModel loads the map from the local store and hands over to the
 * manager. SaveData writes the map, the gift list and the waiting gift back and sends the states
 * to the server. CheckServerData can replace the whole map with the server's.
 */
#include "tasks/taskline/TownTaskModel.h"

#include <nlohmann/json.hpp>

#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "platform/AnalyticInit.h"
#include "server/ServerManager.h"
#include "story/tutorial/GuideManager.h"
#include "story/VxStoryEngine.h"
#include "characters/CharacterModel.h"
#include "tasks/taskline/AreaStoryModel.h"
#include "tasks/taskline/ITaskGiftItem.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "ui/ViewManager.h"

namespace {

StaticDataManager& Tables() { return StaticDataManager::GetInstance(); }
// Null for an id the table does not know; stored and server ids may be such, so callers check
// before using the row.
const ITownTaskVO* RowOf(int32_t taskId) { return Tables().TaskMap.GetItem(taskId); }
// Asked anew on each call because the area follows from the received records; a value kept across
// AddTask or RemoveTask may be out of date.
int32_t CurrentArea() { return TownTaskManager::Instance().GetTaskInArea(); }
int ItemCount(EItemID id) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(static_cast<int>(id)) : 0;
}
std::string Num(int64_t v) { return std::to_string(v); }

}  // namespace

// The order matters: InitData fills the map and WaitingGiftArea, the manager then gets its copy of
// the area, and CheckNewTask comes last because it needs the loaded records. The listener captures
// this, so the model has to live as long as the listener stays registered.
void TownTaskModel::InitModel() {
  Orv::CallTrace::Record("TownTaskModel.InitModel");
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::BACK_HOT_DOWNLOAD_SUCCEED,
      Orv::EventListener::Forever([this](int tag, const engine::EventData& d) { onHotDownloadSucceed(tag, d); },
                                  "TownTaskModel.onHotDownloadSucceed"));
  InitData();
  TownTaskManager::Instance().TaskGift_Area = WaitingGiftArea;
  if (AreaStoryModel* stories = ObjectManager::GetInstance().areaStoryModel.get()) stories->CheckData();
  TownTaskManager::Instance().CheckNewTask();
}

// Starts from an empty map, so stored text that does not parse ends up the same as no text at all.
void TownTaskModel::InitData() {
  ReceiveTaskDic.emplace();
  ReadLocalData();
  // A stored map always wins: the first task is for a store that holds none, whatever the profile says
  // (a reset or rebuilt profile must not throw away the tasks it finds).
  if (!ReceiveTaskDic->empty()) return;
  const UserDataModel* profile = ObjectManager::GetInstance().userDataModel.get();
  // A missing profile counts as not entered, so the table's first task is still handed out.
  const bool entered = profile && profile->userDataVo.isFinishEnterGame;
  if (!entered && !Tables().TaskMap.list.empty()) AddTask(Tables().TaskMap.list.front().TaskID);
}

// The three keys are read independently: one that is absent or does not parse leaves the other two
// unaffected.
void TownTaskModel::ReadLocalData() {
  if (auto text = GetItem(TownTaskKey); text && !text->empty()) {
    if (auto dic = DicFromJson<int32_t, TownTaskVO>(*text)) ReceiveTaskDic = std::move(*dic);
  }
  if (auto text = GetItem(ReceivedTaskGiftKey); text && !text->empty()) {
    if (auto list = ListFromJson<int32_t>(*text)) ReceivedTaskGiftList = std::move(*list);
  }
  // Reset first, so an absent or empty entry means that no gift waits.
  WaitingGiftArea = -1;
  if (auto text = GetItem(WaitingTaskGiftKey); text && !text->empty()) {
    try {
      size_t used = 0;
      const int area = std::stoi(*text, &used);
      // The whole text must be a positive number: "12" gives 12, while "12a" stops after two of
      // three characters and is refused. Text without leading digits or out of int range makes
      // stoi throw and leaves -1 as well.
      if (used == text->size() && area > 0) WaitingGiftArea = area;
    } catch (...) {
    }
    if (WaitingGiftArea < 0)
      engine::Debug::LogError("TownTaskModel.ReadLocalData: \"" + WaitingTaskGiftKey + "\" holds \"" + *text +
                              "\", no area; no gift chest waits");
  }
}

// Writes all three local entries and then sends the states, so every caller that saves also causes
// a server update.
void TownTaskModel::SaveData() {
  SaveItem(TownTaskKey, DicToJson(ReceiveTaskDic ? *ReceiveTaskDic : TaskDic{}));
  SaveItem(ReceivedTaskGiftKey, ListToJson(ReceivedTaskGiftList));
  // No gift is written as empty text, which ReadLocalData skips quietly; a written "-1" would be
  // logged there as an error on the next start.
  SaveItem(WaitingTaskGiftKey, WaitingGiftArea > 0 ? Num(WaitingGiftArea) : std::string());
  SaveTaskToServer();
}

// Only id and state go out, the id as a text key: a record 101 whose state has the value 2 becomes
// {"101":2}. Everything else in a record is rebuilt from its row by CheckServerData.
std::string TownTaskModel::StateMapJson(const std::vector<const TownTaskVO*>& records) {
  engine::json::Value map = engine::json::Value::object();
  for (const TownTaskVO* vo : records) map[Num(vo->TaskID)] = static_cast<int32_t>(vo->TaskStatus);
  return engine::json::Dump(map);
}

// Sends the records of every area, where GetTaskDataToServer and DataConflictChange send just
// those of the current one.
void TownTaskModel::SaveTaskToServer() {
  std::vector<const TownTaskVO*> all;
  if (ReceiveTaskDic)
    for (const auto& [id, vo] : *ReceiveTaskDic) all.push_back(&vo);
  ServerManager::Instance().UpdateDataToServer("tasks", StateMapJson(all), true);
}

// Returns false, with nothing changed or saved, for an id without a row or one already received.
// An existing record is therefore never reset to a fresh state by a second call.
bool TownTaskModel::AddTask(int32_t taskId) {
  if (!ReceiveTaskDic) ReceiveTaskDic.emplace();
  const ITownTaskVO* row = RowOf(taskId);
  if (!row) {
    engine::Debug::LogError("TownTaskModel.AddTask: task " + Num(taskId) + " has no row in \"Task\"");
    return false;
  }
  if (ReceiveTaskDic->contains(taskId)) {
    engine::Debug::LogError("TownTaskModel.AddTask: task " + Num(taskId) + " is already received");
    return false;
  }
  TownTaskVO vo;
  vo.InitVo(*row);
  // Has to come before the accept event, since GetTaskAddAnalyticData looks the record up in the
  // map.
  ReceiveTaskDic->try_emplace(taskId, vo);
  engine::Debug::Log("TownTaskModel.AddTask: " + Num(taskId));
  AnalyticInit::OnEvent("g_task_accept", GetTaskAddAnalyticData(taskId));
  AnalyticInit::TownTaskAnalytic();
  SaveData();
  return true;
}

// Changes the map in memory only; a caller that wants the removal kept must call SaveData. An id
// that is not received is passed over silently.
void TownTaskModel::RemoveTask(int32_t taskId) {
  if (!ReceiveTaskDic) return;
  // Done while the record still exists; after the erase the pointer is no longer valid.
  if (TownTaskVO* vo = ReceiveTaskDic->get(taskId)) vo->RemoveEventUpdateTime();
  if (ReceiveTaskDic->erase(taskId)) engine::Debug::Log("TownTaskModel.RemoveTask: " + Num(taskId));
}

// The new state goes into the stored record with the same id, not into the passed one. Without a
// stored record LastCompleteTaskID is still updated and the save still runs.
void TownTaskModel::SetTaskState(const TownTaskVO& vo, TownTaskState state) {
  const int32_t id = vo.TaskID;  // the record may be the stored one itself
  if (TownTaskVO* stored = ReceiveTaskDic ? ReceiveTaskDic->get(id) : nullptr) stored->TaskStatus = state;
  if (state == TownTaskState::COMPLETE) LastCompleteTaskID = id;
  // Sent on every state change; for a state other than COMPLETE it repeats the last completed id.
  ServerManager::Instance().UpdateDataToServer("chapter", Num(LastCompleteTaskID), true);
  SaveData();
}

void TownTaskModel::SetTaskIsShow(int32_t taskId) {
  if (TownTaskVO* vo = GetTownTaskVO(taskId)) {
    vo->isShow = true;
    SaveData();
  }
}

// Takes an amount to subtract, not a new value: 100 left with 30 passed gives 70, and a further 90
// gives 0 rather than -20. Once at 0 the early return also spares the save.
void TownTaskModel::SetTaskLastTime(int32_t taskId, int64_t seconds) {
  TownTaskVO* vo = GetTownTaskVO(taskId);
  if (!vo || vo->LastTime <= 0) return;
  vo->LastTime -= seconds;
  if (vo->LastTime <= 0) vo->LastTime = 0;
  SaveData();
}

// Clears memory only: the store and the server keep their values until the next SaveData. The
// received gift list and the waiting gift are not touched.
void TownTaskModel::removeAllData() {
  if (ReceiveTaskDic) {
    for (auto& [id, vo] : *ReceiveTaskDic) vo.RemoveEventUpdateTime();
    ReceiveTaskDic->clear();
  }
  TownReceiveAwardList.clear();
  ItemIdList.clear();
}

// Leaves the given task as the one and only record. The row is checked before the wipe, so an
// unknown or disabled id loses nothing. Unlike AddTask it sends no event and does not save.
void TownTaskModel::GotoTask(int32_t taskId) {
  const ITownTaskVO* row = RowOf(taskId);
  if (!row || row->Disabled) return;
  removeAllData();
  if (!ReceiveTaskDic) ReceiveTaskDic.emplace();
  TownTaskVO vo;
  vo.InitVo(*row);
  ReceiveTaskDic->try_emplace(taskId, vo);
}

// Works on the list of open tasks, so completed records of other areas stay, and in debug mode
// nothing is removed. It does not save.
void TownTaskModel::RemoveAllNoAreaTask(int32_t area) {
  for (const EventTaskVO& row : GetReceiveTaskList_Event())
    if (row.TaskVo && row.TaskVo->Area != area) RemoveTask(row.TaskVo->TaskID);
  engine::Debug::Log("TownTaskModel.RemoveAllNoAreaTask: " + Num(area) + " leaves " +
                     Num(ReceiveTaskDic ? static_cast<int64_t>(ReceiveTaskDic->size()) : 0) + " tasks");
}

// ---- server

namespace {
// The server's "tasks" value as (id, state) pairs in its order; empty for text that is not such a map.
std::vector<std::pair<int32_t, int32_t>> ServerPairs(const std::string& text) {
  std::vector<std::pair<int32_t, int32_t>> out;
  if (text.empty()) return out;
  engine::json::Value v;
  if (!engine::json::TryParse(text, v, "server tasks") || !v.is_object()) return out;
  // Entries that do not fit are skipped one by one: {"101":2,"7a":1,"x":1,"102":"done"} yields
  // only (101, 2), because "7a" is not wholly a number, "x" makes stoi throw and "done" is not an
  // integer.
  for (auto it = v.begin(); it != v.end(); ++it) {
    int32_t id = 0;
    try {
      size_t used = 0;
      id = std::stoi(it.key(), &used);
      if (used != it.key().size()) continue;
    } catch (...) {
      continue;
    }
    if (!it.value().is_number_integer()) continue;
    out.emplace_back(id, it.value().get<int32_t>());
  }
  return out;
}
}  // namespace

// Decides by the highest area on each side and lets the server win a tie: local 4 against server 3
// keeps the local tasks, while 3 against 3 or 3 against 4 replaces them. Missing text or text
// without a usable pair changes nothing. The replaced map is not saved here.
void TownTaskModel::CheckServerData(const std::optional<std::string>& serverValue) {
  if (!serverValue || serverValue->empty()) return;
  const auto pairs = ServerPairs(*serverValue);
  if (pairs.empty()) return;
  const int32_t serverDay = GetCompleteTaskDay(GetServerDoList(*serverValue));
  // Must be worked out before removeAllData, which empties the map it reads.
  const int32_t localDay = GetCompleteTaskDay(GetLocalTaskIdList());
  if (localDay > serverDay) {
    engine::Debug::Log("TownTaskModel.CheckServerData: the device is ahead (" + Num(localDay) + " > " +
                       Num(serverDay) + "), local tasks stay");
    return;
  }
  if (CharacterModel* characters = ObjectManager::GetInstance().characterModel.get()) characters->ClearAll();
  removeAllData();
  if (!ReceiveTaskDic) ReceiveTaskDic.emplace();
  for (const auto& [id, state] : pairs) {
    // Reached when two keys parse to the same id, such as "7" and "07"; the later state wins.
    if (TownTaskVO* vo = ReceiveTaskDic->get(id)) {
      vo->TaskStatus = static_cast<TownTaskState>(state);
    } else if (const ITownTaskVO* row = RowOf(id)) {
      TownTaskVO fresh;
      fresh.InitVo(*row);
      fresh.TaskStatus = static_cast<TownTaskState>(state);
      ReceiveTaskDic->try_emplace(id, fresh);
    } else {
      engine::Debug::LogWarning("TownTaskModel.CheckServerData: server task " + Num(id) + " has no row");
    }
  }
}

std::vector<int32_t> TownTaskModel::GetServerDoList(const std::string& serverValue) const {
  std::vector<int32_t> ids;
  for (const auto& [id, state] : ServerPairs(serverValue)) ids.push_back(id);
  return ids;
}

std::vector<int32_t> TownTaskModel::GetLocalTaskIdList() const {
  return ReceiveTaskDic ? ReceiveTaskDic->Keys() : std::vector<int32_t>{};
}

// Gives the highest area among the ids whatever their state, and at least 1, also for an empty
// list. Ids without a row are skipped.
int32_t TownTaskModel::GetCompleteTaskDay(const std::vector<int32_t>& taskIds) const {
  int32_t day = 1;
  for (int32_t id : taskIds) {
    const ITownTaskVO* row = RowOf(id);
    if (!row) continue;
    // A disabled task counts with the area of the task it falls back to: if its row is in area 4
    // and its enabled prerequisite in area 3, it counts as 3.
    if (row->Disabled) row = GetLastAvailableTask(row);
    day = std::max(day, row->Area);
  }
  return day;
}

// Follows only the first prerequisite of each disabled row. The result may still be disabled, when
// the chain ends at a row without prerequisites or at an id without a row; for a non-null argument
// it is never null.
const ITownTaskVO* TownTaskModel::GetLastAvailableTask(const ITownTaskVO* row) const {
  // Bounded by the table's size: a loop of disabled prerequisites must not hang the rebuild.
  for (size_t steps = 0; row && row->Disabled && !row->PreposeTaskList.empty() && steps <= Tables().TaskMap.list.size();
       ++steps) {
    const ITownTaskVO* first = RowOf(row->PreposeTaskList.front());
    if (!first) break;
    row = first;
  }
  return row;
}

std::optional<std::string> TownTaskModel::GetTaskDataToServer() const {
  // The cast is needed because the list method hands out mutable pointers and so is not const; the
  // records are only read here.
  auto today = const_cast<TownTaskModel*>(this)->GetToDayReceiveTaskList();
  if (today.empty()) return std::nullopt;
  return StateMapJson({today.begin(), today.end()});
}

// The passed text is not used: the device's own records of the current area are sent. With none to
// send it stops, so the server value is not overwritten by an empty map.
void TownTaskModel::DataConflictChange(const std::string&) {
  auto today = GetToDayReceiveTaskList();
  if (today.empty()) {
    engine::Debug::LogError("上传任务数据失败，获取的任务列表长度为0");
    return;
  }
  ServerManager::Instance().UpdateDataToServer("tasks", StateMapJson({today.begin(), today.end()}), true);
}

void TownTaskModel::StepUpdateTaskData(std::vector<int32_t>& taskIds) {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  if (views.dialog && !views.dialog->GetComponent<VxStoryEngine>()) views.dialog->AddComponent<VxStoryEngine>();
  while (!taskIds.empty()) taskIds.erase(taskIds.begin());
}

// ---- queries

TownTaskVO* TownTaskModel::GetTownTaskVO(int32_t taskId) { return ReceiveTaskDic ? ReceiveTaskDic->get(taskId) : nullptr; }

// Same lookup as GetTownTaskVO but logs a miss; the result can still be null. The pointer leads
// into the map, so it must not be kept past RemoveTask or removeAllData.
TownTaskVO* TownTaskModel::GetTaskVo(int32_t taskId) {
  TownTaskVO* vo = GetTownTaskVO(taskId);
  if (!vo) engine::Debug::LogError("TownTaskModel.GetTaskVo: task " + Num(taskId) + " is not received");
  return vo;
}

int32_t TownTaskModel::GetTaskDay() const { return CurrentArea(); }

int32_t TownTaskModel::GetTaskDayById(int32_t taskId) const {
  const ITownTaskVO* row = RowOf(taskId);
  return row ? row->Area : -1;
}

// The area decides first and the record only within the current area. With current area 3, a task
// of area 2 is complete even without a record and one of area 4 is not, whatever its record says.
bool TownTaskModel::IsTaskCompleteById(int32_t taskId) const {
  const ITownTaskVO* row = RowOf(taskId);
  if (!row) return false;
  const int32_t area = CurrentArea();
  if (row->Area < area) return true;
  if (row->Area > area) return false;
  const TownTaskVO* vo = ReceiveTaskDic ? ReceiveTaskDic->get(taskId) : nullptr;
  return vo && vo->TaskStatus == TownTaskState::COMPLETE;
}

// Goes by records alone, without the area rule of IsTaskCompleteById: a prerequisite that has no
// record counts as not complete. A row without prerequisites passes; an unknown id does not.
bool TownTaskModel::CheckeTaskPrepose(int32_t taskId) const {
  const ITownTaskVO* row = RowOf(taskId);
  if (!row) return false;
  for (int32_t pre : row->PreposeTaskList) {
    const TownTaskVO* vo = ReceiveTaskDic ? ReceiveTaskDic->get(pre) : nullptr;
    if (!vo || vo->TaskStatus != TownTaskState::COMPLETE) return false;
  }
  return true;
}

// Open here means state STOP exactly, in whichever area. The pointers lead into the map.
std::vector<TownTaskVO*> TownTaskModel::GetReceivedTaskList() {
  std::vector<TownTaskVO*> out;
  if (!ReceiveTaskDic) return out;
  for (auto& [id, vo] : *ReceiveTaskDic)
    if (vo.TaskStatus == TownTaskState::STOP) out.push_back(&vo);
  return out;
}

std::vector<TownTaskVO*> TownTaskModel::GetReceiveTaskList() {
  // Debug mode reports no open tasks, and so do the methods built on this list, such as
  // GetReceiveTaskList_Event, GetTaskCompleteState and HotUpdateTask.
  if (isDebug) return {};
  return GetReceivedTaskList();
}

std::vector<EventTaskVO> TownTaskModel::GetReceiveTaskList_Event() {
  std::vector<EventTaskVO> out;
  for (TownTaskVO* vo : GetReceiveTaskList()) {
    EventTaskVO row;
    row.InitTaskVo(vo, EventTaskType::TASK);
    out.push_back(std::move(row));
  }
  return out;
}

// Limited to the current area, and it takes every state but COMPLETE, where GetReceivedTaskList
// takes STOP alone. Debug mode has no effect on it.
std::vector<int32_t> TownTaskModel::GetReceiveTaskIDList() const {
  std::vector<int32_t> out;
  if (!ReceiveTaskDic) return out;
  const int32_t area = CurrentArea();
  for (const auto& [id, vo] : *ReceiveTaskDic)
    if (vo.Area == area && vo.TaskStatus != TownTaskState::COMPLETE) out.push_back(id);
  return out;
}

// Compares the record's Day, not its Area, with the current area number. Completed records are
// included; those whose row is gone or disabled are left out.
std::vector<TownTaskVO*> TownTaskModel::GetToDayReceiveTaskList() {
  std::vector<TownTaskVO*> out;
  if (!ReceiveTaskDic) return out;
  const int32_t area = CurrentArea();
  for (auto& [id, vo] : *ReceiveTaskDic) {
    const ITownTaskVO* row = RowOf(id);
    if (vo.Day == area && row && !row->Disabled) out.push_back(&vo);
  }
  return out;
}

// Reads the table rather than the records, so tasks not yet received are listed too; -1 stands for
// the current area.
std::vector<ITownTaskVO*> TownTaskModel::GetDayTaskList(int32_t day) const {
  if (day == -1) day = CurrentArea();
  std::vector<ITownTaskVO*> out;
  for (auto& row : Tables().TaskMap.list)
    if (row.Day == day && !row.Disabled) out.push_back(&row);
  return out;
}

// Counts table rows that have a completed record, so an area whose records were removed gives 0
// even if it was finished earlier.
int32_t TownTaskModel::GetAreaTaskCompleteNum(int32_t area) const {
  int32_t n = 0;
  for (const ITownTaskVO* row : Tables().GetAreaTask(area)) {
    const TownTaskVO* vo = ReceiveTaskDic ? ReceiveTaskDic->get(row->TaskID) : nullptr;
    if (vo && vo->TaskStatus == TownTaskState::COMPLETE) ++n;
  }
  return n;
}

// An area without rows passes, as 0 equals 0. An area with 5 rows needs all 5 completed records to
// be present.
bool TownTaskModel::AllTaskComplete_area(int32_t area) const {
  return GetAreaTaskCompleteNum(area) == static_cast<int32_t>(Tables().GetAreaTask(area).size());
}

// Starts from the records instead of the table rows, so a completed record counts even if
// GetAreaTask does not return its row.
int32_t TownTaskModel::GetDayCompleteTaskNum(int32_t area) const {
  if (area == -1) area = CurrentArea();
  int32_t n = 0;
  if (ReceiveTaskDic)
    for (const auto& [id, vo] : *ReceiveTaskDic)
      if (vo.TaskStatus == TownTaskState::COMPLETE && vo.Area == area) ++n;
  return n;
}

// Takes the last row in table order with an area above 0, not the highest area, so the table has
// to end with its final area. Trailing rows with area 0 or less are passed over.
bool TownTaskModel::IsAllTaskComplete() const {
  const auto& rows = Tables().TaskMap.list;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (it->Area > 0) return TownTaskManager::Instance().IsCompleteAllTask_Area(it->Area);
  return false;
}

const ITaskGiftItem* TownTaskModel::GetGigftDataDay(int32_t area) const {
  for (const auto& row : Tables().TaskGiftMap.list)
    if (row.TheXDay == area) return &row;
  return nullptr;
}

// Combines two answers into one number: 0 for an open task with a stage row, 1 for a stage row
// alone, 2 for an open task alone, 3 for neither. Missing progress data counts as no stage row.
int32_t TownTaskModel::GetTaskCompleteState() {
  bool levelRow = false;
  if (GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get())
    levelRow = progress->gameDataVO && progress->IsExistStage(progress->gameDataVO->stage);
  const bool open = !GetReceiveTaskList().empty();
  if (open) return levelRow ? 0 : 2;
  return levelRow ? 1 : 3;
}

// Joins the first two progress values, so 3 and 10 give "3_10"; GetAreaTaskProgress must return at
// least two.
std::string TownTaskModel::GetTaskProStr() const {
  const auto progress = TownTaskManager::Instance().GetAreaTaskProgress();
  return Num(progress[0]) + "_" + Num(progress[1]);
}

// Looks at the first id only. A successor that has this task as a prerequisite shows up only once
// the task is COMPLETE, so the state must be set before the call.
std::vector<int32_t> TownTaskModel::GetNewTaskIconList(const std::vector<int32_t>& taskIds) {
  std::vector<int32_t> out;
  const TownTaskVO* vo = taskIds.empty() ? nullptr : GetTownTaskVO(taskIds.front());
  if (!vo) return out;
  for (int32_t next : vo->SuccessorTaskList)
    if (CheckeTaskPrepose(next)) out.push_back(next);
  return out;
}

std::vector<int32_t> TownTaskModel::GetRecipeIconList(const std::vector<int32_t>& taskIds) {
  const TownTaskVO* vo = taskIds.empty() ? nullptr : GetTownTaskVO(taskIds.front());
  return vo ? vo->RecipeID : std::vector<int32_t>{};
}

// Takes the first number of each food entry and skips empty ones: {12,3}, {}, {15,1} gives 12 and
// 15.
std::vector<int32_t> TownTaskModel::GetNewFoodIconList(const std::vector<int32_t>& taskIds) {
  std::vector<int32_t> out;
  const TownTaskVO* vo = taskIds.empty() ? nullptr : GetTownTaskVO(taskIds.front());
  if (!vo) return out;
  for (const auto& food : vo->GetFoodDataList())
    if (!food.empty()) out.push_back(food.front());
  return out;
}

std::string TownTaskModel::Version() const {
  const auto& rows = Tables().TaskMap.list;
  return rows.empty() ? std::string("0.1") : rows.front().Version;
}

// The row holds a text key while the record holds the text already looked up, so the records need
// refreshing after a language change. Only received tasks are updated, and nothing is saved.
void TownTaskModel::SetLocalization() {
  for (const auto& row : Tables().TaskMap.list)
    if (TownTaskVO* vo = GetTownTaskVO(row.TaskID)) vo->Description = LocalizedLang::GetUIValueByKey(row.Description);
}

void TownTaskModel::CheckNewFunctionOpen() {
  GuideManager& guide = GuideManager::Instance();
  // With the feature already open the condition is not evaluated and the flags are not set again,
  // so repeated calls do no harm.
  if (!guide.IsOpenCosplay() && ConditionCtrl::GetConditionById(3)) {
    guide.SetFinishCosplayAnim(true);
    guide.SetCosplayOpenState(true);
  }
}

void TownTaskModel::onHotDownloadSucceed(int, const engine::EventData&) { HotUpdateTask(); }

void TownTaskModel::HotUpdateTask() {
  // All three must hold: tables loaded, no open task, and a current id above 118, so 118 itself
  // raises nothing and 119 does.
  if (Tables().IsLoadFinish(false) && GetReceiveTaskList().empty() && curTaskID > 118) {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::TASK_UPDATE);
    engine::Debug::Log("TownTaskModel.HotUpdateTask: " + Num(curTaskID));
  }
}

// ---- analytics

std::string TownTaskModel::GetTaskAddAnalyticData(int32_t taskId) const {
  const TownTaskVO* vo = ReceiveTaskDic ? ReceiveTaskDic->get(taskId) : nullptr;
  const ITownTaskVO* row = RowOf(taskId);
  engine::json::Value v = engine::json::Value::object();
  v["g_task_id"] = taskId;
  // The record's type comes first, then the row's, and 0 if neither exists.
  v["g_task_type"] = vo ? static_cast<int32_t>(vo->TaskType) : (row ? row->TaskType : 0);
  v["g_task_star"] = ItemCount(EItemID::Star);
  v["g_coin_num"] = ItemCount(EItemID::Coin);
  return engine::json::Dump(v);
}

std::string TownTaskModel::GetTaskEndAnalyticData(const TownTaskVO& vo) const {
  const GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  engine::json::Value v = engine::json::Value::object();
  v["g_task_id"] = vo.TaskID;
  v["g_task_spend_type"] = vo.Spend_type;
  v["g_task_type"] = static_cast<int32_t>(vo.TaskType);
  v["g_task_star"] = ItemCount(EItemID::Star);
  v["g_task_sum"] = static_cast<int64_t>(TownTaskManager::Instance().GetAllCompleteTaskIdList().size());
  // removeAllData empties this list, so the event text has to be built before such a wipe.
  v["g_item_id"] = ItemIdList;
  v["g_coin_num"] = ItemCount(EItemID::Coin);
  v["g_level_id"] = progress && progress->gameDataVO ? progress->gameDataVO->stage : 0;
  return engine::json::Dump(v);
}

// One "id:state" text for each record whose Day matches the current area, completed ones included;
// both cover events carry it.
std::vector<std::string> TownTaskModel::GetReceiveTaskDicState() const {
  std::vector<std::string> out;
  if (!ReceiveTaskDic) return out;
  const int32_t area = CurrentArea();
  for (const auto& [id, vo] : *ReceiveTaskDic)
    if (vo.Day == area) out.push_back(Num(id) + ":" + TownTaskStateName(vo.TaskStatus));
  return out;
}

void TownTaskModel::AddTaskCoverAnalytic(const std::vector<int32_t>& taskIds, const std::string& source) const {
  engine::json::Value v = engine::json::Value::object();
  v["g_coverTaskList"] = taskIds;
  v["g_coverTaskDay"] = CurrentArea();
  v["g_coverLastTask"] = curTaskID;
  v["g_coverSource"] = source;
  v["g_coverReceiveTaskDic"] = GetReceiveTaskDicState();
  AnalyticInit::OnEvent("g_cover_task_start", engine::json::Dump(v));
}

// Reads area, last task and states afresh, so comparing it with the start event shows what changed
// in between. The id list and the source are only in the start event.
void TownTaskModel::AddTaskCoverFinish() const {
  engine::json::Value v = engine::json::Value::object();
  v["g_coverTaskDay"] = CurrentArea();
  v["g_coverLastTask"] = curTaskID;
  v["g_coverReceiveTaskDic"] = GetReceiveTaskDicState();
  AnalyticInit::OnEvent("g_cover_task_finish", engine::json::Dump(v));
}
