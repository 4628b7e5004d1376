#pragma once
// A row of the task table "Task", keyed by TaskID; the table's row order is the order of the task line.
// Absent members keep the defaults below.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

class ITownTaskVO {
 public:
  int32_t TaskID = 0;
  int32_t TaskType = 1;  // TownTaskType
  int32_t TaskLevel = 1;  // 1: a main task, anything else an additional one
  int32_t Props = 1;  // price item; 1050 (AD_Star) offers a star start and an advert start
  int32_t PropNum = 0;  // stars the task costs; below 1 it is free
  int32_t Timer = 0;  // seconds: the slot's build time, or a Timer task's countdown
  int32_t Day = -1;
  int32_t RestStoryID = 0;
  std::string TaskProgress;
  int32_t BuildID = 0;
  std::vector<int32_t> SuccessorTaskList;
  std::vector<int32_t> PreposeTaskList;
  std::string Description;
  int32_t StoryID = -1;
  std::string DetailsTxt;
  std::string Icon;
  bool Disabled = false;
  std::string Version = "0.1";  // the table's version; only the first row's is read
  int32_t PhotoID = 0;
  int32_t CharacterID = 0;
  int32_t FinishStory = 0;
  std::string EngineerPath = "ui_quickBuild_Alice";
  std::vector<int32_t> RecipeID;
  int32_t AreaStoryID = 0;
  std::vector<int32_t> FoodData1;  // [item id, count]
  std::vector<int32_t> FoodData2;
  std::vector<int32_t> FoodData3;
  int32_t GoToTask = -1;
  int32_t Area = -1;  // areas are numbered from 1; -1 belongs to no area
  std::string Map = "TownMap_1";
  int32_t MoveToSlotID = 0;
  int32_t ToTaskSlotID = 0;
  std::vector<int32_t> RandomStory;  // rows of "RandomStory"

  int32_t GetAreaValue() const { return Area; }
  // One element of RandomStory chosen uniformly; 0 (no row) for an empty list.
  int32_t GetRandomStoryID() const;
  // The food rewards FoodData1..3 that are present, in this order.
  std::vector<std::vector<int32_t>> GetFoodDataList() const;

  YELVO_RECORD(ITownTaskVO, TaskID, TaskType, TaskLevel, Props, PropNum, Timer, Day, RestStoryID, TaskProgress,
               BuildID, SuccessorTaskList, PreposeTaskList, Description, StoryID, DetailsTxt, Icon, Disabled,
               Version, PhotoID, CharacterID, FinishStory, EngineerPath, RecipeID, AreaStoryID, FoodData1,
               FoodData2, FoodData3, GoToTask, Area, Map, MoveToSlotID, ToTaskSlotID, RandomStory)
};
