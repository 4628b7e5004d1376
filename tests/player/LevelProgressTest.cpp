/*
 * Drives the level progress from the first load through wins, server answers and changed level
 * data, and checks what ends up in the record, the prefs, the server entries and the call trace.
 * Stage and level id are separate values, so several tests set them apart to show which one a
 * result came from. Pages and stored prefs that loading should see are written before the model
 * starts. The closing test works on bare records, without tables or model.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainPopManager.h"
#include "player/CsvDataCached.h"
#include "player/PlayerTest.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/StageLogicData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

class LevelProgressTest : public PlayerTest {
 protected:
  // Called by the tests instead of from SetUp, so that a test can first write pages, as the German
  // one below does. Tables load before the record is made because its extra-word target and star
  // box come from them.
  void Start() {
    LoadTables();
    Progress().InitModel();
    Progress().InitGameVO();
  }
  Orv::GameDataVO& Main() { return *Progress().gameDataVO; }
  static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key, ""); }
};

TEST_F(LevelProgressTest, PagesHoldFiftyStages) {
  // The cases sit on both sides of each page edge. The results match stage / 50 rounded up: 50
  // gives 1, 51 gives 2, and stage 0 gives page 0.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}, {120, 3}};
  for (const auto& [stage, page] : cases) EXPECT_EQ(GameDataModel::PageOf(stage), page) << stage;
}

TEST_F(LevelProgressTest, FileNamesTakeTheDifficultyOnlyInEnglish) {
  Start();
  struct Case {
    LANGUAGE_ENUM lang;
    const char* difficulty;
    int stage;
    const char* stageAsset;
    const char* gameplayAsset;
  } cases[] = {
      {LANGUAGE_ENUM::en, "hard", 120, "stage_hard_3_en", "gameplay_hard_3_en"},
      {LANGUAGE_ENUM::de, "hard", 120, "stage_3_de", "gameplay_3_de"},
      {LANGUAGE_ENUM::us, "easy", 7, "stage_1_us", "gameplay_1_us"},
      {LANGUAGE_ENUM::en, "", 51, "stage_2_en", "gameplay_2_en"},
  };
  // For English, hard and stage 120 the name grows from "stage_hard" to "stage_hard_3", and the
  // cache key adds "_en". German drops the difficulty, and an empty difficulty leaves no extra
  // underscore.
  for (const Case& c : cases) {
    GameConst::GAME_LANGUAGE = c.lang;
    Progress().set_StageDifficulty(c.difficulty);
    const std::string page = "_" + std::to_string(GameDataModel::PageOf(c.stage));
    // Passing the value all makes the key end in the current game language, which is why the loop
    // sets GAME_LANGUAGE first.
    EXPECT_EQ(CsvDataCached::CacheKey(Progress().stageFileName() + page, LANGUAGE_ENUM::all), c.stageAsset);
    EXPECT_EQ(CsvDataCached::CacheKey(Progress().gameplayFileName() + page, LANGUAGE_ENUM::all), c.gameplayAsset);
  }
  // The loop ends on English already; setting it here keeps the challenge check independent of the
  // case order.
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
  Progress().set_ChallengeDifficulty("hard");
  EXPECT_EQ(Progress().ChallengeFileName(), "stage_challenge_hard_1");
  EXPECT_EQ(Stored("GameDataModel_challengeDifficulty"), "hard");
}

TEST_F(LevelProgressTest, AStoredDifficultyNameLoadsAsBaseNameAndDifficulty) {
  // Seeded before InitModel, which reads the stored names and separates the difficulty from the
  // base name.
  engine::PlayerPrefs::SetString("GameDataModel_Stage", "stage_easy");
  engine::PlayerPrefs::SetString("GameDataModel_GamePlay", "gameplay_easy");
  LoadTables();
  Progress().InitModel();
  EXPECT_EQ(Progress().StageDifficulty(), "easy");
  EXPECT_EQ(Progress().stageFileName(), "stage_easy");
  // The names follow the language at the time of the call, so switching to German drops "easy"
  // without loading again.
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::de;
  EXPECT_EQ(Progress().stageFileName(), "stage");
  EXPECT_EQ(Progress().gameplayFileName(), "gameplay");
}

TEST_F(LevelProgressTest, AFreshInstallWritesStageOneAtTheFirstLoad) {
  Start();
  engine::json::Value v;
  // No test step saves anything: the record must have been written during the start itself.
  ASSERT_TRUE(engine::json::TryParse(Stored("GAME_STAGE_DATA"), v));
  EXPECT_EQ(v["stage"], 1);
  EXPECT_EQ(v["level_id"], 1);
  EXPECT_FALSE(v.contains("everyWordTimeTab")) << "the maps are stored as their texts";
  EXPECT_EQ(Stored("GameDataModel_Stage"), "stage");
  EXPECT_EQ(Stored("GameDataModel_IsOpenDynamicLevel"), "True");
  // The first tier is "5,4,1001;10", whose second field is 4.
  EXPECT_EQ(Main().extraWordTargetNum, 4) << "second field of the first \"ExtraWordReward\" tier";
  EXPECT_EQ(Main().StarBoxId, 1) << "the first star box";
  // The fixture's English page has stages 1 to 5 with level ids equal to the stage, so both maxima
  // are 5.
  EXPECT_EQ(GameDataModel::GetMaxStage(), 5);
  EXPECT_EQ(GameDataModel::GetMaxLevelID(LANGUAGE_ENUM::en), 5);
}

TEST_F(LevelProgressTest, AWinMovesStageAndLevelIdAndQueuesTheStage) {
  Start();
  int stageUpdates = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::STAGE_UPDATE, Orv::EventListener::Forever([&](int, const engine::EventData&) { ++stageUpdates; }, "t"));
  // Stage 7 and level id 12 differ on purpose: the next stage must be 7 + 1 = 8, while the next
  // level id comes from the level won, 12 + 1 = 13. Stage 7 also lies beyond the page's five rows,
  // so no row can supply the id.
  Main().stage = 7;
  Main().addExtraWord("CAT");
  // A pending exchange text is stored so that the win can be seen to empty it.
  engine::PlayerPrefs::SetString(GameDataModel::ExchangeItemConfigKey, "CAT;0;1009;1|");
  GameCsvData won;
  won.level_id = 12;
  Progress().DoNextStageLogic(won, true);
  EXPECT_EQ(Main().stage, 8);
  EXPECT_EQ(Main().level_id, 13);
  EXPECT_TRUE(Main().getExtraWordList().empty()) << "a new stage starts clean";
  EXPECT_EQ(Queued("stage").back(), "8");
  EXPECT_EQ(Server().GetServerItem("levelid"), "13");
  EXPECT_EQ(Server().GetServerItem("max_level_id"), "13");
  EXPECT_EQ(Stored(GameDataModel::ExchangeItemConfigKey), "");
  EXPECT_EQ(stageUpdates, 1);
}

TEST_F(LevelProgressTest, ServerStagesAreAdoptedOnlyWhenTheyMoveTheLine) {
  Start();
  // Counted after the start, so entries already queued by then do not disturb the comparison.
  const size_t queued = Queued("stage").size();
  Progress().SyncGameStageServerData("1");
  Progress().SyncGameStageServerData("0");
  EXPECT_EQ(Queued("stage").size(), queued) << "the same stage and stage 0 change nothing";
  Progress().SyncGameStageServerData("4");
  EXPECT_EQ(Main().stage, 4);
  EXPECT_EQ(Main().level_id, 4) << "the level id of the stage row without a prefs entry";
  Server().SaveServerItem("levelid", "33");
  // The number arrives in JSON quotes and is still read as 2. Row 2 would give level id 2, so 33
  // can only come from the server entry.
  Progress().SyncGameStageServerData("\"2\"");
  EXPECT_EQ(Main().stage, 2);
  EXPECT_EQ(Main().level_id, 33) << "the prefs entry wins";
  ExpectErrors errors;
  // An object is not a stage number: it is logged once and the record stays at stage 2.
  Progress().SyncGameStageServerData("{}");
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(Main().stage, 2);
}

TEST_F(LevelProgressTest, TheHighestLevelIdNeverDecreases) {
  Start();
  Progress().SetMaxLevelId(10);
  Progress().SetMaxLevelId(4);
  EXPECT_EQ(Server().GetServerItem("max_level_id"), "10");
  // Going back to level id 3 lowers the current id but not the maximum, which stays at 10.
  Progress().SaveGameStageToServer(3, 3);
  EXPECT_EQ(Server().GetServerItem("max_level_id"), "10");
  EXPECT_EQ(Server().GetServerItem("levelid"), "3");
  EXPECT_EQ(Progress().GetLevelId(), 3);
}

TEST_F(LevelProgressTest, StagesPastTheEndGetTheLastLevelIdPlusOne) {
  // Written before Start, which lists the data folder and loads the tables; the German line gets
  // three stages against five in English.
  WriteStagePage("stage_1_de", 1, 3, 3);
  Start();
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::de;
  EXPECT_EQ(Progress().GetStageId(GameCSVType::MainLine, 2), 2);
  EXPECT_EQ(Progress().GetStageId(GameCSVType::MainLine, 4), 4) << "past German's 3 stages: its last id + 1";
  // The German line ends at 3 and the English one at 5, so stage 9 gets 5 + 1 = 6.
  EXPECT_EQ(Progress().GetStageId(GameCSVType::MainLine, 9), 6) << "past English's 5 stages too: English's + 1";
  EXPECT_EQ(Progress().GetStageId(GameCSVType::Challenge), 1);
}

TEST_F(LevelProgressTest, ALevelDataChangeClearsTheStartedStageButKeepsIt) {
  Start();
  // Stage 3 is the row that uses gameplay row 101, which the fingerprint check at the end looks
  // for.
  Progress().GotoStageLogic(3, 3, false, GameCSVType::MainLine);
  LetterGridRecordVO letter;
  letter.index = 4;
  letter.letterValue = "A";
  Progress().RecordLetter(letter);
  Main().addExtraWord("TA");
  // Saves the words and cells so that the next InitGameVO has a stage in progress to read back.
  Progress().SaveGameData(GameCSVType::None);

  Progress().InitGameVO();  // unchanged level data
  EXPECT_EQ(Main().stage, 3);
  EXPECT_EQ(Main().getExtraWordList(), std::vector<std::string>{"TA"});
  // The cells are loaded by a call of their own, from the text kept in the record.
  Progress().LoadLetterRecords();
  EXPECT_TRUE(Progress().IsLetterSuccess(4));
  EXPECT_FALSE(Progress().IsLetterSuccess(5));

  // Replaces the stored fingerprint with one that cannot match the loaded rows, as if the level
  // data had changed. The next InitGameVO keeps stage and level id, drops the words and cells, and
  // stores a new fingerprint.
  engine::PlayerPrefs::SetString("GameDataModel_StageJsonKey", "{\"stage\":3,\"word\":\"OLD\"}");
  Progress().InitGameVO();
  EXPECT_EQ(Main().stage, 3);
  EXPECT_EQ(Main().level_id, 3);
  EXPECT_TRUE(Main().getExtraWordList().empty());
  EXPECT_TRUE(Main().letterGridRecord.empty());
  EXPECT_NE(Stored("GameDataModel_StageJsonKey").find("\"gameplay_Id\":101"), std::string::npos)
      << "the fingerprint holds the stage row and its gameplay rows";
}

TEST_F(LevelProgressTest, PlayingOpensTheLevelViewWithTheStage) {
  Start();
  SetUpViews();
  Progress().GotoStageLogic(2, 2, false, GameCSVType::MainLine);
  // Cleared after the stage change, so the trace holds only what playing does.
  Orv::CallTrace::Clear();
  Progress().DoPlayStageLogic();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("MainPopManager").size(), 1u);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("GameViewLogic"), std::vector<std::string>{"GameViewLogic.OnEnter(2)"});
  EXPECT_EQ(MainPopManager::Instance().currentSceneType, CurrentSceneType::None);
  // The page ends at stage 5, so there is no row to play and the level view must not be entered.
  Main().stage = 6;  // past the last row
  Orv::CallTrace::Clear();
  Progress().DoPlayStageLogic();
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("GameViewLogic").empty());
}

TEST_F(LevelProgressTest, TheTimingsKeepAWordsFirstTimeAndStampPlayTypesOnTheMainStage) {
  Start();
  Orv::GameDataVO& r = Main();
  // Word times count from the last right word, so the start point is set to now before the first
  // step.
  r.lastRightWordTime = Orv::GameDataVO::Now();
  Step(1, 0.5f);
  r.AddWordFlipTime(9, "CAT");
  Step(1, 1.0f);
  // The repeat comes 1.0 after the first CAT. It leaves the stored 0.5 alone but still moves the
  // last-right-word time, so DOG gets 0.25 and not 1.25.
  r.AddWordFlipTime(9, "CAT");  // filled again in the stage: its first time stays
  Step(1, 0.25f);
  r.AddWordFlipTime(9, "DOG");
  r.AddWordFlipTime(10, "CAT");
  EXPECT_NEAR(*r.everyWordTimeTab.get(9)->get("CAT"), 0.5f, 1e-3f);
  EXPECT_NEAR(*r.everyWordTimeTab.get(9)->get("DOG"), 0.25f, 1e-3f) << "counted from the repeat, the last right word";
  EXPECT_NEAR(*r.everyWordTimeTab.get(10)->get("CAT"), 0.0f, 1e-3f) << "another stage has its own times";

  r.beginTime = Orv::GameDataVO::Now();
  // Time from an earlier sitting is added: 2 plus the 0.5 stepped below makes 2.5.
  r.passTime = 2;
  Step(1, 0.5f);
  r.AddGamePlayFinishTime(7, 11);
  ASSERT_NE(r.everyGamePlayFinishTime.get(7), nullptr);
  EXPECT_NEAR(*r.everyGamePlayFinishTime.get(7)->get(11), 2.5f, 1e-3f) << "now - beginTime + passTime";
  EXPECT_NEAR(r.passTime, 2.5f, 1e-3f) << "the line was saved";
  // The combo play types count for the main stage of the level being played.
  auto& level = GameViewLogicData::m_Instance().m_stageData;
  // The level data is a shared instance, so the previous pointer is kept and put back after the
  // check.
  const auto kept = level;
  level = std::make_shared<StageLogicData>();
  level->m_mainStage = std::make_shared<GameCsvData>();
  level->m_mainStage->stage = 42;
  // All three calls name stage 7, but types 3 and 4 are filed under the main stage 42 and type 11
  // is not.
  for (int type : {3, 4, 11}) r.AddGamePlayFinishTime(7, type);
  EXPECT_TRUE(r.everyGamePlayFinishTime.get(42)->contains(3));
  EXPECT_TRUE(r.everyGamePlayFinishTime.get(42)->contains(4));
  EXPECT_FALSE(r.everyGamePlayFinishTime.get(42)->contains(11));
  level = kept;

  // The star box starts at the first row of "CoinBox" (rows 1 and 2 here), once.
  for (int32_t before : {0, 2}) {
    // 0 means not yet set and becomes the first row's id, 1. A box already at 2 must not fall back
    // to it.
    r.StarBoxId = before;
    r.InitStarBoxID();
    EXPECT_EQ(r.StarBoxId, before == 0 ? 1 : before);
  }
}

TEST_F(LevelProgressTest, TheRecordsOwnOperations) {
  Orv::GameDataVO r;
  r.addExtraWord("CAT");
  r.addExtraWord("DOG");
  r.addExtraWord("CAT");
  // Each new word is appended with a leading semicolon and the second CAT is ignored. The list has
  // no empty entry for the part before the first semicolon.
  EXPECT_EQ(r.extraRecord, ";CAT;DOG");
  EXPECT_EQ(r.getExtraWordList(), (std::vector<std::string>{"CAT", "DOG"}));
  r.stage = 9;
  r.level_id = 14;
  r.extraWordCount = 2;
  r.extraWordTargetNum = 5;
  r.extraWordRewardNum = 1;
  r.StarBoxId = 3;
  r.lastRightWordTime = 1.5f;
  r.newStage = false;
  r.comboRewardLetterIndex = 2;
  r.commboCount = 4;
  r.everyStarFinishTime.insert_or_assign(0, 2.5f);
  // The reset clears what belongs to one level but keeps stage, level id, extra-word counters,
  // star box and last-right-word time. The combo letter index goes back to -1, not 0.
  r.restCacheData();
  EXPECT_EQ(r.stage, 9);
  EXPECT_EQ(r.level_id, 14);
  EXPECT_EQ(r.extraWordCount, 2);
  EXPECT_EQ(r.extraWordTargetNum, 5);
  EXPECT_EQ(r.extraWordRewardNum, 1);
  EXPECT_EQ(r.StarBoxId, 3);
  EXPECT_EQ(r.lastRightWordTime, 1.5f);
  EXPECT_TRUE(r.newStage);
  EXPECT_EQ(r.comboRewardLetterIndex, -1);
  EXPECT_EQ(r.commboCount, 0);
  EXPECT_TRUE(r.everyStarFinishTime.empty());
  EXPECT_TRUE(r.extraRecord.empty());

  r.AddWordFlipTime(9, "CAT");
  r.AddWordFlipTime(9, "CAT");
  EXPECT_EQ(r.everyWordTimeTab.get(9)->size(), 1u);
  r.everyStarFinishTime.insert_or_assign(1, 0.5f);
  // The maps travel only as texts, so they must be written to text before ToJson and rebuilt with
  // LoadMapsFromText after reading. Integer keys become quoted: 1 with 0.5 gives {"1":0.5}.
  r.SaveMapsToText();
  EXPECT_EQ(r.everyStarFinishTimeStr, R"({"1":0.5})");
  Orv::GameDataVO back;
  ASSERT_TRUE(back.FromJsonOverwrite(r.ToJson()));
  back.LoadMapsFromText();
  // 0.5 has an exact binary form, so the round trip can be compared without a tolerance.
  EXPECT_EQ(*back.everyStarFinishTime.get(1), 0.5f);
  EXPECT_TRUE(back.everyWordTimeTab.get(9)->contains("CAT"));
}

}  // namespace
}  // namespace yelvo::test
