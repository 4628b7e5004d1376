// The task model: first run, saves, server keys, server adoption and the queries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "characters/CharacterModel.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/store/PlayerPrefs.h"
#include "support/CharacterRows.h"
#include "tasks/TaskLineTest.h"
#include "tasks/taskline/ITaskGiftItem.h"

namespace yelvo::test {
namespace {

using S = TownTaskState;

// Adds nothing to TaskLineTest. Tests work on the shared model behind Tasks(); where the store
// itself is in question, a second TownTaskModel reads it back.
class TownTaskModelTest : public TaskLineTest {};

// Task 101 is given only if the player has not entered before and the store has no tasks. Stored
// tasks win over a reset profile, and a player who entered before gets nothing, not a restart.
TEST_F(TownTaskModelTest, FirstRunReceivesTheFirstTaskOnlyWhenNothingIsStored) {
  struct Case {
    const char* name;
    bool entered;
    const char* stored;  // null: nothing stored
    std::vector<int> held;
  } cases[] = {
      {"new player, empty store", false, nullptr, {101}},
      {"profile reset, tasks stored", false,
       R"({"keys":[102,103],"values":[{"TaskID":102,"TaskStatus":1,"Area":1},{"TaskID":103,"Area":1}]})", {102, 103}},
      {"entered before, nothing stored", true, nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::Reset();
    // Reset makes the map absent, which differs from present but empty. Without it, each case
    // would start with the records of the one before.
    Tasks().ReceiveTaskDic.reset();
    Profile().userDataVo.isFinishEnterGame = c.entered;
    if (c.stored) engine::PlayerPrefs::SetString("TOWN_TASK_KEY", c.stored);
    // Must come last: it reads both the entered flag and the store set up above.
    Tasks().InitData();
    EXPECT_EQ(HeldIds(), c.held);
  }
  // The new player's store holds the first task at once.
  engine::PlayerPrefs::Reset();
  Tasks().ReceiveTaskDic.reset();
  Profile().userDataVo.isFinishEnterGame = false;
  Tasks().InitData();
  TownTaskModel again;
  again.InitData();
  EXPECT_EQ(again.GetLocalTaskIdList(), (std::vector<int>{101}));
  EXPECT_EQ(again.GetTownTaskVO(101)->Map, "TownMap_2");
}

TEST_F(TownTaskModelTest, SavesAndServerKeysInTheirStoredForms) {
  Hold({{101, S::COMPLETE}, {102, S::STOP}});
  Tasks().ReceivedTaskGiftList = {1};
  Tasks().SaveData();
  const std::string stored = Stored("TOWN_TASK_KEY");
  // Compares the beginning of the saved text, so the order of the first fields is part of the
  // stored form; renaming or reordering them breaks this check.
  EXPECT_EQ(stored.rfind(R"({"keys":[101,102],"values":[{"Consume":false,"Progress":0,"isShow":false,"TaskStatus":1,)", 0),
            0u)
      << stored;
  EXPECT_EQ(Stored("RECEIVED_TASKGIFT_KEY"), R"({"target":[1]})");
  // The server gets less than the store: a map from task id to state number, 1 for complete and 0
  // for open.
  EXPECT_EQ(Queued("tasks").back(), R"({"101":1,"102":0})");

  // No SaveData follows, yet both queues gain an entry and the reread below finds 102 complete.
  // Changing the state therefore saves and sends by itself.
  Tasks().SetTaskState(*Tasks().GetTownTaskVO(102), S::COMPLETE);
  EXPECT_EQ(Queued("chapter").back(), "102");
  EXPECT_EQ(Queued("tasks").back(), R"({"101":1,"102":1})");
  EXPECT_EQ(Tasks().LastCompleteTaskID, 102);

  // The stored map reads back as the same records.
  TownTaskModel reread;
  // A new object has no records of its own, so what it returns can only come from the store.
  reread.ReadLocalData();
  ASSERT_TRUE(reread.ReceiveTaskDic);
  EXPECT_EQ(reread.GetLocalTaskIdList(), (std::vector<int>{101, 102}));
  EXPECT_EQ(reread.GetTownTaskVO(102)->TaskStatus, S::COMPLETE);
  EXPECT_EQ(reread.ReceivedTaskGiftList, (std::vector<int>{1}));
}

TEST_F(TownTaskModelTest, FullUploadSendsTodaysTasksOnly) {
  Hold({{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::COMPLETE}, {201, S::STOP}});
  // The open task 201 makes area 2 the current one, so the three finished tasks of area 1 are left
  // out.
  EXPECT_EQ(Tasks().GetTaskDataToServer(), std::optional<std::string>(R"({"201":0})"));
  // The map is still present but empty, which yields no value at all rather than an empty map to
  // send.
  Tasks().ReceiveTaskDic->clear();
  EXPECT_EQ(Tasks().GetTaskDataToServer(), std::nullopt);
  ExpectErrors errors;
  const size_t before = Queued("tasks").size();
  Tasks().DataConflictChange("");
  EXPECT_EQ(Queued("tasks").size(), before) << "nothing to send";
  EXPECT_EQ(errors.Count(), 1);
}

// The side that is further on by area wins, and a tie goes to the server. Server tasks of area 2
// replace a local 101 outright, without merging, while a local 301 in area 3 stays. A reply with
// no usable map changes nothing.
TEST_F(TownTaskModelTest, ServerAdoption) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, TownTaskState>> local;
    const char* server;
    std::vector<std::pair<int, int>> after;  // id, state
    bool cleared;
  } cases[] = {
      {"server ahead", {{101, S::COMPLETE}}, R"({"201":1,"202":0})", {{201, 1}, {202, 0}}, true},
      {"equal areas adopt the server", {{201, S::STOP}, {202, S::STOP}}, R"({"201":1,"202":0})", {{201, 1}, {202, 0}}, true},
      {"device ahead", {{301, S::STOP}}, R"({"201":1,"202":0})", {{301, 0}}, false},
      {"ids without rows are skipped", {}, R"({"999":1,"101":1})", {{101, 1}}, true},
      {"empty map", {{101, S::STOP}}, R"({})", {{101, 0}}, false},
      {"not a map", {{101, S::STOP}}, R"([1,2])", {{101, 0}}, false},
  };
  CharacterModel& characters = StartCharacterRows({89});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.local);
    // Set again in each round, because a round that adopts the server's tasks clears it. It is the
    // marker for whether the characters were started again.
    characters.SetChaShowing(89, true);
    Orv::CallTrace::Clear();
    ExpectErrors quiet;
    Tasks().CheckServerData(std::string(c.server));
    std::vector<std::pair<int, int>> got;
    for (const auto& [id, vo] : *Tasks().ReceiveTaskDic) got.emplace_back(id, static_cast<int>(vo.TaskStatus));
    EXPECT_EQ(got, c.after);
    // Adopting the server's tasks starts the characters again from their defaults.
    EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString("character_key_89", "null"))["isShowing"], !c.cleared);
    // The live record has to agree with the stored one checked above; resetting only one of them
    // would fail here.
    EXPECT_EQ(characters.GetChaVOById(89)->isShowing, !c.cleared);
  }
  Hold({{101, S::STOP}});
  Tasks().CheckServerData(std::nullopt);
  EXPECT_EQ(HeldIds(), (std::vector<int>{101}));
}

TEST_F(TownTaskModelTest, DisabledRowsCountWithTheAreaOfTheirFirstEnabledPrerequisite) {
  auto& table = StaticDataManager::GetInstance().TaskMap;
  table.GetItem(301)->Disabled = true;
  table.GetItem(302)->Disabled = true;
  table.GetItem(302)->PreposeTaskList = {301, 202};
  table.GetItem(301)->PreposeTaskList = {202};
  // 302 is disabled, so its prerequisites are tried in order: 301 is disabled too and leads to
  // 202, which is enabled and in area 2. The result is 2.
  EXPECT_EQ(Tasks().GetCompleteTaskDay({302}), 2);
  // With several ids the highest area counts: 301 gives 2 by way of 202, 101 gives 1, so the
  // answer is 2.
  EXPECT_EQ(Tasks().GetCompleteTaskDay({301, 101}), 2);
  EXPECT_EQ(Tasks().GetCompleteTaskDay({999}), 1) << "an id without a row has no area";
  // A loop of disabled rows ends.
  table.GetItem(202)->Disabled = true;
  // Closes the ring 302, 301, 202 and back to 302. The test is mainly that the call returns; the
  // value only has to be at least 1.
  table.GetItem(202)->PreposeTaskList = {302};
  EXPECT_GE(Tasks().GetCompleteTaskDay({302}), 1);
}

TEST_F(TownTaskModelTest, QueriesOverThreeAreas) {
  Hold({{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::STOP}});
  EXPECT_EQ(Tasks().GetTaskDay(), 1);
  struct Case {
    int id;
    bool complete, prepose;
  } cases[] = {{101, true, true}, {103, false, true}, {201, false, false}, {999, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Having the prerequisites and being complete are separate answers: 103 is open, so it has the
    // first and not the second. The unknown id 999 gets false for both.
    EXPECT_EQ(Tasks().IsTaskCompleteById(c.id), c.complete);
    EXPECT_EQ(Tasks().CheckeTaskPrepose(c.id), c.prepose);
  }
  EXPECT_EQ(OpenIds(), (std::vector<int>{103}));
  EXPECT_EQ(Tasks().GetReceiveTaskIDList(), (std::vector<int>{103}));
  EXPECT_EQ(Tasks().GetAreaTaskCompleteNum(1), 2);
  EXPECT_FALSE(Tasks().AllTaskComplete_area(1));
  // Here -1 stands for the current area, which is 1: two of its three tasks are done, the same
  // numbers that "2_3" joins below.
  EXPECT_EQ(Tasks().GetDayCompleteTaskNum(-1), 2);
  EXPECT_EQ(Tasks().GetTaskProStr(), "2_3");
  EXPECT_EQ(Tasks().GetDayTaskList(-1).size(), 3u);
  EXPECT_EQ(Tasks().GetReceiveTaskDicState(), (std::vector<std::string>{"101:COMPLETE", "102:COMPLETE", "103:STOP"}));
  EXPECT_EQ(Tasks().GetGigftDataDay(2)->RewardId, 2);
  // An area without a gift row gives null, so callers have to check before reading the reward.
  EXPECT_EQ(Tasks().GetGigftDataDay(3), nullptr);
  EXPECT_EQ(Tasks().Version(), "1.4");
  EXPECT_FALSE(Tasks().IsAllTaskComplete());

  // An earlier area that is no longer held counts as complete; a later one does not.
  Hold({{201, S::STOP}});
  EXPECT_TRUE(Tasks().IsTaskCompleteById(101));
  EXPECT_FALSE(Tasks().IsTaskCompleteById(301));
  // 101 has just counted as complete by its area alone. This test is stricter and looks at held
  // records, so the two must not be used in place of each other.
  EXPECT_FALSE(Tasks().CheckeTaskPrepose(201)) << "the model's own test wants the prerequisites held";

  Hold({{301, S::COMPLETE}, {302, S::COMPLETE}});
  EXPECT_TRUE(Tasks().IsAllTaskComplete());
}

// The state adds up two facts: 1 if no task is open, plus 2 if the player's stage has no level
// row. An open task at stage 400 gives 2; none open there gives 3.
TEST_F(TownTaskModelTest, TaskCompleteStates) {
  struct Case {
    bool open, levelRow;
    int state;
  } cases[] = {{true, true, 0}, {true, false, 2}, {false, true, 1}, {false, false, 3}};
  Progress().InitModel();
  // The game record is dereferenced in the loop, so the progress model must be set up first.
  Progress().InitGameVO();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state));
    Hold({{101, c.open ? S::STOP : S::COMPLETE}});
    Progress().gameDataVO->stage = c.levelRow ? 1 : 400;
    EXPECT_EQ(Tasks().GetTaskCompleteState(), c.state);
  }
}

TEST_F(TownTaskModelTest, ChangesAndTheDebugSwitch) {
  Hold({{101, S::COMPLETE}, {102, S::STOP}, {201, S::STOP}});
  Tasks().GetTownTaskVO(102)->LastTime = kNowSeconds + 300;
  // Despite its name, the call subtracts: now + 300 less 600 gives now - 300.
  Tasks().SetTaskLastTime(102, 600);
  EXPECT_EQ(Tasks().GetTownTaskVO(102)->LastTime, kNowSeconds - 300) << "moved past the current time";
  Tasks().GetTownTaskVO(102)->TaskType = TownTaskType::Timer;
  Tasks().GetTownTaskVO(102)->Timer = 60;
  EXPECT_LE(Tasks().GetTownTaskVO(102)->GetCompleteTaskTime(false), 0);
  // Now - 300 less now is -300, and the result is held at 0 instead of going negative.
  Tasks().SetTaskLastTime(102, kNowSeconds);
  EXPECT_EQ(Tasks().GetTownTaskVO(102)->LastTime, 0) << "at 0 or below it is 0";
  Tasks().GetTownTaskVO(102)->LastTime = kNowSeconds + 900;
  Tasks().SetTaskLastTime(102, 600);
  EXPECT_EQ(Tasks().GetTownTaskVO(102)->LastTime, kNowSeconds + 300);
  Tasks().SetTaskLastTime(201, 600);
  EXPECT_EQ(Tasks().GetTownTaskVO(201)->LastTime, 0) << "a countdown never started stays";

  // Each call flips the switch, so the second one below turns it off again. While it is on, the
  // lists of open tasks come back empty, though the records are untouched.
  Tasks().debug_SetIsDebug();
  EXPECT_TRUE(Tasks().GetReceiveTaskList().empty());
  EXPECT_TRUE(Tasks().GetReceiveTaskList_Event().empty());
  EXPECT_EQ(Tasks().GetReceivedTaskList().size(), 2u);
  Tasks().debug_SetIsDebug();

  // 102 is open and in area 1, so it goes. 101 is in area 1 too but complete, so it stays, and 201
  // belongs to the area that is kept.
  Tasks().RemoveAllNoAreaTask(2);
  EXPECT_EQ(HeldIds(), (std::vector<int>{101, 201})) << "only open records of other areas leave";

  Tasks().GotoTask(302);
  EXPECT_EQ(HeldIds(), (std::vector<int>{302}));
}

TEST_F(TownTaskModelTest, UnknownIdsAreRefusedAndEmptyListsGiveNothing) {
  Hold({{101, S::COMPLETE}});
  ExpectErrors errors;
  EXPECT_FALSE(Tasks().AddTask(101)) << "already received";
  EXPECT_FALSE(Tasks().AddTask(999)) << "no row";
  EXPECT_EQ(Tasks().GetTaskVo(555), nullptr);
  // Each of the three refusals logs exactly one error, and none of them changes the records held.
  EXPECT_EQ(errors.Count(), 3);
  EXPECT_EQ(HeldIds(), (std::vector<int>{101}));
  EXPECT_TRUE(Tasks().GetNewTaskIconList({}).empty());
  EXPECT_TRUE(Tasks().GetRecipeIconList({}).empty());
  EXPECT_TRUE(Tasks().GetNewFoodIconList({}).empty());
  EXPECT_TRUE(Tasks().GetNewTaskIconList({999}).empty());

  Hold({{101, S::COMPLETE}, {102, S::STOP}});
  // The answer comes from the table, not from the records: 103 is listed because it follows 101,
  // although it is not held.
  EXPECT_EQ(Tasks().GetNewTaskIconList({101}), (std::vector<int>{102, 103}));
  EXPECT_EQ(Tasks().GetRecipeIconList({102}), (std::vector<int>{4001}));
  // Gives the item's id only; the count of three that row 102 awards with it is not part of the
  // list.
  EXPECT_EQ(Tasks().GetNewFoodIconList({102}), (std::vector<int>{1004}));
}

TEST_F(TownTaskModelTest, AddTaskReportsTheAcceptanceAndLocalisesLater) {
  Hold({});
  Items().ChangeItemNum(1002, 7);
  Orv::CallTrace::Clear();
  // The balance at this moment goes into the report: 7 stars, set above, and 0 coins. Accepting
  // also sends the new state by itself, as the last check shows. With one task open, the other
  // four id properties are filled with -1.
  ASSERT_TRUE(Tasks().AddTask(201));
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_task_accept"),
            (std::vector<std::string>{R"(AnalyticInit.OnEvent(g_task_accept,{"g_task_id":201,"g_task_type":1,"g_task_star":7,"g_coin_num":0}))"}));
  // The player's open tasks go to the analytics user properties: the list, then the five lowest ids.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnUserSet(g_user_task_id"),
            (std::vector<std::string>{"AnalyticInit.OnUserSet(g_user_task_id,[201])",
                                      "AnalyticInit.OnUserSet(g_user_task_id_0,201)",
                                      "AnalyticInit.OnUserSet(g_user_task_id_1,-1)",
                                      "AnalyticInit.OnUserSet(g_user_task_id_2,-1)",
                                      "AnalyticInit.OnUserSet(g_user_task_id_3,-1)",
                                      "AnalyticInit.OnUserSet(g_user_task_id_4,-1)"}));
  EXPECT_EQ(Queued("tasks").back(), R"({"201":0})");
}

}  // namespace
}  // namespace yelvo::test
