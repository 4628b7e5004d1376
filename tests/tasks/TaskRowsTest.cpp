// Task rows, received task records, gift rows and the Timer countdown.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "engine/json/Json.h"
#include "tasks/TaskLineTest.h"
#include "tasks/taskline/ITaskGiftItem.h"
#include "tasks/taskline/TownTaskVO.h"

namespace yelvo::test {
namespace {

// Checks task data from the configuration row parsed out of JSON, through the record that InitVo
// fills from it, to the countdown which that record runs on the game clock. The fixture's loaded
// tables supply row 102, both as a source for a record and as the place a restored record finds
// its foods. Countdown cases measure from kNowSeconds, where the clock stands when a test begins.
// Gift rows are parsed on their own and need no table.
class TaskRowsTest : public TaskLineTest {};

TEST_F(TaskRowsTest, AbsentKeysTakeTheirDefaults) {
  struct Case {
    const char* json;
    const char* map;
    int area, story, type, day;
    const char* version;
    const char* icon;  // on the received record
  } cases[] = {
      {R"({"TaskID":1})", "TownMap_1", -1, -1, 1, -1, "0.1", ""},
      {R"({"TaskID":2,"Map":"TownMap_2","Area":3,"StoryID":12,"TaskType":3,"Day":2,"Version":"2.0"})", "TownMap_2", 3,
       12, 3, 2, "2.0", ""},
      {R"({"TaskID":3,"Icon":" task icon 3 "})", "TownMap_1", -1, -1, 1, -1, "0.1", "taskicon3"},
      {R"({"TaskID":4,"Icon":"ui_brücke"})", "TownMap_1", -1, -1, 1, -1, "0.1", "ui_brücke"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto row = engine::json::FromJson<ITownTaskVO>(c.json);
    EXPECT_EQ(row.Map, c.map);
    EXPECT_EQ(row.Area, c.area);
    EXPECT_EQ(row.StoryID, c.story);
    EXPECT_EQ(row.TaskType, c.type);
    EXPECT_EQ(row.Day, c.day);
    EXPECT_EQ(row.Version, c.version);
    // No case sets these three keys, so each row must show the reader's defaults, which differ by
    // field: -1 for GoToTask but 1 for Props.
    EXPECT_EQ(row.EngineerPath, "ui_quickBuild_Alice");
    EXPECT_EQ(row.GoToTask, -1);
    EXPECT_EQ(row.Props, 1);
    TownTaskVO vo;
    vo.InitVo(row);
    // InitVo removes inner spaces as well as outer ones, so " task icon 3 " becomes "taskicon3",
    // while the multi-byte letter in "ui_brücke" comes through whole.
    EXPECT_EQ(vo.Icon, c.icon);
    EXPECT_EQ(vo.Map, c.map);
    EXPECT_EQ(vo.Area, c.area);
    EXPECT_EQ(static_cast<int>(vo.TaskType), c.type);
  }
}

// Compares the whole text, so renaming, moving or adding a stored member fails here. Row 102 has
// food, yet the record's text carries none.
TEST_F(TaskRowsTest, ARecordIsStoredWithEveryMemberInOrder) {
  TownTaskVO vo;
  vo.InitVo(*StaticDataManager::GetInstance().TaskMap.GetItem(102));
  // Differs from the fresh record's -1, so the stored 0 can only come from this assignment.
  vo.Spend_type = 0;
  vo.LastTime = 1700000060;
  EXPECT_EQ(vo.ToJson(),
            R"({"Consume":false,"Progress":0,"isShow":false,"TaskStatus":0,"TaskType":2,"LastTime":1700000060,)"
            R"("Spend_type":0,"TaskID":102,"TaskLevel":1,"Props":1,"PropNum":10,"Timer":60,"Day":1,"RestStoryID":0,)"
            R"("BuildID":2002,"SuccessorTaskList":[],"PreposeTaskList":[101],"Description":"","StoryID":-1,)"
            R"("AreaStoryID":0,"DetailsTxt":"","Icon":"","Disabled":false,"Version":"0.1","PhotoID":7,"CharacterID":0,)"
            R"("TaskProgress":"","FinishStory":0,"EngineerPath":"ui_quickBuild_Alice","Map":"TownMap_1","Area":1,)"
            R"("MoveToSlotID":0,"ToTaskSlotID":0,"RecipeID":[4001],"DurationTime":0.0})");
  TownTaskVO back;
  // Overwriting touches just the keys present. The rest keep the record's own defaults, which are
  // not the row's: StoryID is 0 here but -1 on a parsed row without that key.
  ASSERT_TRUE(back.FromJsonOverwrite(R"({"TaskID":102,"TaskStatus":1})"));
  EXPECT_EQ(back.TaskStatus, TownTaskState::COMPLETE);
  EXPECT_EQ(back.Area, 1) << "a fresh record's area is 1";
  EXPECT_EQ(back.StoryID, 0);
  EXPECT_EQ(back.Spend_type, -1);
  EXPECT_EQ(back.GetFoodDataList(), (std::vector<std::vector<int32_t>>{{1004, 3}})) << "foods come from the row";
}

// A pair counts only with a usable id and a count above zero, and a gap doesn't end the scan: in
// the second case 1001 x 0 and -1 x 4 drop out, yet the fourth pair still gives 1006 x 1.
TEST_F(TaskRowsTest, GiftAwardsSkipPairsWithoutIdOrCount) {
  struct Case {
    const char* json;
    std::vector<std::pair<int, int>> awards;
  } cases[] = {
      {R"({"AwardId1":1001,"AwardNumber1":5,"AwardId3":1002,"AwardNumber3":2})", {{1001, 5}, {1002, 2}}},
      {R"({"AwardId1":1001,"AwardNumber1":0,"AwardId2":-1,"AwardNumber2":4,"AwardId4":1006,"AwardNumber4":1})", {{1006, 1}}},
      {R"({})", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::vector<std::pair<int, int>> got;
    for (const ItemVO& item : engine::json::FromJson<ITaskGiftItem>(c.json).GetAwardList()) got.emplace_back(item.id, item.num);
    EXPECT_EQ(got, c.awards);
  }
}

TEST_F(TaskRowsTest, FoodListsAndRandomStoriesOfARow) {
  const auto row = engine::json::FromJson<ITownTaskVO>(R"({"FoodData1":[1,2],"FoodData3":[5,6],"RandomStory":[4]})");
  // The absent FoodData2 leaves no empty entry, so a position in the result is not the number in
  // the key.
  EXPECT_EQ(row.GetFoodDataList(), (std::vector<std::vector<int32_t>>{{1, 2}, {5, 6}}));
  // One entry makes the random pick predictable.
  EXPECT_EQ(row.GetRandomStoryID(), 4);
  ExpectErrors quiet;
  EXPECT_EQ(ITownTaskVO{}.GetRandomStoryID(), 0) << "an empty list picks nothing";
}

TEST_F(TaskRowsTest, TimerCountdownOnTheGameClock) {
  struct Case {
    const char* name;
    TownTaskType type;
    TownTaskState state;
    int timer;
    int64_t endOffset;  // LastTime relative to now
    // With true, the read that finds the end passed still returns the negative remainder but also
    // ends the countdown, hence -10, then 0. With false, reading changes nothing and -10 repeats.
    bool flag;
    std::vector<int64_t> reads;  // successive answers
  } cases[] = {
      {"running", TownTaskType::Timer, TownTaskState::STOP, 60, 45, true, {45, 45}},
      {"passed, without flag", TownTaskType::Timer, TownTaskState::STOP, 60, -10, false, {-10, -10, -10}},
      {"passed, with flag", TownTaskType::Timer, TownTaskState::STOP, 60, -10, true, {-10, 0, 0}},
      {"a build task", TownTaskType::BUILD, TownTaskState::STOP, 60, 45, true, {0}},
      {"a prop timer task", TownTaskType::PROP_TIMER, TownTaskState::STOP, 60, 45, true, {0}},
      {"complete", TownTaskType::Timer, TownTaskState::COMPLETE, 60, 45, true, {0}},
      {"no timer", TownTaskType::Timer, TownTaskState::STOP, 0, 45, true, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TownTaskVO vo;
    vo.TaskType = c.type;
    vo.TaskStatus = c.state;
    vo.Timer = c.timer;
    vo.LastTime = kNowSeconds + c.endOffset;
    std::vector<int64_t> got;
    // Reads go to the same record on purpose, since an earlier read can change the next answer.
    for (size_t i = 0; i < c.reads.size(); ++i) got.push_back(vo.GetCompleteTaskTime(c.flag));
    EXPECT_EQ(got, c.reads);
  }
}

TEST_F(TaskRowsTest, SetTaskTimeStartsOnceAndTheTickEndsTheCountdown) {
  TownTaskVO vo;
  vo.TaskType = TownTaskType::Timer;
  vo.Timer = 2;
  vo.SetTaskTime();
  EXPECT_EQ(vo.LastTime, kNowSeconds + 2);
  engine::Clock::SetNowMillis((kNowSeconds + 1) * 1000, false);
  // Computing the end afresh at this moment would give kNowSeconds + 3.
  vo.SetTaskTime();
  EXPECT_EQ(vo.LastTime, kNowSeconds + 2) << "an end already set stays";
  auto& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::UPDATE_TIMER);
  // Timer holds the full duration and isn't counted down: with one second left it is still 2.
  EXPECT_EQ(vo.Timer, 2);
  engine::Clock::SetNowMillis((kNowSeconds + 2) * 1000, false);
  // The remainder is exactly 0 here, which already counts as ended.
  bus.DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_EQ(vo.Timer, 0) << "the tick at the end stops the countdown";
  EXPECT_EQ(vo.GetCompleteTaskTime(false), 0);
  vo.RemoveEventUpdateTime();
  // The count covers the whole bus, so zero also shows that calling SetTaskTime twice left no
  // second listener behind.
  EXPECT_EQ(bus.ListenerCount(static_cast<int>(UserEventType::UPDATE_TIMER)), 0);
}

}  // namespace
}  // namespace yelvo::test
