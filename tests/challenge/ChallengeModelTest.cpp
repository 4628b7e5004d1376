// The challenge model on the data pack's tables (condition 43 at main-line level 30, gaps "30;30;40",
// reset hour 5, three free tickets) with the clock at 2023-11-14 22:13:20 UTC in a UTC zone: loading,
// the step table and its check, best medals and scores, reward promotion, the daily reset on the wall
// clock, version 2's opening and the restore from the server items.
#include <gtest/gtest.h>

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/ConditionCtrl.h"
#include "core/UserConfigModel.h"
#include "core/UserEventType.h"
#include "challenge/ChallengeTest.h"
#include "platform/ABTestManager.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "player/GameDataModel.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"

namespace yelvo::test {
namespace {

// Drives the one shared challenge model through its public calls and dispatched events, then
// compares its record, its dictionaries, the locally saved items and the copies on the server. The
// fixture initialises the model before each test, and most tests open version 2 first, since that
// opening hands out the tickets and empties the states they build on. Most tests then walk a table
// of cases inside one test body, so state carries over from row to row unless the loop sets it
// again. Time moves only when a test sets the clock, and ticks and level changes arrive as events.
constexpr int kTicket = 1017;

class ChallengeModelTest : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    ServerManager::Instance().CacheUploadedData = true;  // the server prefs take the items
    Model().InitModel();
  }
  // Returns the live record by reference, so a test that writes to it changes what the model works
  // on, without any save.
  static ChallengeLevelVO& Vo() { return Model().challengeLevelVo; }
  static int MainLevel() { return Models().gameDataModel->GetStageId(GameCSVType::MainLine); }
  // Writes straight into the loaded constants. A table already built from a constant keeps its old
  // values until its init method runs again, as the step tests do with InitStageOpenDic.
  static void SetConstant(const std::string& key, const std::string& value) {
    StaticDataManager::GetInstance().userConfigModel->userConstantConfig[key] = value;
  }
  // A key that was never saved reads as an empty string, so a missing item shows up as a failed
  // comparison and not as an exception.
  static std::string Saved(const char* key) { return Model().GetItem(std::string(key)).value_or(""); }
  static std::string Server(const char* key) { return ServerManager::Instance().GetServerItem(key).value_or(""); }
  // ChangeItemNum takes a difference, so the wanted stock is turned into one: from 3 held,
  // SetTickets(1) passes -2. Equal stock makes no call at all.
  static void SetTickets(int n) {
    const int diff = n - Items().GetItemNum(kTicket);
    if (diff != 0) Items().ChangeItemNum(kTicket, diff, EItemChgReason::None, false);
  }
  static int Tickets() { return Items().GetItemNum(kTicket); }
  // Tests count in whole seconds while the clock takes milliseconds. The 64-bit parameter keeps
  // the product from overflowing: 1700000000 * 1000 does not fit in 32 bits.
  static void SetNow(int64_t seconds) { engine::Clock::SetNowMillis(seconds * 1000, false); }
  // Level 30 is the lowest that meets the opening condition. ASSERT_TRUE requires a void function
  // and leaves only this helper, so after a failed opening the calling test still runs on and
  // reports its own failures too.
  static void OpenVersion2() {
    AtMainLevel(30);
    Model().CheckNewChallengeOpen();
    ASSERT_TRUE(Vo().newChallengeIsOpen);
  }
};

// Checks the values of a fresh model first, then changes the state, saves it and runs InitModel a
// second time to see that the flag, the opening time and the score are still there.
TEST_F(ChallengeModelTest, LoadsDefaultsThenTheSavedStateAndReadsTheConfiguration) {
  EXPECT_FALSE(Vo().isOpen);
  EXPECT_FALSE(Vo().newChallengeIsOpen);
  EXPECT_EQ(Vo().openTime, -1);
  EXPECT_EQ(Vo().challengeVersion, 1);
  EXPECT_EQ(Vo().challengeStage, 1);
  EXPECT_EQ(Model().challenge_time, 7);
  EXPECT_EQ(Model().ChallengeResetTime(), 5);
  EXPECT_EQ(Model().free_times, 3);
  EXPECT_EQ(Model().ad_times, 3);
  EXPECT_EQ(Model().coin_times, 3);
  EXPECT_EQ(Model().GetCoinCost(), 100);
  EXPECT_EQ(Model().rewardVos.size(), 3u);
  EXPECT_EQ(Model().newRewardVos.size(), 3u);
  EXPECT_EQ(Model().newStageRewards.size(), 3u);
  EXPECT_EQ(Model().newStageRewards.at(3).size(), 1u) << "the last step holds one step reward";
  EXPECT_EQ(Model().RewardMaxStar(), 24);
  EXPECT_EQ(Model().rewardStateDic.size(), 11u) << "every row taken starts locked";
  EXPECT_EQ(Model().GetRewardState(3), 0);
  ASSERT_EQ(Model().newRewardVos[2]->RewardList().size(), 1u);
  EXPECT_EQ(Model().newRewardVos[2]->RewardList()[0].itemType, ItemRewardType::Cosplay);
  EXPECT_EQ(Model().newRewardVos[2]->RewardList()[0].itemValue, 2);

  Vo().isOpen = true;
  Vo().openTime = 5'000'000'000;  // past 32 bits
  Model().SaveData();
  Model().stageStarDic.try_emplace(4, 2);
  Model().SetChallengeScore(4, 900);
  Model().InitModel();
  EXPECT_TRUE(Vo().isOpen);
  EXPECT_EQ(Vo().openTime, 5'000'000'000);
  EXPECT_EQ(Model().GetChallengeScore(4), 900);
}

// Step 1 opens at the condition's level and each later step adds its gap; once the list runs out,
// the last gap repeats. With "30;30;40" that gives 30, 60, 90, 130, 170, and step 100 lands on 90
// + 40 * 97 = 3970. An empty list still yields gaps of 30. An entry that is no number adds
// nothing, so "10;x;5" leaves step 3 on step 2's level 40.
TEST_F(ChallengeModelTest, StepTableFromTheConditionAndTheGaps) {
  struct Case {
    const char* gaps;
    std::vector<std::pair<int, int>> expected;  // step → main-line level
  };
  const Case cases[] = {
      {"30;30;40", {{1, 30}, {2, 60}, {3, 90}, {4, 130}, {5, 170}, {100, 30 + 30 + 30 + 40 * 97}}},
      {"", {{1, 30}, {2, 60}, {3, 90}}},
      {"10;x;5", {{1, 30}, {2, 40}, {3, 40}, {4, 45}, {5, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gaps);
    SetConstant("ChallengeUnlockLevel", c.gaps);
    {
      // The inner block ends the guard's life right after the table is built, so it does not cover
      // the expectations below.
      ExpectErrors quiet;
      Model().InitStageOpenDic();
    }
    EXPECT_EQ(Model().challengeStageOpenDic.size(), 100u);
    for (auto [step, level] : c.expected) EXPECT_EQ(Model().challengeStageOpenDic.at(step), level) << step;
  }
}

// The rows depend on their order, because the stage reached by one is the start of the next. Level
// 59 is one short of step 2; 95 passes both 60 and 90 and jumps from stage 1 to 3 in one check;
// the second 95 finds nothing new and leaves both flags down; 135 passes 130.
TEST_F(ChallengeModelTest, StepCheckUnlocksEveryReachedStepOnceAndStopsAtTheLast) {
  OpenVersion2();
  // Both unlock flags are lowered after the opening, so a raised flag in the first row can only
  // come from that row's own event.
  Model().IsUnlockStep(false);
  Model().NewStepUnlock = false;
  struct Case {
    int mainLevel;
    int stage;
    bool unlocked;
  };
  const Case cases[] = {{59, 1, false}, {95, 3, true}, {95, 3, false}, {135, 4, true}};
  // The parameter is generic because the two tables differ in length, and a reference to the array
  // keeps its size for the range loop.
  auto walk = [](const auto& table) {
    for (const Case& c : table) {
      SCOPED_TRACE(c.mainLevel);
      AtMainLevel(c.mainLevel);
      // The step check is not called directly: the model has to react to the stage event by
      // itself.
      Orv::EventManager::Instance().DispatchEvent(UserEventType::STAGE_UPDATE);
      EXPECT_EQ(Vo().challengeStage, c.stage);
      EXPECT_EQ(Model().IsUnlockStep(), c.unlocked);
      EXPECT_EQ(Model().NewStepUnlock, c.unlocked);
      // Nothing in the walk but these resets lowers the flags, so without them an unlock in one
      // row could still be seen in the next, where false is expected.
      Model().IsUnlockStep(false);
  Model().NewStepUnlock = false;
    }
  };
  walk(cases);
  // Gaps of one level put step 100 at main-line level 129: the walk reaches it and goes no further.
  SetConstant("ChallengeUnlockLevel", "1");
  // Rebuilds the table from the new constant. Step n now opens at level 29 + n, so 128 gives step
  // 99, 129 gives step 100, and 500 stays at 100 with no new unlock.
  Model().InitStageOpenDic();
  const Case lastSteps[] = {{128, 99, true}, {129, 100, true}, {500, 100, false}};
  walk(lastSteps);
  EXPECT_NE(Saved(ChallengeLevelModel::kLevelKey).find("\"challengeStage\":100"), std::string::npos);
}

// Finishing a level for the first time sets UnlockStageId and can raise the highest level, while a
// better medal count sets StarChangeStageId and keeps the former best in OldStarValue. Level 1
// shows both apart: first with 0 medals it only unlocks, later with 2 it only reports a change
// from 0. The rows must stay in this order, as the last two replay levels the first two finished.
TEST_F(ChallengeModelTest, BestMedalsAndScoresWithTheirFlagsAndSaves) {
  OpenVersion2();
  struct Case {
    int level, medals;
    int maxLevel, unlockId, starChange, oldStar, best;
    bool saved;
  };
  const Case cases[] = {
      {1, 0, 1, 1, -1, -1, 0, true},   // first finish without medals
      {2, 3, 2, 2, 2, 0, 3, true},     // first finish with medals
      {1, 2, 2, -1, 1, 0, 2, true},    // better
      {2, 1, 2, -1, -1, -1, 3, false}, // worse: nothing saved
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.medals));
    // -1 stands for "not touched by this call", so values left by the row before cannot pass for
    // new ones.
    Model().UnlockStageId = Model().StarChangeStageId = Model().OldStarValue = -1;
    // Plants a text that no save would produce. If SetChallengeStar saves, the marker is
    // overwritten; if it is still there afterwards, nothing was written.
    Model().SaveItem(std::string(ChallengeLevelModel::kStarKey), "marker");
    Model().SetChallengeStar(c.level, c.medals);
    EXPECT_EQ(Vo().maxChallengeLevelId, c.maxLevel);
    EXPECT_EQ(Model().UnlockStageId, c.unlockId);
    EXPECT_EQ(Model().StarChangeStageId, c.starChange);
    EXPECT_EQ(Model().OldStarValue, c.oldStar);
    EXPECT_EQ(Model().GetChallengeStar(c.level), c.best);
    EXPECT_EQ(Saved(ChallengeLevelModel::kStarKey) != "marker", c.saved);
    if (c.saved) {
      EXPECT_EQ(Server(ChallengeLevelModel::kStarServerKey), Saved(ChallengeLevelModel::kStarKey));
    }
  }
  // rfind with position 0 tests for a prefix. The item joins version, highest finished level,
  // opening time and last reset with bars; the last field is left out of the comparison.
  EXPECT_EQ(Server(ChallengeLevelModel::kLevelServerKey).rfind("2|2|-1|", 0), 0u);
  Model().SetChallengeScore(5, 700);
  Model().SetChallengeScore(5, 600);
  EXPECT_EQ(Model().GetChallengeScore(5), 700);
  Model().SetChallengeScore(5, 800);
  EXPECT_EQ(Model().GetChallengeScore(5), 800);
  EXPECT_NE(Saved(ChallengeLevelModel::kScoreKey).find("800"), std::string::npos);
}

// States run from 0 (locked) over 1 (claimable) to 2 (claimed), and -1 means the row has no entry.
// No explicit check is needed after a finished level: SetChallengeStar promotes the rewards
// itself.
TEST_F(ChallengeModelTest, RewardsBecomeClaimablePerVersionAndKind) {
  OpenVersion2();
  Model().SetChallengeStar(1, 3);
  Model().SetChallengeStar(5, 3);
  EXPECT_EQ(Model().GetRewardState(1), 1) << "6 stars reach the first star reward";
  EXPECT_EQ(Model().GetRewardState(2), 0);
  EXPECT_EQ(Model().GetRewardState(11), 1) << "level 5 pays the first step reward";
  EXPECT_EQ(Model().GetRewardState(12), 0);
  EXPECT_EQ(Model().GetRewardState(101), -1) << "version-1 states were dropped at the opening";
  Model().SetRewardState(1, 2);
  // Runs the promotion directly while the 6 stars still satisfy row 1, which would put it back to
  // 1 if claimed rows were not skipped.
  Model().CheckChallengeReward();
  EXPECT_EQ(Model().GetRewardState(1), 2) << "a claimed reward stays claimed";

  // Version 1 pays its own rows and leaves version 2's alone.
  Vo().isOpen = true;
  // Row 101 had no entry before this call, so it is both created and promoted here, while row 102
  // is created locked.
  Model().SetChallengeStar(6, 0);
  EXPECT_EQ(Model().GetRewardState(101), 1);
  EXPECT_EQ(Model().GetRewardState(102), 0);
  EXPECT_EQ(Model().GetRewardState(12), 0);
}

// The due time always falls on the calendar day after the last reset, even when that reset came
// before the hour. A reset at 01:00 on the 15th is next due at 05:00 on the 16th, 28 hours later,
// and not at 05:00 the same morning.
TEST_F(ChallengeModelTest, ResetIsDueAtTheResetHourOfTheNextDay) {
  struct Case {
    int64_t last, expected;
  };
  const Case cases[] = {
      {1700000000, 1700006400 + 5 * 3600},  // 22:13 on the 14th → 05:00 on the 15th
      {1700006400 + 3600, 1700006400 + 86400 + 5 * 3600},  // 01:00 on the 15th, before the hour
      {1699000000, 1699056000 + 5 * 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    Vo().lastResetTime = c.last;
    EXPECT_EQ(Model().NextResetTime(), c.expected);
  }
}

// The reset used to wait out its instant in running time, so a suspended app topped up late; the
// wall clock is now compared on every one-second tick.
TEST_F(ChallengeModelTest, TicketsTopUpOnTheTickOnceTheWallClockPassesTheResetHour) {
  OpenVersion2();
  ASSERT_EQ(Tickets(), 3);
  SetTickets(1);
  // Two used videos are entered so that the reset has a daily count to clear as well as tickets to
  // top up.
  Vo().adGettimes = 2;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_EQ(Tickets(), 1) << "not due before 05:00";
  SetNow(1700006400 + 5 * 3600 + 1);  // the app was away for hours
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_EQ(Tickets(), 3);
  EXPECT_EQ(Vo().adGettimes, 0);
  EXPECT_EQ(Vo().lastResetTime, 1700006400 + 5 * 3600 + 1);
  SetTickets(5);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_EQ(Tickets(), 5) << "reset once; the next is a day later";
  // Exactly the due second, not one past it: the comparison includes the instant itself.
  SetNow(1700006400 + 86400 + 5 * 3600);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_EQ(Tickets(), 5) << "a stock above the free count survives the reset";
  EXPECT_EQ(Vo().lastResetTime, 1700006400 + 86400 + 5 * 3600);
}

// Uses the check made at start instead of the timer tick. With the last reset at 19:26 on the 14th
// the due time is 05:00 on the 15th, so 04:00 is too early, 05:00 counts, and 22:13 on the 14th is
// still the same day.
TEST_F(ChallengeModelTest, StartCheckResetsOnlyPastTheHourOfALaterDay) {
  struct Case {
    int64_t now;
    bool reset;
  };
  const int64_t day15 = 1700006400;
  const Case cases[] = {{day15 + 4 * 3600, false}, {day15 + 5 * 3600, true}, {1700000000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    Vo().newChallengeIsOpen = true;
    // Set again in every row, because a reset moves this time forward and the following row would
    // then measure from the wrong day.
    Vo().lastResetTime = 1699990000;  // the 14th
    Vo().adGettimes = 1;
    SetNow(c.now);
    Model().CheckChallengeDataReset();
    EXPECT_EQ(Vo().adGettimes == 0, c.reset);
  }
}

// The downward cut at version 2's opening used to be recorded as a gain; it is a use now.
TEST_F(ChallengeModelTest, Version2OpensWithExactlyTheFreeTicketsAndEmptyStates) {
  struct Case {
    int held;
    const char* tag;
    const char* difficulty;
  };
  const Case cases[] = {{0, "highCompetence", "hard"}, {7, "lowCompetence", "easy"}, {3, "midCompetence", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    // A blank record closes version 2 again, so each row goes through the whole opening.
    Vo() = ChallengeLevelVO();
    // A leftover medal that the opening has to remove.
    Model().stageStarDic.try_emplace(9, 3);
    Models().userTagModel->InitModel();
    Models().userTagModel->userTagVO->passStageTag = c.tag;
    SetTickets(c.held);
    // Read after SetTickets, so that the stock set up for the row is not counted. Holding 0 must
    // then show 3 gained, holding 7 must show 4 used, and holding 3 must show neither.
    const int gotBefore = Items().GetItemGetMap(kTicket), usedBefore = Items().GetItemUsedMap(kTicket);
    AtMainLevel(30);
    Model().CheckNewChallengeOpen();
    EXPECT_TRUE(Vo().newChallengeIsOpen);
    EXPECT_TRUE(Model().ChallengeIsNewOpen);
    EXPECT_EQ(Vo().challengeVersion, 2);
    EXPECT_EQ(Tickets(), 3);
    EXPECT_EQ(Items().GetItemGetMap(kTicket) - gotBefore, std::max(0, 3 - c.held));
    EXPECT_EQ(Items().GetItemUsedMap(kTicket) - usedBefore, std::max(0, c.held - 3));
    EXPECT_TRUE(Model().stageStarDic.empty());
    EXPECT_EQ(Models().gameDataModel->ChallengeDifficulty(), c.difficulty);
    // Version 2, no level finished, no opening time, and the current clock as the last reset. That
    // last field makes the first top-up due the next morning.
    EXPECT_EQ(Server(ChallengeLevelModel::kLevelServerKey), "2|0|-1|1700000000");
  }
}

// Each attempt lacks one requirement: first the level, then the group at a sufficient level, and
// finally neither. A refused attempt leaves the way open for a later one.
TEST_F(ChallengeModelTest, Version2WaitsForTheConditionAndTheGroup) {
  AtMainLevel(29);
  Model().CheckNewChallengeOpen();
  EXPECT_FALSE(Vo().newChallengeIsOpen) << "condition 43 needs level 30";
  AtMainLevel(30);
  ABTestManager::SetChallengeABTestTag(0);
  Model().CheckNewChallengeOpen();
  EXPECT_FALSE(Vo().newChallengeIsOpen) << "no challenge group";
  ABTestManager::SetChallengeABTestTag(2);
  Model().CheckNewChallengeOpen();
  EXPECT_TRUE(Vo().newChallengeIsOpen);
}

// A running version 1 wins over version 2. Its period is 7 days, and an opening exactly 7 * 86400
// seconds ago already counts as over: the flag is cleared and no map follows in that call,
// although version 2 is open.
TEST_F(ChallengeModelTest, OpenChallengeViewChoosesTheMapByFlagsAndPeriod) {
  struct Case {
    bool v1, v2;
    int64_t openTime;
    const char* map;
    bool v1After;
  };
  const Case cases[] = {
      {false, false, -1, "", false},
      {false, true, -1, "ChallengeLevelNewViewLogic", false},
      {true, true, 1700000000 - 86400, "ChallengeLevelViewLogic", true},
      {true, true, 1700000000 - 7 * 86400, "", false},  // the period is over: nothing opens
  };
  for (bool loading : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.map) + (loading ? " behind the logo" : " at once"));
      Model().requestedMap.clear();
      Vo().isOpen = c.v1;
      Vo().newChallengeIsOpen = c.v2;
      Vo().openTime = c.openTime;
      // Starts in the challenge scene, so that the return to the main scene is visible when no map
      // opens.
      GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
      Model().OpenChallengeView(loading);
      if (loading && *c.map) {
        EXPECT_EQ(Model().requestedMap, "") << "the map waits for the logo to cover the screen";
        // Lets the delayed opening run. Rows without a map skip this, since their return to the
        // main scene is expected at once even with the logo requested.
        Step(25);
      }
      EXPECT_EQ(Model().requestedMap, c.map);
      EXPECT_EQ(Vo().isOpen, c.v1After);
      if (!*c.map) {
        EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
      }
      // The chosen map opens for real; it is closed again so the next case starts without a map.
      auto* v2 = Find<ChallengeLevelNewViewLogic>();
      auto* v1 = Find<ChallengeLevelViewLogic>();
      EXPECT_EQ(v2 != nullptr, std::string(c.map) == "ChallengeLevelNewViewLogic");
      EXPECT_EQ(v1 != nullptr, std::string(c.map) == "ChallengeLevelViewLogic");
      if (*c.map) {
        EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::ChallengeScene);
      }
      // Both pointers are cast to the shared base because a braced list needs one element type. At
      // most one is set, and the null ones are passed over.
      for (Orv::BaseViewLogic* map : {static_cast<Orv::BaseViewLogic*>(v2), static_cast<Orv::BaseViewLogic*>(v1)})
        if (map) Orv::ViewManager::Instance().CloseView(&map->gameObject(), false);
      // Gives the close time to finish before the open flag is read; otherwise the next row could
      // still find this map.
      Step(2);
      EXPECT_FALSE(Model().ChallengeIsOpen);
    }
}

// The scene changes within the call, while the map follows only after the logo, so the two are
// checked on either side of the wait.
TEST_F(ChallengeModelTest, ASkinPreviewFromTheMapReturnsToTheChallengeSceneAndItsMap) {
  OpenVersion2();
  GameConst::GAME_SCENE = GameSceneType::MainScene;
  Model().AutoOpenChallengeView();
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::ChallengeScene);
  Step(25);  // behind the logo
  EXPECT_EQ(Model().requestedMap, "ChallengeLevelNewViewLogic");
}

TEST_F(ChallengeModelTest, AFileWithoutChallengeLevelsKeepsVersion2ClosedAndTheMapShut) {
  OpenVersion2();
  EXPECT_TRUE(Model().HasCsvData());
  EXPECT_TRUE(Model().ChallengeLevelIsOpen());
  // Only the file name changes; the test leaves the record's open flag as it was, so the closed
  // answer below comes from the missing rows.
  Models().gameDataModel->set_ChallengeFileName("stage_nochallenge");
  // Stays in force to the end of the test, because every later question may look for the missing
  // file again.
  ExpectErrors quiet;  // the file is missing
  EXPECT_FALSE(Model().HasCsvData());
  EXPECT_FALSE(Model().ChallengeLevelIsOpen());
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  Model().OpenChallengeView(false);
  EXPECT_EQ(Model().requestedMap, "");
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
}

// Levels beyond the last one are held at it, so 28 and 500 both give step 3 and stage 100027. Zero
// and negative levels fall back to step 1 and stage 1, without the 100000 that real levels carry.
TEST_F(ChallengeModelTest, LevelRowsGiveStepsStagesAndTheLastLevel) {
  OpenVersion2();  // the record's version 2 names the version-2 file
  // These two lines have to come before any step or stage question: the rows are read on first
  // use, and that replaces the starting values -1 and 300 with 3 and 27.
  EXPECT_EQ(Model().MaxChallengeStage, -1) << "nothing read before the first question";
  EXPECT_EQ(Model().MaxChallengeLevel, 300);
  struct Case {
    int levelId, step, stage;
  };
  const Case cases[] = {{1, 1, 100001}, {10, 1, 100010}, {11, 2, 100011}, {27, 3, 100027},
                        {28, 3, 100027}, {500, 3, 100027}, {0, 1, 1}, {-4, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelId);
    EXPECT_EQ(Model().GetStageByLevelId(c.levelId), c.step);
    EXPECT_EQ(Model().GetStageIdByLevelId(c.levelId), c.stage);
  }
  EXPECT_EQ(Model().GetChallengeMaxStage(), 3);
  EXPECT_EQ(Model().MaxChallengeLevel, 27) << "row 1 names the last level";
  EXPECT_EQ(Model().mChallengeDic.size(), 27u);
  EXPECT_EQ(Model().GetStepOpenLv(2), 60);
  // The step table ends at 100, and a step outside it answers 0 instead of throwing.
  EXPECT_EQ(Model().GetStepOpenLv(101), 0);

  // Asks for 99 levels with 3 medals each but gets 27 entries, hence 27 * 3 = 81 medals.
  Model().SetChallengeGM(99, 3);  // up to the last level only
  EXPECT_EQ(Model().stageStarDic.size(), 27u);
  EXPECT_EQ(Model().CollectStarNum(), 81);
  EXPECT_EQ(Model().GetStageScore(27), 1000);

  Model().ReloadChallenge();  // a language change reads the rows again
  EXPECT_EQ(Model().mChallengeDic.size(), 27u);
  EXPECT_EQ(Model().GetChallengeMaxStage(), 3);
}

// The type picks the leading field and the event number becomes its value, except for type 5,
// which reports 1 although 0 is passed. For type 0 the event also decides the extras: 1 adds the
// remaining buys and the tickets, 3 drops the tickets, and 7 sends the last two arguments as score
// and rank. Field order matters, since the whole text is compared.
TEST_F(ChallengeModelTest, AnalyticsEventCarriesTheViewAndTheCommonFields) {
  OpenVersion2();
  Model().SetChallengeStar(1, 2);
  struct Case {
    int type, event, v1, v2;
    const char* want;
  };
  const Case cases[] = {
      {0, 1, 0, 0, R"({"g_challenge_open":1,"g_trick_buy_ADtime":3,"g_trick_buy_CoinTime":3,"g_trick_num":3,)"
                   R"("g_medal_num":2,"g_challenge_level":2})"},
      {0, 3, 0, 0, R"({"g_challenge_open":3,"g_trick_buy_ADtime":3,"g_trick_buy_CoinTime":3,"g_medal_num":2,)"
                   R"("g_challenge_level":2})"},
      {0, 7, 450, 4, R"({"g_challenge_open":7,"g_challenge_score":450,"g_challenge_rank":4,"g_medal_num":2,)"
                     R"("g_challenge_level":2})"},
      {1, 4, 0, 0, R"({"g_challenge_close":4,"g_medal_num":2,"g_challenge_level":2})"},
      {2, 1, 0, 0, R"({"g_trick_buy_type":1,"g_medal_num":2,"g_challenge_level":2})"},
      {3, 2, 0, 0, R"({"g_trick_buy_success":2,"g_medal_num":2,"g_challenge_level":2})"},
      {4, 12, 0, 0, R"({"g_reward_level":12,"g_medal_num":2,"g_challenge_level":2})"},
      {5, 0, 0, 0, R"({"g_click_go":1,"g_medal_num":2,"g_challenge_level":2})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    // With the trace emptied before each call, the one-element list below also proves that the
    // event is sent exactly once.
    Orv::CallTrace::Clear();
    Model().ChallengeAnalytic(c.type, c.event, c.v1, c.v2);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_challenge,"),
              std::vector<std::string>{std::string("AnalyticInit.OnEvent(g_challenge,") + c.want + ")"});
  }
}

// The first field decides which version comes back. For version 1 the opening time is checked
// against the 7 days: 1699900000 is a little over a day ago and opens, 1699000000 is more than 11
// days ago and stays closed, though its time and highest level are still restored. A text with
// only two fields changes nothing in the record.
TEST_F(ChallengeModelTest, RestoreReadsSixtyFourBitTimesAndMarksReachedRewardsClaimed) {
  struct Case {
    std::string level, stars;
    bool v1, v2;
    int64_t openTime;
    int maxLevel;
  };
  const Case cases[] = {
      {"2|5|-1|6000000000", R"({"keys":[1,2],"values":[3,3]})", false, true, -1, 5},
      {"1|3|1699900000|1699990000", R"({"keys":[1],"values":[3]})", true, false, 1699900000, 3},
      {"1|3|1699000000|1699990000", "", false, false, 1699000000, 3},  // the period has ended
      {"2|5", "not json", false, false, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Vo() = ChallengeLevelVO();
    Model().stageStarDic.clear();
    // A local medal on a level that none of the server texts mention, to tell a kept dictionary
    // from a replaced one.
    Model().stageStarDic.try_emplace(7, 1);
    // With no states left, the ones found afterwards must have been made by the restore. Reached
    // rows become 2 and not 1, so they are not offered for claiming a second time.
    Model().rewardStateDic.clear();
    ServerManager::Instance().SaveServerItem(ChallengeLevelModel::kLevelServerKey, c.level);
    ServerManager::Instance().SaveServerItem(ChallengeLevelModel::kStarServerKey, c.stars);
    {
      ExpectErrors quiet;
      Model().SyncChallengeByServer();
    }
    EXPECT_EQ(Vo().isOpen, c.v1);
    EXPECT_EQ(Vo().newChallengeIsOpen, c.v2);
    EXPECT_EQ(Vo().openTime, c.openTime);
    EXPECT_EQ(Vo().maxChallengeLevelId, c.maxLevel);
    if (c.v2) {
      EXPECT_EQ(Vo().lastResetTime, 6'000'000'000);
      EXPECT_EQ(Model().GetRewardState(1), 2) << "6 stars were reached before the restore";
      EXPECT_EQ(Model().GetRewardState(11), 2);
      EXPECT_EQ(Model().GetRewardState(12), 0);
    }
    if (c.stars == "not json") {
      EXPECT_EQ(Model().GetChallengeStar(7), 1) << "the local stars are kept";
    }
  }
}

// Videos and coin buys have separate daily allowances, and using up one leaves the other whole.
// GetADtimes and GetCointimes give what is left, while the record's coinGettimes counts what was
// used.
TEST_F(ChallengeModelTest, TicketsFromVideosAndCoinsWithinTheDayAndOnePerEntry) {
  OpenVersion2();
  const int got = Items().GetItemGetMap(kTicket);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Model().GainTicketByVideo()) << i;
  EXPECT_FALSE(Model().GainTicketByVideo()) << "three videos a day";
  EXPECT_EQ(Tickets(), 6);
  EXPECT_EQ(Model().GetADtimes(), 0);
  EXPECT_EQ(Items().GetItemGetMap(kTicket) - got, 3);

  struct Case {
    int coins;
    ChallengeLevelModel::CoinBuy result;
    int coinsAfter, ticketsAfter;
  };
  const int coin = static_cast<int>(EItemID::Coin);
  const Case cases[] = {
      {99, ChallengeLevelModel::CoinBuy::TooFewCoins, 99, 6},
      {100, ChallengeLevelModel::CoinBuy::Bought, 0, 7},  // exactly enough
      {500, ChallengeLevelModel::CoinBuy::Bought, 400, 8},
      {500, ChallengeLevelModel::CoinBuy::Bought, 400, 9},
      {500, ChallengeLevelModel::CoinBuy::NoneLeft, 500, 9},  // three buys a day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    // Brings the coins to the row's own amount, so only tickets and the buy count carry over. The
    // refused buy at 99 coins does not use up an allowance, which is why three more succeed before
    // NoneLeft, and that refusal leaves all 500 coins.
    const int diff = c.coins - Items().GetItemNum(coin);
    if (diff != 0) Items().ChangeItemNum(coin, diff, EItemChgReason::None, false);
    EXPECT_EQ(Model().BuyTicketWithCoins(Model().GetCoinCost()), c.result);
    EXPECT_EQ(Items().GetItemNum(coin), c.coinsAfter);
    EXPECT_EQ(Tickets(), c.ticketsAfter);
  }
  EXPECT_EQ(Vo().coinGettimes, 3);

  SetTickets(1);
  const int used = Items().GetItemUsedMap(kTicket);
  EXPECT_TRUE(Model().SpendEnterTicket());
  EXPECT_FALSE(Model().SpendEnterTicket()) << "no ticket left";
  // Two attempts, one ticket used: the refused entry must not reach the usage count.
  EXPECT_EQ(Items().GetItemUsedMap(kTicket) - used, 1);

  SetNow(1700006400 + 5 * 3600);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_EQ(Model().GetADtimes(), 3) << "the reset gives the day's allowances back";
  EXPECT_EQ(Model().GetCointimes(), 3);
}

}  // namespace
}  // namespace yelvo::test
