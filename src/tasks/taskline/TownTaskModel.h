#pragma once
// The player's received tasks of the main task line, one record per task id: saved under
// "TOWN_TASK_KEY" (with the taken gifts under "RECEIVED_TASKGIFT_KEY" and the area whose gift chest is
// still to be shown under "WAITING_TASKGIFT_KEY"), reported to the server as "tasks"
// (id -> state) and "chapter" (the last completed id), adopted from the server when a server save is
// rebuilt, and the task queries. The task line's rules live in TownTaskManager, which gives the current
// area. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/scene/EventData.h"
#include "engine/text/OrderedDict.h"
#include "tasks/taskline/EventTaskVO.h"
#include "tasks/taskline/TownTaskVO.h"

class ITownTaskVO;
class ITaskGiftItem;

class TownTaskModel : public Orv::BaseModel {
 public:
  using TaskDic = engine::OrderedDict<int32_t, TownTaskVO>;

  const std::string TownTaskKey = "TOWN_TASK_KEY";
  const std::string ReceivedTaskGiftKey = "RECEIVED_TASKGIFT_KEY";
  const std::string WaitingTaskGiftKey = "WAITING_TASKGIFT_KEY";

  std::optional<TaskDic> ReceiveTaskDic;  // absent until InitData
  int32_t curTaskID = -1;  // reported in analytics; the task line never changes it
  std::vector<int32_t> TownReceiveAwardList;
  std::string ItemIdList;
  bool isDebug = false;  // hides every open task from the panel's lists
  std::vector<int32_t> ReceivedTaskGiftList;
  // The area whose gift was paid when its last task completed and whose chest has not been shown yet (-1
  // for none). Kept across a restart so the chest still shows what was paid, once.
  int32_t WaitingGiftArea = -1;
  int32_t LastCompleteTaskID = 0;  // reported as "chapter"; not saved locally

  // Hot-update listener, InitData, the area-story repair, then the next tasks (TownTaskManager.CheckNewTask).
  void InitModel() override;
  // A fresh map, the stored one read over it, and the first task only when nothing was stored.
  void InitData();
  void ReadLocalData();
  void SaveData();
  void SaveTaskToServer();

  // ---- changes
  // Receives a task from its row and saves; an id already received or without a row is logged and refused.
  bool AddTask(int32_t taskId);
  void RemoveTask(int32_t taskId);
  void SetTaskState(const TownTaskVO& vo, TownTaskState state);
  void SetTaskIsShow(int32_t taskId);
  void SetTaskLastTime(int32_t taskId, int64_t seconds);
  void removeAllData();
  void GotoTask(int32_t taskId);
  void RemoveAllNoAreaTask(int32_t area);

  // ---- server
  // Adopts the server's task states when the server is as far or further (by area) than this device.
  void CheckServerData(const std::optional<std::string>& serverValue);
  std::vector<int32_t> GetServerDoList(const std::string& serverValue) const;
  std::vector<int32_t> GetLocalTaskIdList() const;
  int32_t GetCompleteTaskDay(const std::vector<int32_t>& taskIds) const;
  const ITownTaskVO* GetLastAvailableTask(const ITownTaskVO* row) const;
  // The "tasks" value of today's tasks; none when there is none.
  std::optional<std::string> GetTaskDataToServer() const;
  void DataConflictChange(const std::string& ignored);
  void StepUpdateTaskData(std::vector<int32_t>& taskIds);

  // ---- queries
  TownTaskVO* GetTownTaskVO(int32_t taskId);
  // The received task; an id not received is logged and answers none.
  TownTaskVO* GetTaskVo(int32_t taskId);
  int32_t GetTaskDay() const;
  int32_t GetTaskDayById(int32_t taskId) const;
  bool IsTaskCompleteById(int32_t taskId) const;
  bool CheckeTaskPrepose(int32_t taskId) const;
  std::vector<TownTaskVO*> GetReceiveTaskList();
  std::vector<TownTaskVO*> GetReceivedTaskList();
  std::vector<EventTaskVO> GetReceiveTaskList_Event();
  std::vector<int32_t> GetReceiveTaskIDList() const;
  std::vector<TownTaskVO*> GetToDayReceiveTaskList();
  std::vector<ITownTaskVO*> GetDayTaskList(int32_t day) const;
  int32_t GetAreaTaskCompleteNum(int32_t area) const;
  bool AllTaskComplete_area(int32_t area) const;
  int32_t GetDayCompleteTaskNum(int32_t area) const;
  bool IsAllTaskComplete() const;
  bool IsAllCompleteTaskList(int32_t day) const { (void)day; return ReceiveTaskDic.has_value(); }
  const ITaskGiftItem* GetGigftDataDay(int32_t area) const;
  int32_t GetTaskCompleteState();
  std::string GetTaskProStr() const;
  // The icon lists read the record of the list's first id; an empty list or an unknown id gives none.
  std::vector<int32_t> GetNewTaskIconList(const std::vector<int32_t>& taskIds);
  std::vector<int32_t> GetRecipeIconList(const std::vector<int32_t>& taskIds);
  std::vector<int32_t> GetNewFoodIconList(const std::vector<int32_t>& taskIds);
  const std::vector<int32_t>& GetReceiveAwardList() const { return TownReceiveAwardList; }
  std::vector<int32_t> GetDoingTaskList() const { return {}; }
  std::vector<int32_t> GetUiIconTaskList() const { return {}; }
  // The table's version: the Version text of the first "Task" row ("0.1" for an empty table).
  std::string Version() const;
  bool debug_GetIsDebug() const { return isDebug; }
  void debug_SetIsDebug() { isDebug = !isDebug; }

  void SetLocalization();
  void CheckNewFunctionOpen();
  void onHotDownloadSucceed(int tag, const engine::EventData& data);
  void HotUpdateTask();

  // ---- analytics
  std::string GetTaskAddAnalyticData(int32_t taskId) const;
  std::string GetTaskEndAnalyticData(const TownTaskVO& vo) const;
  std::vector<std::string> GetReceiveTaskDicState() const;
  void AddTaskCoverAnalytic(const std::vector<int32_t>& taskIds, const std::string& source) const;
  void AddTaskCoverFinish() const;

  // The map task id -> state as the "tasks" JSON text.
  static std::string StateMapJson(const std::vector<const TownTaskVO*>& records);
};
