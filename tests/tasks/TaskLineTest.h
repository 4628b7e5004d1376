#pragma once
// Fixture for the task line: the player fixture's item table and store, a small task table of three
// areas read through the configuration reader, its area gifts, area stories and random stories, the
// profile, inventory and task models, and a trace of the bus events the task line raises.
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/IRandomStoryItemVo.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "player/PlayerTest.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/AreaStoryModel.h"
#include "tasks/taskline/IAreaStoryItemVo.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"

namespace yelvo::test {

class TaskLineTest : public PlayerTest {
 protected:
  // Area 1: 101 (the first, a story and a build) opens 102 (a timed build with food, a recipe and a
  // photo) and 103 (a character and an area story). Area 2: 201 after both, 202 (a rest story and a
  // build, an area story). Area 3: 301 after 202, 302 after 301 and 202.
  static constexpr const char* kTasks = R"(
    {"TaskID":101,"Area":1,"Day":1,"PropNum":5,"BuildID":2001,"StoryID":5001,"Version":"1.4","SuccessorTaskList":[102,103],"Map":"TownMap_2"},
    {"TaskID":102,"Area":1,"Day":1,"PropNum":10,"TaskType":2,"Timer":60,"BuildID":2002,"PreposeTaskList":[101],
     "FoodData1":[1004,3],"RecipeID":[4001],"PhotoID":7},
    {"TaskID":103,"Area":1,"Day":1,"PropNum":10,"CharacterID":3,"AreaStoryID":1,"PreposeTaskList":[101]},
    {"TaskID":201,"Area":2,"Day":2,"PropNum":20,"PreposeTaskList":[102,103]},
    {"TaskID":202,"Area":2,"Day":2,"PropNum":20,"RestStoryID":9,"BuildID":2003,"StoryID":5002,"AreaStoryID":2,"PreposeTaskList":[201]},
    {"TaskID":301,"Area":3,"Day":3,"PropNum":30,"PreposeTaskList":[202]},
    {"TaskID":302,"Area":3,"Day":3,"PropNum":30,"PreposeTaskList":[301,202]})";

  void SetUp() override {
    PlayerTest::SetUp();
    Table("Task", kTasks);
    Table("TaskGiftList", R"({"RewardId":1,"TheXDay":1,"AwardId1":1001,"AwardNumber1":50,"AwardId3":1002,"AwardNumber3":3},
                             {"RewardId":2,"TheXDay":2,"AwardId1":1001,"AwardNumber1":100})");
    LoadTables();
    auto& story = StoryDataManager::GetInstance();
    story.areaStoryItemMap.list = {AreaStory(1, 1, 3005), AreaStory(2, 2, 3006)};
    story.areaStoryItemMap.InitMap();
    Items().InitModel();
    Stories().InitModel();
    auto& bus = Orv::EventManager::Instance();
    for (auto tag : {UserEventType::ALBUM_UPDATE_REDPOINT, UserEventType::COOK_BOOK_PROP_ANIM})
      bus.AddEventListener(tag, Orv::EventListener::Forever(
                                    [](int t, const engine::EventData& d) {
                                      Orv::CallTrace::Record("event " + std::to_string(t) + " " + d.ToString());
                                    },
                                    "TaskLineTest." + std::to_string(static_cast<int>(tag))));
    Orv::CallTrace::Clear();
  }

  static IAreaStoryItemVo AreaStory(int key, int area, int storyId) {
    IAreaStoryItemVo row;
    row.AreaStoryID = key;
    row.AreaID = area;
    row.StoryID = storyId;
    return row;
  }
  static TownTaskModel& Tasks() { return *Models().townTaskModel; }
  static TownTaskManager& Manager() { return TownTaskManager::Instance(); }
  static AreaStoryModel& Stories() { return *Models().areaStoryModel; }
  // Sets the held tasks: each id received with its state.
  static void Hold(const std::vector<std::pair<int, TownTaskState>>& held) {
    Tasks().ReceiveTaskDic.emplace();
    for (const auto& [id, state] : held) {
      TownTaskVO vo;
      vo.InitVo(*StaticDataManager::GetInstance().TaskMap.GetItem(id));
      vo.TaskStatus = state;
      Tasks().ReceiveTaskDic->try_emplace(id, vo);
    }
  }
  static std::vector<int> HeldIds() { return Tasks().GetLocalTaskIdList(); }
  static std::vector<int> OpenIds() {
    std::vector<int> out;
    for (TownTaskVO* vo : Tasks().GetReceivedTaskList()) out.push_back(vo->TaskID);
    return out;
  }
  // Completes a held task through the manager.
  static void Complete(int id) {
    TownTaskVO* vo = Tasks().GetTownTaskVO(id);
    ASSERT_NE(vo, nullptr) << id;
    Manager().CompleteToTask(*vo);
  }
  static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
};

}  // namespace yelvo::test
