#pragma once
// A received task: a copy of its "Task" row and the player's state (open or complete, shown, how it was
// paid, a countdown end). Stored as one JSON object with the members in this order.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "engine/scene/EventData.h"
#include "engine/scene/Fields.h"

class ITownTaskVO;

enum class TownTaskType : int32_t { NONE = 0, NORMAL = 1, BUILD = 2, Timer = 3, PROP_TIMER = 4, EVENT = 5 };
enum class TownTaskState : int32_t { STOP = 0, COMPLETE = 1 };

// "STOP" or "COMPLETE" (the analytics lists write names).
const char* TownTaskStateName(TownTaskState state);

class TownTaskVO : public Orv::BaseVO {
 public:
  bool Consume = false;
  int32_t Progress = 0;
  bool isShow = false;
  TownTaskState TaskStatus = TownTaskState::STOP;
  TownTaskType TaskType = TownTaskType::NORMAL;
  int64_t LastTime = 0;  // end of a Timer task's countdown, Unix seconds; 0 while not started
  int32_t Spend_type = -1;  // 0 stars, 1 a rewarded advert, -1 not yet paid
  int32_t TaskID = 0;
  int32_t TaskLevel = 1;
  int32_t Props = 1;
  int32_t PropNum = 0;
  int32_t Timer = 0;
  int32_t Day = -1;
  int32_t RestStoryID = 0;
  int32_t BuildID = 0;
  std::vector<int32_t> SuccessorTaskList;
  std::vector<int32_t> PreposeTaskList;
  std::string Description;
  int32_t StoryID = 0;
  int32_t AreaStoryID = 0;
  std::string DetailsTxt;
  std::string Icon;
  bool Disabled = false;
  std::string Version = "0.1";
  int32_t PhotoID = 0;
  int32_t CharacterID = 0;
  std::string TaskProgress;
  int32_t FinishStory = 0;
  std::string EngineerPath = "ui_quickBuild_Alice";
  std::string Map = "TownMap_1";
  int32_t Area = 1;
  int32_t MoveToSlotID = 0;
  int32_t ToTaskSlotID = 0;
  std::vector<int32_t> RecipeID;
  double DurationTime = 0;

  TownTaskVO() = default;
  TownTaskVO(const TownTaskVO& other) : Orv::BaseVO(other) { CopyFields(*this, other); }
  TownTaskVO& operator=(const TownTaskVO& other) {
    if (this != &other) CopyFields(*this, other);
    return *this;
  }
  ~TownTaskVO();  // virtual through BaseVO

  // Copies the row's fields (Icon without spaces); the player's state is left as it is.
  void InitVo(const ITownTaskVO& row);
  // The food lists of this task's row (none when the row is gone).
  std::vector<std::vector<int32_t>> GetFoodDataList() const;
  // Starts the countdown once (an end already set stays) and listens to the one-second tick.
  void SetTaskTime();
  // Seconds left of a Timer task: 0 unless it is an open Timer task with a Timer above 0; 0 or below once
  // the end has passed, and then, with isSendEvet, Timer drops to 0 so that later calls answer 0.
  int64_t GetCompleteTaskTime(bool isSendEvet);
  void OnUpdateTime(int tag, const engine::EventData& data);
  void RemoveEventUpdateTime();

  YELVO_FIELDS(TownTaskVO, Orv::BaseVO, Consume, Progress, isShow, TaskStatus, TaskType, LastTime, Spend_type,
               TaskID, TaskLevel, Props, PropNum, Timer, Day, RestStoryID, BuildID, SuccessorTaskList,
               PreposeTaskList, Description, StoryID, AreaStoryID, DetailsTxt, Icon, Disabled, Version, PhotoID,
               CharacterID, TaskProgress, FinishStory, EngineerPath, Map, Area, MoveToSlotID, ToTaskSlotID,
               RecipeID, DurationTime)

 private:
  bool listening_ = false;
};
