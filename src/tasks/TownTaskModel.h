#pragma once
#include <set>
#include <string>
#include <vector>

#include "core/BaseModel.h"

// The model of the main task line's progress. For now it notes its start-up in Orv::CallTrace
// ("TownTaskModel.InitModel") and answers task completion from completedTaskIds, which nothing but
// tests fills until the task line comes.
class TownTaskModel : public Orv::BaseModel {
 public:
  void InitModel() override;

  bool IsTaskCompleteById(int taskId) const { return completedTaskIds.contains(taskId); }
  // The task table's version: the Version column of its first row (0 for an empty table).
  int Version() const;
  // Saves the received tasks and taken area gifts locally and queues them for the server; for now it
  // notes itself in Orv::CallTrace ("TownTaskModel.SaveData") until the task line comes.
  void SaveData();

  std::set<int> completedTaskIds;
  // The current town task, for analytics (0 until the task line comes).
  int curTaskID = 0;

  // Least forms for analytics until the task line comes: the received, not completed tasks of the
  // current task area (settable by tests) and "<completed>_<tasks of the area>" ("" without an area).
  std::vector<int> receivedTaskIds;
  std::vector<int> GetReceiveTaskIDList() const { return receivedTaskIds; }
  std::string taskProStr;
  std::string GetTaskProStr() const { return taskProStr; }
};
