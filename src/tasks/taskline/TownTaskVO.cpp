/*
 * Fills a task record from its table row and runs the countdown of timed tasks. SetTaskTime fixes
 * the end time and subscribes to the timer event; a tick then goes through OnUpdateTime to
 * GetCompleteTaskTime, which ends the countdown once its time has passed. The subscription holds a
 * raw pointer to the record, so the destructor has to drop it.
 */
#include "tasks/taskline/TownTaskVO.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "tasks/taskline/ITownTaskVO.h"

const char* TownTaskStateName(TownTaskState state) { return state == TownTaskState::COMPLETE ? "COMPLETE" : "STOP"; }

namespace {
// One key per record: the bus removes a listener by owner and key.
std::string TickKey(const TownTaskVO* vo) { return "TownTaskVO.OnUpdateTime@" + std::to_string(reinterpret_cast<uintptr_t>(vo)); }
}  // namespace

TownTaskVO::~TownTaskVO() { RemoveEventUpdateTime(); }

void TownTaskVO::InitVo(const ITownTaskVO& row) {
  TaskID = row.TaskID;
  TaskLevel = row.TaskLevel;
  Props = row.Props;
  PropNum = row.PropNum;
  Timer = row.Timer;
  Day = row.Day;
  RestStoryID = row.RestStoryID;
  BuildID = row.BuildID;
  SuccessorTaskList = row.SuccessorTaskList;
  PreposeTaskList = row.PreposeTaskList;
  Description = row.Description;
  StoryID = row.StoryID;
  AreaStoryID = row.AreaStoryID;
  DetailsTxt = row.DetailsTxt;
  Icon = row.Icon;
  Icon.erase(std::remove(Icon.begin(), Icon.end(), ' '), Icon.end());
  Disabled = row.Disabled;
  Version = row.Version;
  PhotoID = row.PhotoID;
  CharacterID = row.CharacterID;
  TaskProgress = row.TaskProgress;
  FinishStory = row.FinishStory;
  EngineerPath = row.EngineerPath;
  Map = row.Map;
  Area = row.Area;
  MoveToSlotID = row.MoveToSlotID;
  ToTaskSlotID = row.ToTaskSlotID;
  RecipeID = row.RecipeID;
  TaskType = static_cast<TownTaskType>(row.TaskType);
}

std::vector<std::vector<int32_t>> TownTaskVO::GetFoodDataList() const {
  const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(TaskID);
  return row ? row->GetFoodDataList() : std::vector<std::vector<int32_t>>{};
}

void TownTaskVO::SetTaskTime() {
  // LastTime is a stored field, so a loaded record keeps its old end: with now at 1000 and Timer
  // 300 the end is 1300, and a call at 1200 leaves it at 1300.
  if (LastTime <= 0) LastTime = Orv::TimeManager::GetTimeStamp(true) + Timer;
  // The flag is not a stored field: a loaded or copy-constructed record starts unsubscribed and
  // needs its own SetTaskTime call.
  if (listening_) return;
  listening_ = true;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::UPDATE_TIMER,
      Orv::EventListener::Forever([this](int tag, const engine::EventData& d) { OnUpdateTime(tag, d); }, TickKey(this)));
}

int64_t TownTaskVO::GetCompleteTaskTime(bool isSendEvet) {
  if (Timer < 1 || TaskType != TownTaskType::Timer || TaskStatus == TownTaskState::COMPLETE) return 0;
  const int64_t left = LastTime - Orv::TimeManager::GetTimeStamp(true);
  // With the end at 1300 and now at 1305 this call still returns -5; Timer at 0 makes the guard
  // above answer 0 from then on.
  if (left <= 0 && isSendEvet) Timer = 0;
  return left;
}

void TownTaskVO::OnUpdateTime(int, const engine::EventData&) { GetCompleteTaskTime(true); }

void TownTaskVO::RemoveEventUpdateTime() {
  if (!listening_) return;
  listening_ = false;
  // At shutdown the bus can be gone before the record. Removal matches the key, so the callback
  // may be null.
  if (engine::Singleton<Orv::EventManager>::Exists())
    Orv::EventManager::Instance().RemoveEventListener(UserEventType::UPDATE_TIMER,
                                                      Orv::EventListener::Forever(nullptr, TickKey(this)));
}
