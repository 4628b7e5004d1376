/*
 * Keeps one slot's record: the build state with its timer, and the list of display commands.
 * StartBuildingByTask sets the timer that GetCompleteTime reads and ReduceCompleteTime shortens.
 * The command methods work on cmdData, whose order is the play order, so new entries go to the
 * end.
 */
#include "town/TownSlotVO.h"

#include <charconv>

#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "town/ITownSlotActionItem.h"
#include "tasks/taskline/TownTaskModel.h"

namespace {
// The whole text must be a number: "12" passes, while "12a", an empty text and a number too large
// for int fail.
bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

void TownSlotPair::ConvertToCmd() {
  if (actionCmd != SlotAtionCmd::None || value.empty()) return;
  int n = 0;
  if (ParseInt(value, n)) {
    if (ITownSlotActionItem* row = StoryDataManager::GetInstance().GetSlotActionCmdById(n)) actionCmd = row->actionCmd;
    return;
  }
  engine::Debug::LogError("TownSlotPair: the saved command value '" + value + "' is no slot action id; showing it as a skin");
  actionCmd = SlotAtionCmd::Slot_CosplayStatic;
}

void TownSlotVO::StartBuildingByTask(int taskId, bool propTimer) {
  // A timer started by a prop leaves the building task's id as it was.
  if (!propTimer) buildTaskId = taskId;
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  const TownTaskVO* task = tasks ? tasks->GetTownTaskVO(taskId) : nullptr;
  if (task && task->Timer > 0) {
    BuildStatus = SlotBuildStatus::SBS_BUILDING;
    timerTaskId = taskId;
    CompleteTimestamp = Orv::TimeManager::GetTimeStamp(true) + task->Timer;
  } else {
    BuildStatus = SlotBuildStatus::SBS_COSPLAYED;
  }
}

int64_t TownSlotVO::GetCompleteTime() const {
  if (BuildStatus != SlotBuildStatus::SBS_BUILDING || CompleteTimestamp == 0) return 0;
  // With an end at 1000 and the clock at 940, 60 seconds are left; after a reduction by 100 the
  // end is 900 and the answer is 0, not -40.
  const int64_t left = CompleteTimestamp - Orv::TimeManager::GetTimeStamp(true);
  return left > 0 ? left : 0;
}

void TownSlotVO::ReduceCompleteTime(int64_t seconds) {
  if (BuildStatus != SlotBuildStatus::SBS_BUILDING || CompleteTimestamp == 0) return;
  CompleteTimestamp -= seconds;
  if (CompleteTimestamp <= 0) CompleteTimestamp = 0;
}

const std::string* TownSlotVO::GetCurCosplayValue() const {
  for (auto it = cmdData.rbegin(); it != cmdData.rend(); ++it)
    if (it->actionCmd == SlotAtionCmd::Slot_CosplayStatic) return &it->key;
  return nullptr;
}

// The pointer leads into cmdData and is valid until the list next grows or is cleared.
TownSlotPair* TownSlotVO::TryGetKey(const std::string& key) {
  for (TownSlotPair& p : cmdData)
    if (p.key == key) return &p;
  return nullptr;
}

void TownSlotVO::SetCmdPairValue(const TownSlotPair& pair) {
  if (TownSlotPair* p = TryGetKey(pair.key)) {
    p->actionCmd = pair.actionCmd;
    return;
  }
  cmdData.push_back(pair);
}

void TownSlotVO::SetCmdListValue(const std::vector<TownSlotPair>& list) {
  // Appends without comparing keys, unlike SetCmdPairValue, so equal keys can stand twice;
  // TryGetKey then finds the earlier one.
  cmdData.insert(cmdData.end(), list.begin(), list.end());
}
