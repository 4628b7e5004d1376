/*
 * Checks the rules of a running level on its logic data, with no letter cells behind the words:
 * filling and winning, combos, collected items, challenge points and steps, and the text of the
 * level end report. The fixture loads a small level table with its gameplay table, and Enter turns
 * stage ids into boards and makes the first one current. The tests then call the board and the
 * level directly, or write their fields, and read the outcome from an EventLog or from the traced
 * analytics call. Saved progress, items, the call trace and the build type outlast one round of a
 * loop, so the rounds set or clear what they rely on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "challenge/ChallengeLevelModel.h"
#include "core/CustomEvent.h"
#include "core/ObjectManager.h"
#include "platform/ABTestManager.h"
#include "wordpuzzle/WordPuzzleTest.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

class RunningLevelTest : public WordPuzzleTest {
 protected:
  void SetUp() override {
    WordPuzzleTest::SetUp();
    // The expected numbers below rest on these rows. Stage 1 names gameplay row 203, whose 3 is
    // the combo target, and its own 2 is the star reward. Stage 2 names 201, a goal of two of item
    // 1001. Stage 4 names 204, whose 5 is reached by a combo of 7 and missed by one of 3. Stage 3
    // names no gameplay row.
    Levels("1,1,,2,CAT,3,3,0;0;H;CAT|1;0;V;ACT,,,203,60,30,120,0,0,0,0,0,,\n"
           "2,2,,1,DOG,3,3,0;0;H;DOG|2;0;V;GOD,,,201,60,30,120,0,0,0,0,0,,\n"
           "3,3,,0,TEA,3,3,0;0;H;TEA,,,,60,30,120,0,0,0,0,0,,\n"
           "4,4,,1,SUN,3,3,0;0;H;SUN,,,204,60,30,120,0,0,0,0,0,,\n",
           "201,1,DOG;0:1001:2,1001;2,\n203,3,1001;10,3,\n204,4,1006;1,5,\n");
    Start();
  }
  // Enters a level of those stages (the first is the main row) and gives each board its words.
  StageLogicData& Enter(std::vector<int> stages, StageType type = StageType::Single) {
    std::vector<std::shared_ptr<GameCsvData>> rows;
    for (int s : stages) {
      rows.push_back(Row(s));
      rows.back()->InitGamePlayList();
      // True goes to the main row alone, so the order of the ids matters: Enter({4, 3, 1}) makes
      // stage 4 the main row.
      rows.back()->RejustCSVData(s == stages[0]);
    }
    Level().StageType = type;
    Level().Init(rows, rows[0], rows[0]);
    for (const auto& row : rows) {
      auto plane = Level().GetPlaneLogicData(row->stage);
      // The words are entered without squares: filling is counted by word here, so an empty cell
      // list is enough. A board without these entries would have no words to complete.
      for (const auto& w : row->RightWordsList) plane->WordList[w] = {};
    }
    // Comes last, so that NowPlaneData answers with the first stage's board when the test starts.
    Level().RefreshCurStage(stages[0]);
    return Level();
  }
  static int T(Ev e) { return static_cast<int>(e); }
};

// The winning check is asked once too early and once too often: after CAT alone it must stay
// silent, and after the win it must not announce the win again.
TEST_F(RunningLevelTest, FillingTheLastWordLocksThenWinsOnce) {
  auto& level = Enter({1});
  auto board = level.NowPlaneData();
  EventLog events({T(Ev::LockUI), T(Ev::LevelWin), T(Ev::SHOWWordDictionary)});
  board->AddFillWord("CAT");
  board->JudgeWinLogic();
  board->AddFillWord("CAT");
  EXPECT_EQ(board->GetFillWords().size(), 1u);
  EXPECT_EQ(Main().CurGetWords, 1) << "a word filled again is not counted again";
  board->AddFillWord("ACT");
  board->JudgeWinLogic();
  board->JudgeWinLogic();
  // One dictionary event for each AddFillWord, the repeated CAT included, then one lock and one
  // win although JudgeWinLogic ran twice after ACT.
  EXPECT_EQ(events.seen, (std::vector<int>{T(Ev::SHOWWordDictionary), T(Ev::SHOWWordDictionary),
                                           T(Ev::SHOWWordDictionary), T(Ev::LockUI), T(Ev::LevelWin)}));
  EXPECT_TRUE(board->IsWin());
  EXPECT_FALSE(level.GetOneRestWord().has_value());
  EXPECT_FALSE(Profile().userDataVo.isPlayFirstStory) << "the first win clears the first-story flag";
}

// The goal is two of item 1001, so one piece is not enough and the second wins, with DOG still
// unfilled. LockUI is listened for only to prove that it does not come.
TEST_F(RunningLevelTest, ACollectionGoalWinsWithoutLockingTheWheel) {
  auto& level = Enter({2});
  auto board = level.NowPlaneData();
  EventLog events({T(Ev::LockUI), T(Ev::LevelWin)});
  EXPECT_EQ(level.GetOneRestWord().value_or(""), "DOG");
  board->AddNormalComboReward(1001, 1);
  board->JudgeWinLogic();
  EXPECT_TRUE(events.seen.empty());
  board->AddNormalComboReward(1001, 1);
  board->JudgeWinLogic();
  EXPECT_EQ(events.seen, std::vector<int>{T(Ev::LevelWin)});
}

TEST_F(RunningLevelTest, BoardsCarryTheComboButNotTheirWords) {
  auto& level = Enter({1, 2, 3}, StageType::Multiple_Cube);
  EXPECT_EQ(level.GetStateCount(), 3);
  EXPECT_EQ(level.GetPlaneIndex(3), 2);
  // An unknown stage id gives -1, not the index of some other board.
  EXPECT_EQ(level.GetPlaneIndex(99), -1);
  auto first = level.NowPlaneData();
  EXPECT_EQ(first->MaxCombo(), 3) << "the main row's combo target";
  first->AddFillWord("CAT");
  first->AddCombo(1);
  first->AddFillWord("ACT");
  first->AddCombo(1);
  first->AddNormalComboReward(1001, 10);
  EventLog events({T(Ev::SwitchPlane)});
  level.RefreshCurStage(2);
  // Stage 42 is not in this level: the call changes nothing and raises no second SwitchPlane, so
  // the index stays at 1.
  level.RefreshCurStage(42);
  auto second = level.NowPlaneData();
  EXPECT_EQ(level.GetCurStageIndex(), 1);
  EXPECT_EQ(events.seen, std::vector<int>{T(Ev::SwitchPlane)});
  EXPECT_EQ(second->ComboCount(), 2);
  EXPECT_EQ(second->BiggestCombo, 2);
  EXPECT_EQ(second->MaxCombo(), 3);
  EXPECT_TRUE(second->GetFillWords().empty());
  EXPECT_TRUE(second->m_collectItems.empty());
  EXPECT_EQ(Main().commboCount, 2) << "the combo is saved with every change";
  second->BreakCombo();
  EXPECT_EQ(second->ComboCount(), 0);
  // The ten coins were collected on the first board and still count while the second is current,
  // whose own m_collectItems is empty.
  EXPECT_EQ(level.GetInGameReward().get(1001)->num, 10);
  EXPECT_EQ(level.GetTotalReward().get(1001), nullptr) << "no coins from the level in the total";
  EXPECT_EQ(level.GetTotalReward().get(1002)->num, 2) << "the main row's stars";
}

// A row's extra reward ("item id;count", the coins of a milestone level) is won with its stars: it is in the
// total the results show, and the board's end pays it once. Anything but a named item and a count pays
// nothing.
TEST_F(RunningLevelTest, TheRowsExtraRewardIsInTheTotalAndTheWinPaysItOnce) {
  // One valid reward, then the ways to get none: empty text, no count, an unknown item, a count of
  // zero and an id that is not a number.
  const struct {
    const char* reward;
    int coins;
  } cases[] = {{"1001;20", 20}, {"", 0}, {"1001", 0}, {"9999;5", 0}, {"1001;0", 0}, {"coins;20", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reward);
    Row(1)->reward = c.reward;
    auto& level = Enter({1});
    const auto totals = level.GetTotalReward();  // held: the pointers below point into it
    const ItemVO* total = totals.get(1001);
    EXPECT_EQ(total ? total->num : 0, c.coins);
    ASSERT_NE(totals.get(1002), nullptr);
    EXPECT_EQ(totals.get(1002)->num, 2) << "the stars beside it";
    // Read anew in each round, because the coins paid in the first round stay in the inventory;
    // only the difference made by the two grants is compared.
    const int before = Items().GetItemNum(1001);
    level.GrantWinReward();
    level.GrantWinReward();
    EXPECT_EQ(Items().GetItemNum(1001), before + c.coins);
  }
  // The rounds write into the table's own row, so it is put back to its empty reward.
  Row(1)->reward = "";
}

// With a target of 3, a count of exactly 3 does not finish the combo, while the later jump to 4
// does. Once it is finished, a break no longer clears the combo bar, so the last BreakCombo adds
// no event.
TEST_F(RunningLevelTest, ComboRulesRaiseTheirEvents) {
  auto& level = Enter({1});
  auto board = level.NowPlaneData();
  EventLog events({T(Ev::UPDATE_COMBOBTN), T(Ev::COMBO_FINISH), T(Ev::ClearComboBar)});
  board->AddCombo(1);
  board->AddCombo(2);
  // Holds the count reached after each step, not the step: 1, then 1 + 2 = 3.
  EXPECT_EQ(board->m_comboTipsAnim, (std::vector<int>{1, 3}));
  board->BreakCombo();
  board->AddCombo(4);
  EXPECT_TRUE(board->ComboFinsh());
  EXPECT_TRUE(Main().comboFinsh);
  board->BreakCombo();
  EXPECT_EQ(events.seen, (std::vector<int>{T(Ev::UPDATE_COMBOBTN), T(Ev::ClearComboBar), T(Ev::UPDATE_COMBOBTN),
                                           T(Ev::COMBO_FINISH)}));
  // The biggest run, not the sum of all steps: 3 before the break, 4 after it.
  EXPECT_EQ(board->BiggestCombo, 4);
}

TEST_F(RunningLevelTest, AGoalWithoutItemsWinsOnlyByTheWordsAndTalliesCountEveryChange) {
  Enter({1});
  // A copy of the row, so that the goal put on it does not reach the stage 3 row of the table.
  auto row = std::make_shared<GameCsvData>(*Row(3));
  row->collectItem2PassStageConfig = std::make_shared<GamePlayCsvData>(Gameplay(1, "TEA;0:1001:1", ""));
  PlaneLogicData board(row, 0);
  board.WordList["TEA"] = {0, 1, 2};
  board.WordList["EAT"] = {3, 4, 5};
  board.AddNormalComboReward(1001, 5);
  EventLog events({T(Ev::LockUI), T(Ev::LevelWin)});
  board.JudgeWinLogic();
  EXPECT_TRUE(events.seen.empty()) << "a goal that lists no items is never met";
  board.AddFillWord("TEA");
  board.AddFillWord("EAT");
  board.JudgeWinLogic();
  EXPECT_EQ(events.seen, (std::vector<int>{T(Ev::LockUI), T(Ev::LevelWin)}));

  // Gains and losses are tallied apart and never netted: for 1006, 2 and 1 make 3 gained, and -1
  // stands alone as used. The in-game reward therefore shows 3 for it, not 2.
  struct Change {
    int id, amount;
  } changes[] = {{1001, 0}, {1006, 2}, {1006, -1}, {1006, 1}, {2001, -3}};
  for (const auto& c : changes) board.ChangeItemNum(c.id, c.amount, EItemChgReason::None);
  ASSERT_NE(board.m_itemUsedTab.get(1001), nullptr) << "a change of 0 is a use";
  EXPECT_EQ(*board.m_itemUsedTab.get(1001), 0);
  EXPECT_EQ(board.m_itemGetTab.get(1001), nullptr);
  EXPECT_EQ(*board.m_itemGetTab.get(1006), 3);
  EXPECT_EQ(*board.m_itemUsedTab.get(1006), -1);
  EXPECT_EQ(*board.m_itemUsedTab.get(2001), -3);
  const auto reward = board.GetRewardInGame();
  EXPECT_EQ(reward.Keys(), (std::vector<int>{1001, 1006})) << "collected items first, then the combo stars gained";
  EXPECT_EQ(reward.get(1001)->num, 5);
  EXPECT_EQ(reward.get(1006)->num, 3);
}

// Each new word is worth one unit, plus one less than the combo it makes. For 1, 2, 3 that is
// three words and 0 + 1 + 2 for the combo, 6 in all; a jump straight to 2 scores both words and 1.
// A drop to 0 scores nothing, and a word that leaves the combo unchanged still counts as one word.
TEST_F(RunningLevelTest, ChallengeScoreAndBreakdownAgree) {
  struct Case {
    const char* name;
    std::vector<int> combos;  // the combo after each change
    int score, normal, combo;
  } cases[] = {
      {"three words in a row", {1, 2, 3}, 6, 3, 3},
      {"two words at once", {2}, 3, 2, 1},
      {"a break and a new word", {1, 2, 0, 1}, 4, 3, 1},
      {"a repeat at the same combo", {1, 1}, 2, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& level = Enter({1});
    level.InitChallengeScoreConfig();
    // Set after InitChallengeScoreConfig, so the points do not depend on what that call puts
    // there.
    level.WordScoreConfig = 10;
    for (int combo : c.combos) {
      // Written directly, without AddCombo, so the score is moved by RefreshChallengeScore alone.
      level.NowPlaneData()->m_comboCount = combo;
      level.RefreshChallengeScore(false);
    }
    EXPECT_EQ(level.ChallengeScore(), c.score * 10);
    // Key 1 holds the points for words and key 3 those for combos; the sum over all keys must
    // equal the score.
    EXPECT_EQ(*level.ScoreAddMap.get(1), c.normal * 10);
    EXPECT_EQ(*level.ScoreAddMap.get(3), c.combo * 10);
    int sum = 0;
    for (const auto& [type, points] : level.ScoreAddMap) sum += points;
    EXPECT_EQ(sum, level.ChallengeScore());
  }
}

// TakeChallengeStep returns true on the step that uses up the last one: from 2, the first call
// gives false and the second true. Group 2 has no step limit, so its count stays at 2.
TEST_F(RunningLevelTest, EveryStepLimitedGroupRunsOutOfSteps) {
  auto& level = Enter({1});
  for (int tag : {0, 1, 3, 2}) {
    SCOPED_TRACE(tag);
    ABTestManager::SetChallengeABTestTag(tag);
    level.SetChallengeRestStep(2);
    EXPECT_FALSE(level.TakeChallengeStep());
    const bool out = level.TakeChallengeStep();
    EXPECT_EQ(out, tag != 2);
    EXPECT_EQ(level.ChallengeRestStep(), tag == 2 ? 2 : 0);
  }
  // A negative count is held at 0.
  level.SetChallengeRestStep(-3);
  EXPECT_EQ(level.ChallengeRestStep(), 0);
}

TEST_F(RunningLevelTest, EndBonusMedalsAndDishes) {
  auto& level = Enter({1});
  level.GetMainStage()->score = "300;600;900";
  level.RestStepRateConfig = 10;
  level.RestTimeRateConfig = 4.3f;
  level.CookbookScoreConfig = 50;
  ABTestManager::SetChallengeABTestTag(2);
  level.ChallengeRestTime = 3;  // 12.9 points, 12 counted
  // 588 and the 12 bonus points make exactly 600, the second threshold.
  level.m_challengeScore = 588;
  level.UpdateGameOverScore();
  EXPECT_EQ(level.ChallengeScore(), 600);
  EXPECT_EQ(level.GetMedalCount(), 2) << "a score equal to a threshold reaches it";
  EXPECT_EQ(*level.ScoreAddMap.get(4), 12);
  auto& challenge = *ObjectManager::GetInstance().challengeLevelModel;
  EXPECT_EQ(challenge.GetChallengeStar(1), 2);
  // With the win already marked, the dish must update the medals itself: 880 + 50 = 930 passes
  // 900.
  level.NowPlaneData()->m_isWin = true;
  level.m_challengeScore = 880;
  level.CollectCookbookScore();
  EXPECT_EQ(level.GetMedalCount(), 3) << "a dish after the win raises the medals at once";
  EXPECT_EQ(challenge.GetChallengeScore(1), 930);
  EXPECT_EQ(level.ChallengeDish(), 1);
}

TEST_F(RunningLevelTest, ChallengeItemsRespawnUntilTheLastOne) {
  auto& level = Enter({1});
  // Two items are due: collecting the first adds 3 steps and requests another, collecting the
  // second requests none.
  level.m_challengeItemCount = 2;
  level.m_challengeItemID = 1017;
  level.m_challengeItem_AddStep = 3;
  EventLog events({T(Ev::CreateChallengeItem)});
  level.OnCollectChallengeItem({});
  EXPECT_EQ(events.seen.size(), 1u);
  EXPECT_EQ(level.ChallengeRestStep(), 3);
  ASSERT_TRUE(level.m_requestedChallengeItem);
  EXPECT_EQ(level.m_requestedChallengeItem->Type, 1017);
  EXPECT_EQ(level.m_requestedChallengeItem->GPT, GamePlayType::GPT_CHALLENGE_COLLECTION);
  level.OnCollectChallengeItem({});
  EXPECT_EQ(events.seen.size(), 1u) << "the last one spawns no other";
  // A jump cookbook is requested even though the challenge items are used up, with its own item id
  // and play type.
  level.OnCollectJumpCookbook();
  EXPECT_EQ(level.m_requestedChallengeItem->Type, 4011);
  EXPECT_EQ(level.m_requestedChallengeItem->GPT, GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
}

class LevelEndReportTest : public RunningLevelTest {
 protected:
  // Returns the JSON argument of the newest traced level end call, without the call's name and
  // closing bracket. With no such call it returns an empty text, which is not valid JSON, so a
  // report that was never sent fails the tests.
  static std::string Reported() {
    const auto calls = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_level_end,");
    if (calls.empty()) return {};
    const std::string& c = calls.back();
    const size_t start = std::string("AnalyticInit.OnEvent(g_level_end,").size();
    return c.substr(start, c.size() - start - 1);
  }
};

// Whole texts are compared, so the order of the keys and the number formats are held too.
// g_max_combo is one less than the biggest combo (7 gives 6) but not below 0. g_mode lists the
// gameplay types of the boards, and stage 3 adds nothing to it. The holiday line has no
// g_level_type.
TEST_F(LevelEndReportTest, GoldenTexts) {
  struct Case {
    const char* name;
    std::vector<int> stages;
    StageType type;
    GameCSVType line;
    int biggestCombo;
    bool success;
    const char* golden;
  } cases[] = {
      {"single board without gameplay rows", {3}, StageType::Single, GameCSVType::MainLine, 0, true,
       R"({"g_level_type":0,"g_level_id":1,"g_diamond_num":0,"g_stage_id":["3"],"g_mode":"{}","g_mode_complete_time":"{}","g_levelstar_num":"","g_levelstar_dur":"","g_level_result":"Success","g_swipe_times":4,"g_swipe_wrong_times":1,"g_swipe_right_step":["TEA"],"g_swipe_right_interval":["2.5"],"g_extra":["ATE"],"g_extra_num":1,"g_max_combo":0,"g_level_time":"83.4","g_level_version":0,"g_star_num":0,"g_current_coin_num":300})"},
      {"combo-word goal reached, a board without rows between", {4, 3, 1}, StageType::Multiple_Cube,
       GameCSVType::MainLine, 7, false,
       R"({"g_level_type":1,"g_level_id":1,"g_diamond_num":0,"g_stage_id":["4","3","1"],"g_mode":"{4;3;}","g_mode_complete_time":"{4:83.4;3:0.0;}","g_levelstar_num":"","g_levelstar_dur":"","g_level_result":"Close","g_swipe_times":4,"g_swipe_wrong_times":1,"g_swipe_right_step":["TEA"],"g_swipe_right_interval":["2.5"],"g_extra":["ATE"],"g_extra_num":1,"g_max_combo":6,"g_level_time":"83.4","g_level_version":0,"g_star_num":0,"g_current_coin_num":300})"},
      {"combo-word goal missed on the holiday line", {4}, StageType::Single, GameCSVType::Halloween, 3, true,
       R"({"g_level_id":1,"g_diamond_num":0,"g_stage_id":["4"],"g_mode":"{4;}","g_mode_complete_time":"{4:0.0;}","g_levelstar_num":"","g_levelstar_dur":"","g_level_result":"Success","g_swipe_times":4,"g_swipe_wrong_times":1,"g_swipe_right_step":["TEA"],"g_swipe_right_interval":["2.5"],"g_extra":["ATE"],"g_extra_num":1,"g_max_combo":2,"g_level_time":"83.4","g_level_version":0,"g_star_num":0,"g_current_coin_num":300})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The trace and the saved run are shared by the rounds; both are emptied so that a report
    // shows only the values set below.
    Orv::CallTrace::Clear();
    Main().restCacheData();
    Main().passTime = 83.4f;
    Main().beginTime = Orv::GameDataVO::Now();
    Main().flipWordTimes = 4;
    Main().wrongWordTimes = 1;
    Main().everyWordTimeTab[3]["TEA"] = 2.5f;
    Main().addExtraWord("ATE");
    Main().biggestCombo = c.biggestCombo;
    Line(GameCSVType::MainLine);
    // Changes the coins by the difference, so the player holds exactly 300 whatever was there
    // before.
    Items().ChangeItemNum(1001, 300 - Items().GetItemNum(1001));
    auto& level = Enter(c.stages, c.type);
    Line(c.line);
    level.NowPlaneData()->BiggestCombo = c.biggestCombo;
    level.NowPlaneData()->UploadGameOverData(c.success);
    EXPECT_EQ(Reported(), c.golden);
    EXPECT_TRUE(nlohmann::json::accept(Reported()));
  }
}

TEST_F(LevelEndReportTest, TheWordGameOnlyBuildListsItsComboStars) {
  struct Case {
    GameConstType build;
    const char* num;
    const char* dur;
  } cases[] = {{GameConstType::SUB, "[3,5]", R"(["12.3","20.0"])"}, {GameConstType::MAIN, R"("")", R"("")"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.build));
    Orv::CallTrace::Clear();
    GameConst::GAME_TYPE = c.build;
    Main().restCacheData();
    Main().everyStarFinishTime[3] = 12.34f;
    Main().everyStarFinishTime[5] = 20.0f;
    Enter({3}).NowPlaneData()->UploadGameOverData(true);
    const auto j = nlohmann::ordered_json::parse(Reported());
    EXPECT_EQ(j["g_levelstar_num"].dump(), c.num);
    EXPECT_EQ(j["g_levelstar_dur"].dump(), c.dur);
    EXPECT_EQ(j["g_star_num"], 2);
  }
  // The build type is global, so it is set back for the tests that follow.
  GameConst::GAME_TYPE = GameConstType::MAIN;
}

// A combo of 2 gives 20 for words and 10 for the combo, and the extra word adds 5, 35 in all. A
// lost level keeps the same keys but reports an empty breakdown and zeros, although the points
// were earned.
TEST_F(LevelEndReportTest, ChallengeLevelsAddTheirScores) {
  ExpectErrors quiet;  // the test pack has no challenge file
  for (bool success : {true, false}) {
    SCOPED_TRACE(success);
    Orv::CallTrace::Clear();
    auto& level = Enter({1});
    Line(GameCSVType::Challenge);
    level.InitChallengeScoreConfig();
    level.WordScoreConfig = 10;
    level.ExtraWordScoreConfig = 5;
    level.NowPlaneData()->m_comboCount = 2;
    level.RefreshChallengeScore(false);
    level.RefreshChallengeScore(true);
    level.NowPlaneData()->UploadGameOverData(success);
    const auto j = nlohmann::ordered_json::parse(Reported());
    EXPECT_EQ(j["g_level_type"], "3");
    if (success) {
      EXPECT_EQ(j["g_challenge_scoreType"], R"({"1":20,"2":5,"3":10,"4":0,"5":0})");
      EXPECT_EQ(j["g_challenge_Score"], 35);
    } else {
      EXPECT_EQ(j["g_challenge_scoreType"], "");
      EXPECT_EQ(j["g_challenge_Score"], 0);
      EXPECT_EQ(j["g_challenge_medal_num"], 0);
      EXPECT_EQ(j["g_challenge_dish"], 0);
    }
    // The next round must enter its level on the main line again.
    Line(GameCSVType::MainLine);
  }
}

}  // namespace
}  // namespace yelvo::test
