/*
 * Checks how a stage row turns into the letter squares of a board. AnalysisWordsPool lays the
 * words out into InitWordPools, where a crossing square is held once. InitGamePlayList and then
 * RejustCSVData put the letters of moving words on their start squares and, when asked, hide
 * exchange items among the other letters. The outcome depends on the player's progress, which the
 * steps share: filled letters decide whether a letter still starts away from its solved square,
 * and a saved item placement is kept when it fits the board.
 */
#include <gtest/gtest.h>

#include "seasonevents/ExchangeFixture.h"

#include "core/ObjectManager.h"
#include "engine/store/PlayerPrefs.h"
#include "seasonevents/ExchangeModel.h"
#include "wordpuzzle/WordPuzzleTest.h"

namespace yelvo::test {
namespace {

class WordPoolLayoutTest : public WordPuzzleTest {
 protected:
  // Board 5x4: CAT across row 0, COW down column 0; SUN across row 3 moves, triggered by CAT.
  void SetUp() override {
    WordPuzzleTest::SetUp();
    // Words are given as column;row;direction;word, and the stage rows refer to the move rows by
    // 301 and 302; the third stage has none. Stage 2's trace leaves its 3x3 board at [9.9]. Stage
    // 3 has one word starting at column -1 and one running past its three columns.
    Levels("1,1,,1,CATOWSUN,5,4,0;0;H;CAT|0;0;V;COW|2;3;H;SUN,,,301,60,30,120,0,0,0,0,0,,\n"
           "2,2,,1,CAT,3,3,0;0;H;CAT|0;0;V;CAT|1;0;H;AX,,,302,60,30,120,0,0,0,0,0,,\n"
           "3,3,,1,CAT,3,1,0;0;H;CAT|-1;0;H;DOG|1;0;H;TOOLONG,,,,60,30,120,0,0,0,0,0,,\n",
           "301,6,SUN;[2.1]/[1.1]:x:S:0;[3.1]/[2.1]:x:U:1;[4.1]/[4.2]:x:N:2,SUN;CAT,\n"
           "302,6,CAT;[1.1]/[9.9]:x:A:1,CAT;AX,\n");
    Start();
  }
  // Squares are numbered row by row: on the 5-wide board, column 2 of row 3 is 2 + 3 * 5 = 17.
  static void Fill(const GameCsvData& row, int column, int r, const std::string& letter) {
    LetterGridRecordVO rec;
    rec.index = column + r * row.width;
    rec.letterValue = letter;
    Progress().letterRecordTab.insert_or_assign(rec.index, rec);
  }
};

TEST_F(WordPoolLayoutTest, CrossingWordsShareTheirSquare) {
  auto row = Row(1);
  row->AnalysisWordsPool();
  // CAT and COW share their C, so the squares add up to 3 + 2 + 3 = 8.
  ASSERT_EQ(row->InitWordPools.size(), 8u);
  const LetterConfigData& corner = row->InitWordPools[0];
  EXPECT_EQ(corner.Letter, "C");
  EXPECT_EQ(*corner.WordIndexTab.get("CAT"), 0);
  EXPECT_EQ(*corner.WordIndexTab.get("COW"), 0);
  EXPECT_EQ(row->InitWordPools[3].Row, 1) << "O of COW after the letters of CAT";
  EXPECT_EQ(row->RightWordsList, (std::vector<std::string>{"CAT", "COW", "SUN"}));
  // The table holds true for a word laid across and false for one laid down.
  EXPECT_TRUE(*row->WordLayourTab.get("CAT"));
  EXPECT_FALSE(*row->WordLayourTab.get("COW"));
  row->InitWordPools[0].WordIndexTab["X"] = 9;
  EXPECT_FALSE(row->WordPoolsConfig[0].WordIndexTab.contains("X")) << "the solved layout is a deep copy";
}

TEST_F(WordPoolLayoutTest, MovingLettersStartOnTheirTraceUnlessPlaced) {
  // A fresh S starts on the last cell of its trace [2.1]/[1.1], that is column 1, row 1, and U on
  // column 2. Filling S settles that letter alone, and U still starts on its trace; completing CAT
  // puts both on their solved squares.
  struct Case {
    const char* name;
    bool sFilled;
    bool triggerDone;
    int sColumn, sRow;  // where S of SUN starts
    int uColumn;
  } cases[] = {
      {"fresh", false, false, 1, 1, 2},
      {"S already filled", true, false, 2, 3, 2},
      {"trigger word complete", false, true, 2, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Letters filled by the previous case would otherwise still count as placed in this one.
    Progress().ClearAllLetterRecord();
    auto row = Row(1);
    if (c.sFilled) Fill(*row, 2, 3, "S");
    if (c.triggerDone)
      for (int col = 0; col < 3; ++col) Fill(*row, col, 0, std::string(1, "CAT"[col]));
    row->InitGamePlayList();
    row->RejustCSVData(false);
    const LetterConfigData* s = row->FindInitWordsItem("SUN", 0);
    const LetterConfigData* u = row->FindInitWordsItem("SUN", 1);
    ASSERT_TRUE(s && u);
    EXPECT_EQ(s->Column, c.sColumn);
    EXPECT_EQ(s->Row, c.sRow);
    EXPECT_EQ(s->RightColumn, 2) << "the solved square stays";
    EXPECT_EQ(s->RightRow, 3);
    EXPECT_EQ(u->Column, c.uColumn);
    if (!c.sFilled && !c.triggerDone) {
      EXPECT_EQ(s->MoveTrace.size(), 2u);
      // The configured cell now holds where the letter belongs.
      const auto& conf = (*row->GamePlayList[0]->MoveWords.get("SUN"))[0];
      EXPECT_EQ(conf.Column, 2);
      EXPECT_EQ(conf.Row, 3);
    }
  }
}

TEST_F(WordPoolLayoutTest, OffBoardWordsAndTracesAreRefusedNamingTheStage) {
  ErrorLines errors;
  auto row3 = Row(3);
  row3->AnalysisWordsPool();
  EXPECT_EQ(row3->RightWordsList, std::vector<std::string>{"CAT"});
  EXPECT_TRUE(errors.Any("stage 3"));
  auto row2 = Row(2);
  row2->InitGamePlayList();
  row2->RejustCSVData(false);
  EXPECT_EQ(row2->GamePlayList[0]->MoveWords.get("CAT"), nullptr);
  EXPECT_TRUE(errors.Any("stage 2: move word CAT"));
  EXPECT_TRUE(errors.Any("passes twice")) << "CAT twice through (0, 0)";
}

TEST_F(WordPoolLayoutTest, ExchangeItemsAreHiddenOncePerEntry) {
  // A running exchange whose row places 2 to 4 pieces of item 1009.
  RunExchange(1, ExchangeRowSpec{});
  // The number of items is drawn at random, 2 or 3, so several rounds are run.
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    // Without this, the placement saved in the previous round would be taken up again instead of a
    // new draw.
    Progress().RemoveItem(std::string(GameDataModel::ExchangeItemConfigKey));
    auto row = Row(1);
    row->InitGamePlayList();
    row->RejustCSVData(true);
    ASSERT_TRUE(row->hasExchangeConfig);
    ASSERT_TRUE(row->collectItem2PassStageConfig);
    const auto& items = row->collectItem2PassStageConfig->collectItems;
    EXPECT_GE(items.size(), 2u);
    EXPECT_LE(items.size(), 3u) << "the maximum is excluded";
    for (const auto& e : items) EXPECT_NE(e.BelongWord, "SUN") << "moving letters carry no item";
    const std::string saved = *Progress().GetItem(std::string(GameDataModel::ExchangeItemConfigKey));
    row->RejustCSVData(true);
    EXPECT_EQ(row->collectItem2PassStageConfig->collectItems.size(), items.size()) << "a second pass adds nothing";
    EXPECT_EQ(*Progress().GetItem(std::string(GameDataModel::ExchangeItemConfigKey)), saved);
  }
  // A saved placement for another board's words is replaced.
  Progress().SaveItem(std::string(GameDataModel::ExchangeItemConfigKey), std::string("ZEBRA;0;1009;1|"));
  auto row = Row(1);
  row->InitGamePlayList();
  row->RejustCSVData(true);
  for (const auto& e : row->collectItem2PassStageConfig->collectItems) EXPECT_NE(e.BelongWord, "ZEBRA");
}

TEST_F(WordPoolLayoutTest, MorePicksThanCandidatesPickEachOnce) {
  auto row = Row(2);
  row->AnalysisWordsPool();
  // Fifty pieces are asked for, far more than the board has squares. An entry ends in '|', so
  // counting the bars counts the entries.
  const std::string text = row->CreateExchangeConfig(1009, 50, 50);
  EXPECT_EQ(std::count(text.begin(), text.end(), '|'), static_cast<long>(row->InitWordPools.size()));
}

}  // namespace
}  // namespace yelvo::test
