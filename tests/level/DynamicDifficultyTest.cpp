// The dynamic difficulty of the English main line: the verdict on a play time, the streak, the switch
// to the next harder or easier file set, and the file names it cannot place.
#include <gtest/gtest.h>

#include "core/CallTrace.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "engine/base/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "level/DrawingWordsState.h"
#include "level/LevelTest.h"
#include "player/GameDataModel.h"
#include "wordpuzzle/DynamicStageData.h"

namespace yelvo::test {
namespace {

// With a pass time of 100 the bounds are inclusive: 70 s is still fast (1), 130 s is already slow
// (-1), and 129 s is neither (0). The rows with pass 0 use the explicit limits instead: hard 50
// makes 50 s fast but 51 s neither, and easy 90 makes 90 s slow. A limit of 0 is unset, so 500 s
// with easy 0 is not slow.
TEST(DynamicDifficultyVerdict, FastSlowOrNeitherByTheStageTimes) {
  struct Case {
    float t;
    int pass, easy, hard, verdict;
  } cases[] = {
      {65, 100, 0, 0, 1}, {70, 100, 0, 0, 1},  {100, 100, 0, 0, 0}, {129, 100, 0, 0, 0}, {130, 100, 0, 0, -1},
      {135, 100, 0, 0, -1}, {50, 0, 0, 50, 1}, {51, 0, 0, 50, 0},    {500, 0, 0, 50, 0}, {90, 0, 90, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " s against " << c.pass << "/" << c.easy << "/" << c.hard);
    EXPECT_EQ(DrawingWordsState::PassVerdict(c.t, c.pass, c.easy, c.hard), c.verdict);
  }
}

class DynamicDifficultyTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // A reference to the shared table, so the writes last beyond one test. Each field is set again
    // here because later tests shorten the name list, move Open_Level and change the language.
    DynamicStageData& table = GameConst::DynaticStageData;
    table.Open_Level = 1;
    table.Close_Level = 100;
    // The order matters: a switch moves to a neighbouring entry, so the harder set follows
    // "stage", the name used while the difficulty is empty.
    table.StageNameList = {"stage_easy", "stage", "stage_hard"};
    table.GamePlayNameList = {"gameplay_easy", "gameplay", "gameplay_hard"};
    table.StageJumpRangeList = {3, 3, 3};
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
    state = std::make_unique<DrawingWordsState>(&machine);
  }
  void TearDown() override {
    // The state was built with a pointer to the machine, so it goes first, while the level fixture
    // still stands.
    state.reset();
    LevelTest::TearDown();
  }
  GameDataModel& Model() { return *ObjectManager::GetInstance().gameDataModel; }
  // A win of stage 1 (pass time 60 s) in `seconds`.
  void WinIn(float seconds) {
    Orv::GameDataVO& r = *Model().gameDataVO;
    r.passTime = seconds;
    // Starting at the present moment leaves no extra elapsed time, so the play time is `seconds`
    // alone.
    r.beginTime = engine::Time::timeSinceLevelLoad();
    state->CheckDynamicStageData();
  }
  StateMachine machine;
  std::unique_ptr<DrawingWordsState> state;
};

TEST_F(DynamicDifficultyTest, ThreeFastLevelsSwitchToTheHarderSetAndRestartTheStreak) {
  // Starting at 1, the first win gives 2, below the jump range of 3; the second reaches 3, which
  // switches the set and resets the count to 0.
  Model().CurStagePassCount = 1;
  WinIn(10);
  EXPECT_EQ(Model().CurStagePassCount, 2);
  EXPECT_EQ(Model().StageDifficulty(), "");
  Orv::CallTrace::Clear();
  WinIn(10);
  EXPECT_EQ(Model().CurStagePassCount, 0);
  EXPECT_EQ(Model().StageDifficulty(), "hard");
  EXPECT_EQ(Model().stageFileName(), "stage_hard");
  EXPECT_EQ(engine::PlayerPrefs::GetString("GameDataModel_stageDifficulty", ""), "hard");
  // The jump record keeps the set that was left, not the one entered.
  EXPECT_EQ(Model().LastJumpStageName, "stage");
  EXPECT_EQ(Model().LastJumpStageId, 0);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_dynamic_trigger,{\"g_level_id\":\"0\"}").size(), 1u);
  EXPECT_EQ(engine::PlayerPrefs::GetString("GameDataModel_CurStagePassCount", ""), "0");
}

TEST_F(DynamicDifficultyTest, ASlowLevelAfterFastOnesTurnsTheStreakAndReportsOnce) {
  // The sign holds the direction: a slow win takes 2 straight to -1, not down to 1.
  Model().CurStagePassCount = 2;
  Orv::CallTrace::Clear();
  WinIn(100);  // 1.3 x 60 = 78 s or more is slow
  EXPECT_EQ(Model().CurStagePassCount, -1);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_dynamic_num_change").size(), 1u);
  WinIn(50);  // neither
  EXPECT_EQ(Model().CurStagePassCount, 0);
}

TEST_F(DynamicDifficultyTest, AFileSetTheTableDoesNotListNeverSwitches) {
  // "stage", the current set, is left out, so even a streak beyond 3 finds no position to move
  // from.
  GameConst::DynaticStageData.StageNameList = {"stage_easy", "stage_hard"};
  Model().CurStagePassCount = 5;
  WinIn(10);
  EXPECT_EQ(Model().CurStagePassCount, 6) << "the streak goes on";
  EXPECT_EQ(Model().StageDifficulty(), "") << "no neighbour of an unknown set is taken";
  EXPECT_EQ(engine::PlayerPrefs::GetString("GameDataModel_CurStagePassCount", ""), "6");
}

TEST_F(DynamicDifficultyTest, AMissingRowIsNeitherAndOutsideTheRangeOrInAnotherLanguageTheStreakStays) {
  Model().set_StageDifficulty("missing");
  // The set is listed here, so only its missing row can be what clears the streak.
  GameConst::DynaticStageData.StageNameList = {"stage_easy", "stage", "stage_missing"};
  Model().CurStagePassCount = 3;
  // stage_missing has no page in the pack: the row is missing, so the verdict is neither.
  WinIn(10);
  EXPECT_EQ(Model().CurStagePassCount, 0);
  Model().set_StageDifficulty("");
  GameConst::DynaticStageData.Open_Level = 5;
  Model().CurStagePassCount = 2;
  Orv::CallTrace::Clear();
  WinIn(10);
  EXPECT_EQ(Model().CurStagePassCount, 2);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("UserTagModel.AddTag_PassStage(True,True)").size(), 1u)
      << "the pass-speed tag is fed outside the range too";
  // Another language never takes part.
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::de;
  // The range is opened again so that the language alone keeps the streak at 2.
  GameConst::DynaticStageData.Open_Level = 1;
  Orv::CallTrace::Clear();
  WinIn(10);
  EXPECT_EQ(Model().CurStagePassCount, 2);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("UserTagModel.AddTag_PassStage").empty());
}

}  // namespace
}  // namespace yelvo::test
