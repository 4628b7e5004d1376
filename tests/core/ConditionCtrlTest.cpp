/*
 * Checks how ConditionCtrl answers the conditions listed in Config/Condition.json. A condition is
 * a set of clauses that compare a measured value of the player with a parameter, folded into one
 * result by its LogicType. The tests change the measured values through the player models and then
 * ask by id. The table is read at Init, so the fixture writes the file before that call.
 */
#include <gtest/gtest.h>

#include "core/ConditionCtrl.h"
#include "core/TimeManager.h"
#include "player/PlayerTest.h"
#include "core/StaticDataManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"

namespace yelvo::test {
namespace {

class ConditionCtrlTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteStagePage("stage_1_en", 1, 20, 20);
    // Clause type 1 measures the level, type 4 today's passes and type 3 a completed task.
    // Operation 4 means at least the parameter. LogicType 1 needs all clauses to hold, 0 needs
    // one.
    Write("Config/Condition.json", R"({"conditionList":[
      {"Id":1,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":4,"Param":10}]},
      {"Id":2,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":4,"Param":5},{"ConditionType":4,"Operation":4,"Param":3}]},
      {"Id":3,"LogicType":0,"contentList":[{"ConditionType":1,"Operation":4,"Param":5},{"ConditionType":4,"Operation":4,"Param":3}]},
      {"Id":4,"LogicType":0,"contentList":[{"ConditionType":1,"Operation":4,"Param":1},{"ConditionType":2,"Operation":4,"Param":1}]},
      {"Id":5,"LogicType":1,"contentList":[{"ConditionType":3,"Operation":4,"Param":1203}]},
      {"Id":6,"LogicType":0,"contentList":[{"ConditionType":1,"Operation":7,"Param":1},{"ConditionType":4,"Operation":4,"Param":0}]},
      {"Id":7,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":7,"Param":1},{"ConditionType":4,"Operation":4,"Param":0}]},
      {"Id":8,"LogicType":5,"contentList":[{"ConditionType":1,"Operation":4,"Param":1}]},
      {"Id":9,"DisappearNext":1,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":4,"Param":12}]},
      {"Id":10,"DisappearNext":1,"LogicType":1},
      {"Id":11,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":1,"Param":3}]},
      {"Id":11,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":2,"Param":3}]},
      {"Id":12,"LogicType":1,"contentList":[]}
    ]})");
    LoadTables();
    Profile().InitModel();
    Progress().InitModel();
    ConditionCtrl::Init();
  }
  // The main line at a stage whose level id is the stage.
  void AtStage(int stage) {
    // Created only on demand, because the first check below depends on there being no main line
    // yet.
    if (!Progress().gameDataVO) Progress().gameDataVO = std::make_shared<Orv::GameDataVO>();
    Progress().gameDataVO->stage = stage;
    Progress().gameDataVO->level_id = stage;
  }
  void PassedToday(int n) {
    // The count is stored together with the day id as a number, so it belongs to the present day.
    Profile().userDataVo.todayPassLevelNum = {std::stoi(Orv::TimeManager::GetTodayDayID()), n};
  }
};

TEST_F(ConditionCtrlTest, ClausesFoldWithAndOrOr) {
  // Has to run before the first AtStage, which creates the main line.
  EXPECT_FALSE(ConditionCtrl::GetConditionById(1)) << "no main line yet: the level is not measured";
  struct Case {
    int stage, passed, id;
    bool want;
  } cases[] = {
      {9, 0, 1, false}, {10, 0, 1, true},                       // one clause
      {5, 2, 2, false}, {5, 3, 2, true}, {4, 3, 2, false},       // And
      {4, 3, 3, true},  {5, 0, 3, true}, {4, 2, 3, false},       // Or
      {20, 0, 4, false},                                         // a Task clause stops with false
      {1, 1, 6, true},  {1, 1, 7, false},                        // operation 7 compares false
      {9, 0, 8, false},                                          // an unknown fold yields false
      {2, 0, 11, false}, {4, 0, 11, true},                       // the later item of an id wins
      {9, 0, 12, false}, {9, 0, 99, false},                      // no clauses, no item
  };
  // Condition 2 at stage 5 with 2 passes: 5 reaches 5 but 2 misses 3, so And gives false.
  // Condition 3 at stage 4 with 3 passes holds through its second clause. Condition 4 stays false
  // at stage 20 although it folds with Or and its level clause holds. Operation 7 only makes its
  // own clause false, so condition 6 still holds through the other one.
  for (const Case& c : cases) {
    SCOPED_TRACE("condition " + std::to_string(c.id) + " at stage " + std::to_string(c.stage));
    AtStage(c.stage);
    PassedToday(c.passed);
    EXPECT_EQ(ConditionCtrl::GetConditionById(c.id), c.want);
  }
}

TEST_F(ConditionCtrlTest, ACompletedTaskOpensItsCondition) {
  AtStage(1);
  // The stage stays at 1 throughout, so only the completed task can turn this into true later on.
  EXPECT_FALSE(ConditionCtrl::GetConditionById(5));
  ITownTaskVO row;
  row.TaskID = 1203;
  row.Area = 1;
  StaticDataManager::GetInstance().TaskMap.list = {row};
  // The list was filled directly, so the map has to be built from it before the row can be found
  // by id.
  StaticDataManager::GetInstance().TaskMap.InitMap();
  TownTaskVO done;
  done.InitVo(row);
  done.TaskStatus = TownTaskState::COMPLETE;
  // Creates the empty dictionary first; the next line reaches into it.
  Models().townTaskModel->ReceiveTaskDic.emplace();
  Models().townTaskModel->ReceiveTaskDic->try_emplace(1203, done);
  EXPECT_TRUE(ConditionCtrl::GetConditionById(5));
}

TEST_F(ConditionCtrlTest, ParametersAndTheHiddenNextLevels) {
  // The index counts from 0, so index 1 is the second clause of condition 2. Where there is no
  // such clause or condition, the answer is -100.
  EXPECT_EQ(ConditionCtrl::GetConditionParmByIndex(2, 1), 3);
  EXPECT_EQ(ConditionCtrl::GetConditionParmByIndex(2, 2), -100) << "the index equal to the clause count";
  EXPECT_EQ(ConditionCtrl::GetConditionParmByIndex(99, 0), -100);
  EXPECT_EQ(ConditionCtrl::GetConditionConentListById(10), nullptr);
  // Only the marked conditions 9 and 10 contribute: 12 is the parameter of the first.
  EXPECT_EQ(ConditionCtrl::hideNextList(), (std::vector<int32_t>{12, -100})) << "a marked condition without clauses adds -100";
  EXPECT_TRUE(ConditionCtrl::IsHideNext(12));
  EXPECT_FALSE(ConditionCtrl::IsHideNext(13));

  ConditionCtrl::ReloadDataForABTest("Condition_missing");
  EXPECT_TRUE(ConditionCtrl::IsHideNext(12)) << "a missing experiment asset keeps the set";
  Write("Config/Condition_B.json", R"({"conditionList":[{"Id":1,"DisappearNext":1,"LogicType":1,
    "contentList":[{"ConditionType":1,"Operation":4,"Param":2}]}]})");
  Index();
  ConditionCtrl::ReloadDataForABTest("Condition_B");
  // A successful reload replaces the set instead of adding to it, so 12 and -100 are gone.
  EXPECT_EQ(ConditionCtrl::hideNextList(), std::vector<int32_t>{2});
  AtStage(2);
  // Condition 1 now asks for level 2 instead of 10, so the clauses were replaced along with the
  // hidden levels.
  EXPECT_TRUE(ConditionCtrl::GetConditionById(1));
  EXPECT_FALSE(ConditionCtrl::GetConditionById(2));
}

// Uses the player fixture without writing a condition file.
class NoConditionTest : public PlayerTest {};

TEST_F(NoConditionTest, AMissingAssetLeavesEveryConditionClosed) {
  EXPECT_FALSE(ConditionCtrl::GetConditionById(1)) << "before Init";
  EXPECT_EQ(ConditionCtrl::GetConditionParmByIndex(1, 0), -100);
  Index();
  ExpectErrors errors;
  ConditionCtrl::Init();
  // A missing condition file is a normal case: Init reports no error and the answers stay closed.
  EXPECT_EQ(errors.Count(), 0);
  EXPECT_FALSE(ConditionCtrl::GetConditionById(1));
  EXPECT_FALSE(ConditionCtrl::IsHideNext(0));
}

}  // namespace
}  // namespace yelvo::test
