/*
 * Checks how stage, challenge and gameplay rows turn the text of their cells into lists, maps and
 * counts. The smaller tests build one row in memory, through StageRow or Gameplay, and compare its
 * parsed members; the larger ones write whole CSV files, call Start and fetch rows by stage
 * number. A row fills in two steps: Analysis reads its own columns, and InitGamePlayList later
 * resolves the gameplay ids to rows of the other file. Broken entries sit between good ones in the
 * cells, because what a bad entry does to its neighbours is part of what is tested.
 */
#include <gtest/gtest.h>

#include "core/StaticDataManager.h"
#include "engine/store/Files.h"
#include "wordpuzzle/ElementInfoVo.h"
#include "wordpuzzle/WordPuzzleTest.h"

namespace yelvo::test {
namespace {

class LevelRowsTest : public WordPuzzleTest {};

// Fixes one word, CAT, so that Analysis has a word pool to work on: with none, extraStageList and
// RewardList stay empty whatever the other columns hold, as ARowWithoutWordsKeepsEmptyTables
// shows.
GameCsvData StageRow(const std::string& extraStage, const std::string& gameplayIds, int star) {
  GameCsvData r;
  r.stage = 7;
  r.extraStage = extraStage;
  r.gameplay_id = gameplayIds;
  r.star = star;
  r.wordPool = "0;0;H;CAT";
  r.extraPool = "";
  r.Analysis();
  return r;
}

TEST_F(LevelRowsTest, StageColumnsParse) {
  ExpectErrors quiet;
  // Both id columns drop empty and non-numeric parts and keep the rest in order; the first row
  // also loses its 0 and its outer spaces, so " 1002;0;abc;1003 " gives 1002 and 1003. Repeats
  // stay: "12;12" gives two ids. A star count of 0 or -1 yields no reward.
  struct Case {
    const char* extraStage;
    const char* ids;
    int star;
    std::vector<int32_t> extra;
    std::vector<int32_t> gameplay;
    size_t rewards;
  } cases[] = {
      {" 1002;0;abc;1003 ", "12;;15", 3, {1002, 1003}, {12, 15}, 1},
      {"", "", 0, {}, {}, 0},
      {"5", "12;12", -1, {5}, {12, 12}, 0},
      {"", "7;x;8", 1, {}, {7, 8}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.extraStage) + " / " + c.ids);
    GameCsvData r = StageRow(c.extraStage, c.ids, c.star);
    EXPECT_EQ(r.extraStageList, c.extra);
    EXPECT_EQ(r.getGameplayIdList(), c.gameplay);
    // Has to be ASSERT, since RewardList[0] is read below and would be out of range if the list
    // were empty.
    ASSERT_EQ(r.RewardList.size(), c.rewards);
    if (c.rewards) {
      EXPECT_EQ(r.RewardList[0].id, 1002);
      EXPECT_EQ(r.RewardList[0].num, c.star);
    }
    EXPECT_EQ(r.extraPools, std::vector<std::string>{""}) << "an empty cell matches no word";
  }
}

TEST_F(LevelRowsTest, ChallengeScoresAndRivals) {
  // A score equal to a threshold earns its medal: 650 against 300;600;900 gives 2, and 900 gives
  // 3. In the robot column the first three numbers are bounds and the fourth is the increment,
  // which reads 0 when it is absent or not a number.
  struct Case {
    const char* score;
    const char* robot;
    int value;
    int medals;
    std::vector<int32_t> bounds;
    int increment;
  } cases[] = {
      {"300;600;900", "100;200;300;5", 650, 2, {100, 200, 300}, 5},
      {"300;600;900", "100;200", 200, 0, {100, 200}, 0},
      {"300;600;900", "", 900, 3, {}, 0},
      {"300;x;900", "1;2;3;y", 300, 2, {1, 2, 3}, 0},  // "x" reads 0, reached by any score
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.score) + " / " + c.robot);
    GameCsvData r;
    r.stage = 100001;
    r.score = c.score;
    r.robot_score = c.robot;
    // Analysis is not called here, so the getters work from the raw score texts on demand.
    // GetMedalCount comes first on purpose: if GetMedalScoreConfig then parsed the column again
    // into the same list, it would hold six thresholds instead of three.
    EXPECT_EQ(r.GetMedalCount(c.value), c.medals);
    EXPECT_EQ(r.GetMedalScoreConfig().size(), 3u) << "parsed once, never doubled";
    EXPECT_EQ(r.GetRobotScoreSection(), c.bounds);
    EXPECT_EQ(r.GetScoreIncrement(), c.increment);
  }
}

TEST_F(LevelRowsTest, BoardListsAndTileWords) {
  ExpectErrors quiet;
  GamePlayCsvData cube = Gameplay(7, "1001;0|1002;1|1003;2", "");
  EXPECT_EQ(cube.LevelList, (std::vector<int32_t>{1003, 1002, 1001}));
  EXPECT_EQ(cube.IndexList, (std::vector<int32_t>{2, 1, 0}));
  // The second 1001 and the id 0 drop out. The three levels left are listed last entry first, and
  // their indices run 2, 1, 0 although 1004 was written with -1.
  GamePlayCsvData repeated = Gameplay(9, "1001;0|1001;1|1002;1|0;2|1004;-1", "");
  EXPECT_EQ(repeated.LevelList, (std::vector<int32_t>{1004, 1002, 1001}));
  EXPECT_EQ(repeated.IndexList, (std::vector<int32_t>{2, 1, 0}));

  // Each pair joins two words with '&', and a word is keyed by its text and level, as in "ARM|11".
  // The pair ART and TAR is well formed but stands after "bad", so it adds nothing to the two
  // entries of the first pair.
  GamePlayCsvData tile = Gameplay(8, "11;0|12;1", "ARM;11;A#0@R#1&RAM;12;R#0@A#1|bad|ART;11;T#2&TAR;12;T#0");
  EXPECT_EQ(tile.TileWordsData.size(), 2u) << "the entry without '&' ends the parse";
  ASSERT_NE(tile.TileWordsMap.get("ARM|11"), nullptr);
  EXPECT_EQ(*tile.TileWordsMap.get("ARM|11"), "RAM|12");
  EXPECT_TRUE(tile.TileWordsData.get("RAM|12")->IsPit);
  EXPECT_EQ(tile.GetActionLetters(), 2);
  ASSERT_EQ(tile.GetFillPitLetter(11).size(), 1u);
  engine::OrderedDict<std::string, int32_t> tab;
  // Says that the letter under test is number 1 of RAM. RAM on level 12 lists R#0@A#1, so an A
  // there is a pit, while an R at that position or the same A on level 11 is not.
  tab["RAM"] = 1;
  EXPECT_TRUE(tile.LetterIsPit(LetterConfigData(0, 1, "A", tab), 12));
  EXPECT_FALSE(tile.LetterIsPit(LetterConfigData(0, 1, "R", tab), 12));
  EXPECT_FALSE(tile.LetterIsPit(LetterConfigData(0, 1, "A", tab), 11));
}

TEST_F(LevelRowsTest, ElementsCombosAndChallengeRows) {
  ExpectErrors quiet;
  // A letter element reads index:type:count, with or without braces, and the empty field between
  // two semicolons is skipped: CAT gives two items and DOG one. Of the four conditions, ";4" has
  // no type and "x" no count, which leaves two goals.
  GamePlayCsvData letters = Gameplay(1, "CAT;{0:1001:2};;2:1013:1|DOG;1:1007:1", "1001;2|1013;1|;4|x");
  ASSERT_EQ(letters.collectItems.size(), 3u);
  EXPECT_EQ(letters.collectItems[1].BelongWord, "CAT");
  EXPECT_EQ(letters.collectItems[1].Index, 2);
  EXPECT_EQ(letters.collectItems[1].Type, 1013);
  EXPECT_EQ(letters.collectItems[1].GPT, GamePlayType::GPT_ELEMENT_LETTER);
  const auto goals = letters.GetElementCollectCondition();
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(goals[0].Type, 1001);
  EXPECT_EQ(goals[0].Count, 2);

  // This type names a whole word, so the element is spread over its letters with indices 0 to 2.
  // The entry without a word and the entry with too few fields add no items.
  GamePlayCsvData word = Gameplay(2, "COW;1007;1|;1;1|TWO;1", "2");
  ASSERT_EQ(word.collectItems.size(), 3u) << "one element per letter of COW";
  EXPECT_EQ(word.collectItems[2].Index, 2);
  EXPECT_TRUE(word.judgeAppendGoldPlayType());
  EXPECT_TRUE(word.GetElementCollectCondition().empty());

  struct Combo {
    int type;
    const char* element;
    const char* condition;
    bool hasReward;
    size_t ladder;
  } combos[] = {{3, "1001;10", "3", true, 0}, {3, "1001", "3", false, 0}, {4, "1006;1", "5", true, 1},
                {5, "1002;1", "4", true, 0}};
  // A combo reward needs both a type and a count, so "1001" alone gives none, yet the row still
  // counts as a combo row. Of these rows, just the one of type 4 also fills ComboStarTab.
  for (const auto& c : combos) {
    SCOPED_TRACE(c.element);
    GamePlayCsvData g = Gameplay(c.type, c.element, c.condition);
    EXPECT_TRUE(g.judgeComboPlayType());
    EXPECT_EQ(g.GetComboReward().has_value(), c.hasReward);
    EXPECT_EQ(g.ComboStarTab.size(), c.ladder);
  }
  // The condition text "5" becomes the key of the ladder, and the id held under it is 1008, not
  // the 1006 of the element column.
  EXPECT_EQ(Gameplay(4, "1006;1", "5").ComboStarTab.at(5).id, 1008);

  for (int type : {11, 12, 13}) {
    GamePlayCsvData g = Gameplay(type, "1017", "3");
    EXPECT_TRUE(g.collectItems.empty());
    EXPECT_FALSE(g.judgeComboPlayType());
  }
}

TEST_F(LevelRowsTest, TheWordGameOnlyBuildReadsTheComboLadder) {
  ExpectErrors quiet;
  // Set before the row is built, because ComboStarTab is already filled when Gameplay returns.
  GameConst::GAME_TYPE = GameConstType::SUB;
  // Ladder entries read combo count;id;number. The result is ordered by combo count, so 5 comes
  // before 10 although it is written later; "7;1" lacks a field and adds no step.
  GamePlayCsvData g = Gameplay(3, "1001;10", "3", "10;1001;5|5;1002;1|5;1003;9|7;1");
  ASSERT_EQ(g.ComboStarTab.size(), 2u);
  EXPECT_EQ(g.ComboStarTab.begin()->first, 5);
  EXPECT_EQ(g.ComboStarTab.begin()->second.id, 1002) << "the first entry of a combo count stays";
  EXPECT_EQ(g.ComboStarTab.rbegin()->second.num, 5);
  ASSERT_TRUE(g.GetComboReward().has_value());
  EXPECT_EQ(g.GetComboReward()->Type, 0) << "the ladder replaces the single reward";
}

TEST_F(LevelRowsTest, MovingAndRotatingWords) {
  ExpectErrors quiet;
  // A cell reads column:row:letter:index, and the last field, angle:direction:centre column:centre
  // row, applies to the word's cells. A direction of 0 means IsClock is true. The leading '$' is
  // not part of the word used as the key.
  GamePlayCsvData rot = Gameplay(10, "$CAT;1:2:C:0;2:2:A:1;3:2:T:2;90:0:2:2|DOG;7", "CAT;TEA|broken");
  const auto* cells = rot.RotateWords.get("CAT");
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->size(), 3u);
  EXPECT_EQ((*cells)[1].Column, 2);
  EXPECT_EQ((*cells)[1].Row, 2);
  EXPECT_EQ((*cells)[1].Angle, 90.0f);
  EXPECT_TRUE((*cells)[1].IsClock);
  EXPECT_EQ((*cells)[1].CenterColumn, 2);
  ASSERT_NE(rot.RotateWords.get("DOG"), nullptr) << "fewer than three fields: the word without cells";
  EXPECT_TRUE(rot.RotateWords.get("DOG")->empty());
  EXPECT_EQ(rot.GetMoveWord("TEA"), std::vector<std::string>{"CAT"});
  EXPECT_EQ(rot.FindFilledAnimationData("CAT", 2)->Letter, "T");

  // A trace point reads [column.row], so the last point [1.2] puts the S at column 1, row 2.
  // Braces around a trace are accepted, which is why the U counts as the second cell.
  GamePlayCsvData move = Gameplay(6, "SUN;[0.3]/[0.2]/[1.2]:x:S:0;{[1.3]/[2.3]}:x:U:1|nosemicolon|RUN;[0.0]/[1.0]:x:R:0",
                                  "SUN;SEA");
  const auto* sun = move.MoveWords.get("SUN");
  ASSERT_NE(sun, nullptr);
  ASSERT_EQ(sun->size(), 2u);
  EXPECT_EQ((*sun)[0].Column, 1) << "placed at the trace's last point";
  EXPECT_EQ((*sun)[0].Row, 2);
  EXPECT_EQ((*sun)[0].MoveTrace.size(), 3u);
  EXPECT_EQ(move.MoveWords.get("RUN"), nullptr) << "an entry without ';' ends the move parse";
}

TEST_F(LevelRowsTest, UnsafeMotionDataIsRefusedNamingTheRow) {
  struct Case {
    int type;
    const char* element;
    const char* word;
  } cases[] = {
      {6, "SUN;[1.2]:x:S:0", "SUN"},               // one point: nowhere to go
      {6, "SUN;[1.2]/[-1.2]:x:S:0", "SUN"},        // negative column
      {6, "SUN;[1.2]/[2.2]:x:S:-1", "SUN"},        // negative letter index
      {10, "$CAT;1:2:C:0;360:0:2:2", "CAT"},       // a full turn or more
      {10, "$CAT;1:-2:C:0;90:0:2:2", "CAT"},       // negative row
      {10, "$CAT;1:2:C:0;90:0:-1:2", "CAT"},       // negative centre
      {10, "$CAT;1:2:C:0;ninety:0:2:2", "CAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    // Created anew for each case, so an error logged for an earlier row cannot satisfy the check
    // of a later one.
    ErrorLines errors;
    GamePlayCsvData g = Gameplay(c.type, c.element, std::string(c.word) + ";SEA");
    EXPECT_EQ(g.MoveWords.get(c.word), nullptr);
    EXPECT_EQ(g.RotateWords.get(c.word), nullptr);
    EXPECT_TRUE(errors.Any("gameplay 900")) << "the error names the row";
  }
}

TEST_F(LevelRowsTest, InitGamePlayListSortsTheRowsByType) {
  // Eight ids are listed: 299 has no row and 201 appears twice, which leaves seven held rows. 203
  // and 204 are both combo rows, so they compete for comboPlayData.
  Levels("1,1,,1,CAT,3,3,0;0;H;CAT,,,201;203;204;299;201;211;212;213,60,30,120,0,0,0,0,0,,\n",
         "201,1,CAT;0:1001:1,1001;1,\n203,3,1001;10,3,\n204,4,1006;1,2,\n211,11,1017,3,\n212,12,,,\n213,13,,,\n");
  Start();
  auto row = Row(1);
  ASSERT_TRUE(row);
  row->InitGamePlayList();
  EXPECT_EQ(row->GamePlayList.size(), 7u) << "a missing id is skipped, a repeated id held twice";
  EXPECT_EQ(row->comboPlayData->gameplay_Id, 204) << "a later row of the same kind replaces the earlier";
  EXPECT_EQ(row->collectItem2PassStageConfig->gameplay_Id, 201);
  EXPECT_EQ(row->challengeGamePlayConfig->gameplay_Id, 211);
  EXPECT_EQ(row->challengeGamePlayCookbookConfig->gameplay_Id, 212);
  EXPECT_EQ(row->challengeJumpCookbookConfig->gameplay_Id, 213);
  EXPECT_EQ(row->collectItem2PassStageConfig->collectItems.size(), 1u);
  row->InitGamePlayList();
  EXPECT_EQ(row->GamePlayList.size(), 7u) << "entering again rebuilds the list";

  Line(GameCSVType::Halloween);
  row->InitGamePlayList();
  EXPECT_TRUE(row->GamePlayList.empty()) << "the holiday line names no gameplay file";
}

TEST_F(LevelRowsTest, TheDefinitionTextHoldsTheRowAndItsGameplayRows) {
  Levels("1,1,,1,CAT,3,3,0;0;H;CAT,,,203;299;204,60,30,120,0,0,0,0,0,,\n",
         "203,3,1001;10,3,\n204,4,1006;1,2,\n");
  Write("Config/ConfigStageFolder/cstage_en.csv",
        std::string(kStageHeader) + "100001,1,,1,CAT,3,3,0;0;H;CAT,,,,0,0,0,0,1,1,5,0,300;600,1;2;3;4\n");
  Start();
  const std::string text = GameCsvData::GetStageJsonData("stage", "gameplay", 1);
  const size_t at203 = text.find("\"gameplay_Id\":203");
  const size_t atNull = text.find("}null{");
  const size_t at204 = text.find("\"gameplay_Id\":204");
  ASSERT_NE(at203, std::string::npos);
  EXPECT_NE(atNull, std::string::npos) << "an id without a row writes the JSON null, without separators";
  EXPECT_LT(at203, atNull);
  EXPECT_LT(atNull, at204);
  // rfind with position 0 looks for a match at the very start of the text, so this is a
  // starts-with test.
  EXPECT_EQ(text.rfind("{\"stage\":1", 0), 0u) << "the stage row comes first";
  EXPECT_EQ(GameCsvData::GetStageJsonData("stage", "gameplay", 2), "") << "no row, no text";

  // A challenge row is looked up once, in the file as cached: no loading on a miss.
  EXPECT_EQ(GameCsvData::GetChallengeJsonData("cstage", 100001), "");
  CsvDataCached::CachedCsvFile<GameCsvData>("cstage");
  EXPECT_EQ(GameCsvData::GetChallengeJsonData("cstage", 100001).rfind("{\"stage\":100001", 0), 0u);
}

TEST_F(LevelRowsTest, ARowWithoutWordsKeepsEmptyTables) {
  GameCsvData r;
  r.star = 3;
  r.extraPool = "TA;AT";
  r.extraStage = "12";
  r.Analysis();
  EXPECT_TRUE(r.wordPoolList.empty());
  EXPECT_TRUE(r.extraPools.empty());
  EXPECT_TRUE(r.extraStageList.empty());
  EXPECT_TRUE(r.RewardList.empty());
}

TEST_F(LevelRowsTest, AnElementShowsItsItemsIconAndADishItsDish) {
  auto& tables = StaticDataManager::GetInstance();
  for (auto [id, icon, name] : {std::tuple{4011, "icon_dish", "dish"}, std::tuple{3000, "icon_soup", "soup"}}) {
    IItemVO item;
    item.id = id;
    item.icon = icon;
    item.name = name;
    tables.ItemMap.list.push_back(item);
  }
  // Comes after the items are pushed, since it builds the lookup by id from the list.
  tables.ItemMap.InitMap();
  ASSERT_EQ(tables.GetIItemVOByItemId(987654), nullptr);
  const std::string dishIcon = "icon_dish", coinIcon = "icon_soup";
  // Only the icon of a dish follows Count: type 4011 with count 3000 shows icon_soup but is still
  // named "dish".
  struct Case {
    int type, count;
    std::string icon, name;
  } cases[] = {
      {4011, 3000, coinIcon, "dish"},    // a dish shows the dish item it names
      {4011, 987654, dishIcon, "dish"},  // an unknown dish: the dish icon
      {3000, 4011, coinIcon, "soup"},    // Count names a dish only on 4011
      {987654, 3000, "", ""},            // not in the item table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.count));
    const ElementInfoVo e("CAT", 0, c.type, c.count);
    EXPECT_EQ(e.getIconFile(), c.icon);
    EXPECT_EQ(e.GetItemName(), c.name);
  }
}

TEST_F(LevelRowsTest, TheDataPackLevelsParseAndLayOut) {
  Write("Config/ConfigStageFolder/stage_1_en.csv", "");  // replaced by the pack's files below
  for (const char* f : {"stage_1_en.csv", "gameplay_1_en.csv"}) {
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Config/ConfigStageFolder/" + f, text));
    Write(std::string("Config/ConfigStageFolder/") + f, text);
  }
  Start();
  ErrorLines errors;
  int levels = 0;
  // Stops at the first stage number without a row, so a gap in the numbering would hide the levels
  // behind it. The minimum of five levels checked below keeps the test from passing on an empty
  // pack.
  for (int stage = 1; auto row = Row(stage); ++stage, ++levels) {
    SCOPED_TRACE(stage);
    row->InitGamePlayList();
    row->RejustCSVData(true);
    EXPECT_FALSE(row->InitWordPools.empty());
    EXPECT_EQ(row->InitWordPools.size(), row->WordPoolsConfig.size());
    EXPECT_EQ(row->RightWordsList.size(), row->wordPoolList.size());
    for (const auto& cell : row->InitWordPools) {
      EXPECT_LT(cell.Column, row->width);
      EXPECT_LT(cell.Row, row->height);
      // Every board letter is on the wheel.
      EXPECT_NE(row->word.find(cell.Letter), std::string::npos) << cell.Letter;
    }
  }
  EXPECT_GE(levels, 5);
  for (const auto& l : errors.lines) ADD_FAILURE() << l;
  EXPECT_TRUE(Row(3)->comboPlayData);
}

}  // namespace
}  // namespace yelvo::test
