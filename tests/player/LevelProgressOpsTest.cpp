// The level-progress operations the level flow leans on: the challenge record, the next board, the
// extra-word box, the stored file names, letter records with the collected-letter upload, and the
// server conflict answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Strings.h"
#include "player/PlayerTest.h"

namespace yelvo::test {
namespace {

// Each test starts with the tables loaded and a model and main record already set up. The tables
// come first because the new record takes values such as its extra-word target from them.
class LevelProgressOpsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    LoadTables();
    Progress().InitModel();
    Progress().InitGameVO();
    GameViewLogicData::Instance().m_gameCsvType = GameCSVType::MainLine;
  }
  // Looks the record up on each call, so a test sees the object the model holds at that moment.
  Orv::GameDataVO& Main() { return *Progress().gameDataVO; }
  static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key, ""); }
  // Parses what was written to the prefs, so a change that stayed in memory does not show. A
  // missing entry reads as empty text, on which parse throws and the test fails.
  nlohmann::ordered_json StoredRecord() { return nlohmann::ordered_json::parse(Stored("GAME_STAGE_DATA")); }
};

TEST_F(LevelProgressOpsTest, NextGameIndexMovesToTheNextBoardAndDropsTheBoardsCells) {
  Main().gameIndex = 1;
  Main().comboRewardWord = "cat";
  // The word and the cell text are seeded non-empty so that their clearing can be seen.
  Main().letterGridRecord = R"({"0":{"index":0,"letterValue":"c"}})";
  Progress().NextGameIndex();
  EXPECT_EQ(Main().gameIndex, 2);
  EXPECT_EQ(Main().comboRewardWord, "");
  EXPECT_EQ(Main().letterGridRecord, "");
}

TEST_F(LevelProgressOpsTest, RecordedLettersAreSavedAtOnceAndACollectedLetterIsUploaded) {
  std::vector<int> uploads;
  Orv::EventManager::Instance().AddEventListener(
      CustomEvent::EventTypeVal::UploadCollectLetter,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { uploads.push_back(d.AsInt()); }, "t"));
  // The letter c is second here but sits in cell 0, so the expected upload of 1 can only be its
  // place in this list. The letter t is not listed and must upload nothing.
  Progress().creamLetters = {"x", "c", "a"};
  LetterGridRecordVO c;
  c.index = 0;
  c.letterValue = "c";
  Progress().RecordLetter(c);
  LetterGridRecordVO t;
  t.index = 2;
  t.letterValue = "t";
  Progress().RecordLetter(t);
  EXPECT_EQ(uploads, std::vector<int>{1}) << "only a collected letter, by its place in the list";
  // The cells are a JSON text inside the record's JSON. Reading the field as a string removes the
  // outer escaping, so plain quotes can be searched for.
  const std::string saved = StoredRecord()["letterGridRecord"].get<std::string>();
  EXPECT_NE(saved.find("\"letterValue\":\"c\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"letterValue\":\"t\""), std::string::npos) << saved;
  EXPECT_TRUE(Progress().IsLetterSuccess(2));
  // A fresh start reads the cells back for the level in progress.
  Progress().ClearAllLetterRecord();
  // The clear empties the cells in memory but leaves the record's text, from which
  // LoadLetterRecords then restores cell 0. Cell 1 was never recorded and stays unfilled.
  EXPECT_FALSE(Progress().IsLetterSuccess(0));
  Progress().LoadLetterRecords();
  EXPECT_TRUE(Progress().IsLetterSuccess(0));
  EXPECT_FALSE(Progress().IsLetterSuccess(1));
}

TEST_F(LevelProgressOpsTest, ACellKeepsItsLatestRecordAndAnEmptyLetterIsNoFilledCell) {
  Progress().RecordLetter(LetterGridRecordVO(4, "a"));
  Progress().RecordLetter(LetterGridRecordVO(4, "b"));
  Progress().RecordLetter(LetterGridRecordVO(5, ""));
  // Keys and values are parallel arrays. The second record for cell 4 replaces the first, and cell
  // 5 keeps its entry although its letter is empty.
  EXPECT_EQ(StoredRecord()["letterGridRecord"].get<std::string>(),
            R"({"keys":[4,5],"values":[{"index":4,"letterValue":"b"},{"index":5,"letterValue":""}]})");
  EXPECT_TRUE(Progress().IsLetterSuccess(4));
  EXPECT_FALSE(Progress().IsLetterSuccess(5)) << "a record without a letter";
}

TEST_F(LevelProgressOpsTest, TheExtraWordBoxTakesItsTargetFromItsTierAndCountsRewards) {
  Main().extraWordRewardNum = 0;
  Progress().SetExtraWordTargetNum();
  // With no rewards taken, tier 0 applies: "5,4,1001;10" splits into three fields and the target
  // is the second, 4.
  const auto fields = engine::Strings::Split(StaticDataManager::GetInstance().GetExtraWordConfig(0), ',');
  ASSERT_GE(fields.size(), 3u) << "the pack's first tier";
  EXPECT_EQ(Main().extraWordTargetNum, engine::Strings::ToInt(fields[1]));
  Main().extraWordCount = 7;
  Progress().AddExtraWordRewardCount();
  EXPECT_EQ(Main().extraWordRewardNum, 1);
  Progress().ResetExtraWordCount();
  EXPECT_EQ(Main().extraWordCount, 0);
  // Both counters are read back from the prefs: the reset zeroes the word count and leaves the
  // reward count at 1.
  EXPECT_EQ(StoredRecord()["extraWordCount"], 0);
  EXPECT_EQ(StoredRecord()["extraWordRewardNum"], 1);
}

TEST_F(LevelProgressOpsTest, SaveFileNameStoresTheFileSetAndTheStreak) {
  Progress().set_StageDifficulty("hard");
  // A streak can be negative and is stored as signed decimal text.
  Progress().CurStagePassCount = -2;
  Progress().LastJumpStageName = "stage_easy";
  Progress().LastJumpStageId = 14;
  Main().stage = 16;
  Progress().SaveFileName();
  EXPECT_EQ(Stored("GameDataModel_CurStagePassCount"), "-2");
  EXPECT_EQ(Stored("GameDataModel_LastJumpStageName"), "stage_easy");
  EXPECT_EQ(Stored("GameDataModel_LastJumpStageId"), "14");
  EXPECT_FALSE(Stored("GameDataModel_Stage").empty());
  // The same call also writes the whole record, not just the separate name and streak keys.
  EXPECT_EQ(StoredRecord()["stage"], 16);
}

TEST_F(LevelProgressOpsTest, AChallengeRecordStartsAtItsStageAndSharesTheExtraWordTarget) {
  // 12 differs from the 4 of the first tier, so finding it in the challenge record shows that it
  // came from the main record.
  Main().extraWordTargetNum = 12;
  Progress().LoadChallengeGameVO(100001);  // no challenge file in the pack: level id 1, logged
  ASSERT_NE(Progress().challengeVO, nullptr);
  EXPECT_EQ(Progress().challengeVO->stage, 100001);
  EXPECT_EQ(Progress().challengeVO->level_id, 1);
  EXPECT_EQ(Progress().challengeVO->extraWordTargetNum, 12);
  // The lookup hands out the very object the model holds, so changes made through it reach the
  // challenge record.
  EXPECT_EQ(Progress().GetGameDataVO(GameCSVType::Challenge), Progress().challengeVO.get());
  EXPECT_EQ(Main().stage, 1) << "the main line stays";
}

TEST_F(LevelProgressOpsTest, AServerConflictKeepsTheLocalStageAndReportsIt) {
  Main().stage = 3;
  Main().level_id = 3;
  // The server says 9 and the local record 3; the local stage stays and is queued for upload.
  Progress().DataConflictChange("9");
  EXPECT_EQ(Main().stage, 3);
  EXPECT_EQ(Queued("stage").back(), "3");
  // The expected entry follows GetStageId: a positive id is stored as decimal text, and otherwise
  // no entry is expected.
  EXPECT_EQ(Server().GetServerItem("levelid"), Progress().GetStageId(GameCSVType::MainLine, 0) > 0
                                                    ? std::optional<std::string>(std::to_string(
                                                          Progress().GetStageId(GameCSVType::MainLine, 0)))
                                                    : std::nullopt);
}

}  // namespace
}  // namespace yelvo::test
