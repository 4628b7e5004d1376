#include <gtest/gtest.h>

#include "player/CsvDataCached.h"
#include "player/CsvLoader.h"
#include "player/PlayerTest.h"
#include "wordpuzzle/GamePlayCsvData.h"

namespace yelvo::test {
namespace {

class SpreadsheetTest : public PlayerTest {};

const char* kHeader = "first line, kept\nstage,level_id,word,star\ntypes\n";

TEST_F(SpreadsheetTest, RowsAreKeyedByTheirFirstCell) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> keys;
  } cases[] = {
      {"header only", kHeader, {}},
      {"shorter", "a\nb\n", {}},
      {"blank lines anywhere", "first\n\nstage,level_id\r\n\r\ntypes\n1,2\r\n\n2,3\n", {1, 2}},
      {"-1 skipped", std::string(kHeader) + "-1,1,X,0\n 3 ,3,Y,0\n", {3}},
      {"not a number is row 0", std::string(kHeader) + "abc,1,X,0\n,2,Y,0\n", {0}},
      {"duplicates keep the first place", std::string(kHeader) + "7,1,A,0\n8,2,B,0\n7,3,C,0\n", {7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rows = CsvLoader::ParseCsvText("stage_9", c.text);
    std::vector<int> keys;
    for (const auto& [k, cells] : rows) keys.push_back(k);
    EXPECT_EQ(keys, c.keys);
  }
  const auto dup = CsvLoader::ParseCsvText("stage_9", std::string(kHeader) + "7,1,A,0\n8,2,B,0\n7,3,C,0\n");
  EXPECT_EQ(*dup.get(7)->get("word"), "C") << "the later row's cells";
  EXPECT_EQ(CsvLoader::stageHeaders(), (std::vector<std::string>{"first line, kept", "stage,level_id,word,star", "types"}));
}

TEST_F(SpreadsheetTest, CellsFillTheFieldsOfTheirColumns) {
  Write("Config/ConfigStageFolder/stage_7_en.csv",
        std::string(kHeader) + "1,11,CAT,2,extra,cells\n2,, DOG \n3,12\n");
  Index();
  const auto table = CsvDataCached::LoadCsvData<GameCsvData>("stage_7_en");
  ASSERT_EQ(table.size(), 3u);
  const GameCsvData& one = **table.get(1);
  EXPECT_EQ(one.level_id, 11);
  EXPECT_EQ(one.word, "CAT");
  EXPECT_EQ(one.star, 2);
  EXPECT_EQ(one.stage, 1) << "the key cell fills its own column too";
  const GameCsvData& two = **table.get(2);
  EXPECT_EQ(two.level_id, 0) << "an empty integer cell is 0";
  EXPECT_EQ(two.word, " DOG ") << "cells are not trimmed";
  const GameCsvData& three = **table.get(3);
  EXPECT_EQ(three.word, "") << "missing cells keep the field's initial value";
  EXPECT_TRUE(CsvDataCached::LoadCsvData<GameCsvData>("stage_404_en").empty());
}

TEST_F(SpreadsheetTest, ASpreadsheetThatDoesNotParseLogsAnErrorNamingTheFile) {
  struct Case {
    const char* file;
    std::string text;
    const char* error;  // the start of the first error logged; "" for none
  } cases[] = {
      {"stage_81_en", std::string(kHeader) + "1,11,CAT,2\n", ""},
      {"stage_82_en", kHeader, ""},
      {"stage_83_en", "", ""},
      {"stage_84_en", "first line\nstage,level_id\n", "CsvLoader: stage_84_en is not a spreadsheet"},
      {"gameplay_85_en", "first line\n", "CsvLoader: gameplay_85_en is not a spreadsheet"},
      // The reader files a key that is not an integer under row 0 without a word; only the typing of
      // the key's own column finds the cell that does not convert.
      {"stage_86_en", std::string(kHeader) + "1,11,CAT,2\nx1,12,DOG,1\n",
       "CsvDataCached: stage_86_en row 0: \"x1\" in column stage is not a number"},
      {"stage_87_en", std::string(kHeader) + "1,eleven,CAT,2\n",
       "CsvDataCached: stage_87_en row 1: \"eleven\" in column level_id is not a number"},
      // A last row without its line break and with fewer cells is a short row like any other.
      {"gameplay_88_en", "first\ngameplay_Id,gameplay_type,word_element,condition\ntypes\n101,3,1001;10,2\n102,4", ""},
      {"gameplay_89_en", "first\ngameplay_Id,gameplay_type,word_element,condition\ntypes\n101,3,1001;10,2", ""},
  };
  for (const auto& c : cases) Write(std::string("Config/ConfigStageFolder/") + c.file + ".csv", c.text);
  Index();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    LogCapture errors(engine::LogType::Error);
    CsvDataCached::LoadCsvData<GameCsvData>(c.file);
    if (c.error[0]) {
      ASSERT_FALSE(errors.lines.empty());  // a bad key is also a bad cell of its column
      EXPECT_EQ(errors.lines[0].rfind(c.error, 0), 0u) << errors.lines[0];
    } else {
      EXPECT_TRUE(errors.lines.empty()) << errors.lines[0];
    }
  }
}

TEST_F(SpreadsheetTest, AShortRowLacksOnlyItsRemainingColumnsWithOrWithoutItsLineBreak) {
  const std::string header = "first\ngameplay_Id,gameplay_type,word_element,condition\ntypes\n";
  for (const char* end : {"", "\n", "\r\n"}) {
    SCOPED_TRACE(std::string("ends with [") + end + "]");
    LogCapture errors(engine::LogType::Error);
    const auto rows = CsvLoader::ParseCsvText("gameplay_1_en", header + "101,3,1001;10,2\n102,4" + end);
    ASSERT_EQ(rows.size(), 2u);
    const auto* last = rows.get(102);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(*last->get("gameplay_type"), "4");
    EXPECT_EQ(last->get("word_element"), nullptr) << "the missing cells are missing columns";
    EXPECT_TRUE(errors.lines.empty()) << "nothing is logged";
  }
  LogCapture errors(engine::LogType::Error);
  const auto badKey = CsvLoader::ParseCsvText("gameplay_1_en", header + "abc,3\n");
  EXPECT_NE(badKey.get(0), nullptr);
  EXPECT_TRUE(errors.lines.empty()) << "a key that does not parse is row 0, and nothing is logged";
}

TEST_F(SpreadsheetTest, OneKeyPerFileAndLanguageReadOnce) {
  Write("Config/ConfigStageFolder/stage_3_de.csv", std::string(kHeader) + "101,5,HUND,1\n");
  Index();
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::de;
  EXPECT_EQ(CsvDataCached::CacheKey("Config/stage_3.csv", LANGUAGE_ENUM::all), "stage_3_de");
  LogCapture log(engine::LogType::Log);
  for (const char* path : {"stage_3.csv", "Config/stage_3", "stage_3"}) CsvDataCached::CachedCsvFile<GameCsvData>(path);
  int reads = 0;
  for (const auto& line : log.lines) reads += line == "===Load CSV Data file:stage_3_de";
  EXPECT_EQ(reads, 1);
  ASSERT_NE(CsvDataCached::GetCsvLineData<GameCsvData>("stage_3", 101), nullptr);
  EXPECT_EQ(CsvDataCached::GetCsvLineData<GameCsvData>("stage_3", 101)->word, "HUND");

  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
  EXPECT_EQ(CsvDataCached::GetCsvLineData<GameCsvData>("stage_3", 101), nullptr) << "lookups never load";
  EXPECT_NE(CsvDataCached::GetCsvLineData<GameCsvData>("stage_3", 101, LANGUAGE_ENUM::de), nullptr)
      << "the old language stays cached";
  EXPECT_TRUE(CsvDataCached::GetCsvFileDatas<GamePlayCsvData>("stage_3_de").empty())
      << "the first request decided the key's row type";
}

TEST_F(SpreadsheetTest, ChallengeRowsBySession) {
  Write("Config/ConfigStageFolder/stage_challenge_1_en.csv",
        "h\nstage,level_id,session\nt\n1,1,0\n99999,2,2\n100000,3,2\n100001,4,1\n100002,5,2\n");
  Index();
  CsvDataCached::CachedCsvFile<GameCsvData>("stage_challenge_1");
  std::vector<int> stages;
  for (const auto& row : CsvDataCached::GetChallengeCSVDataList("stage_challenge_1", 2)) stages.push_back(row->stage);
  EXPECT_EQ(stages, (std::vector<int>{100000, 100002}));
  EXPECT_TRUE(CsvDataCached::GetChallengeCSVDataList("stage_challenge_9", 2).empty());
}

TEST_F(SpreadsheetTest, TheWriterKeepsTheHeadersAndDropsUnusedGameplayRows) {
  const std::string folder = data_ + "/project";
  CsvDataCached::SetProjectStageFolder(folder);
  Write("Config/ConfigStageFolder/stage_en.csv", "s\nstage,level_id,gameplay_id\nt\n1,1,101;103\n2,2,\n");
  Write("Config/ConfigStageFolder/gameplay_en.csv", "g\ngameplay_Id,gameplay_type\nt\n101,3\n102,4\n103,1\n");
  Write("project/gameplay.csv", "g\ngameplay_Id,gameplay_type\nt\n101,3\n102,4\n103,1\n");
  Index();
  ExpectErrors quiet;  // the "_easy" and "_hard" sets do not exist here
  CsvDataCached::RemoveAllUnusedGamePlayCell();
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAllText(folder + "/gameplay.csv", text));
  EXPECT_EQ(text, "g\ngameplay_Id,gameplay_type\nt\n101,3\n103,1\n");
}

}  // namespace
}  // namespace yelvo::test
