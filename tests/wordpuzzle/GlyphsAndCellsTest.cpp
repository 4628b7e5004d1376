/*
 * Checks the lookups between letters and glyph numbers, the choice of colour style by level, and
 * the definition of a single cell. The glyph lookups read the table of the current GAME_LANGUAGE,
 * a global that tests set before each lookup; the tables are filled once in SetUp. Failed lookups
 * are logged and answered with glyph 1 or an empty text. Style tests first load the bands, then
 * derive the style of a row, and read it back through GetColor, which the level line and game type
 * can override.
 */
#include <gtest/gtest.h>

#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/WordPuzzleTest.h"

namespace yelvo::test {
namespace {

class GlyphsAndCellsTest : public WordPuzzleTest {
 protected:
  void SetUp() override {
    WordPuzzleTest::SetUp();
    CrossTools::InitLetterNumberTap();
  }
  // The language stays set after the call, so later lookups in the same test use it until it is
  // changed.
  static int Glyph(LANGUAGE_ENUM lang, const std::string& letter) {
    GameConst::GAME_LANGUAGE = lang;
    return CrossTools::GetLetterSprite(letter);
  }
};

TEST_F(GlyphsAndCellsTest, FifteenTablesOfTheRightSizes) {
  using L = LANGUAGE_ENUM;
  const std::pair<L, size_t> sizes[] = {{L::en, 26}, {L::idn, 26}, {L::de, 30}, {L::it, 32}, {L::es, 33},
                                        {L::pt, 44}, {L::no, 34}, {L::sv, 34}, {L::cs, 45}, {L::fr, 42},
                                        {L::pl, 36}, {L::nl, 25}, {L::ru, 33}, {L::da, 71}, {L::ja, 168}};
  for (const auto& [lang, n] : sizes) {
    SCOPED_TRACE(GameConst::LanguageName(lang));
    ASSERT_NE(CrossTools::LetterTable(lang), nullptr);
    EXPECT_EQ(CrossTools::LetterTable(lang)->size(), n);
  }
}

TEST_F(GlyphsAndCellsTest, LettersFindTheirGlyphs) {
  using L = LANGUAGE_ENUM;
  // The two da letters that look like c are different characters, one Cyrillic with glyph 59 and
  // one Latin with glyph 3, so retyping them breaks the case. nl has no q and en no capital Q;
  // both give the fallback 1. Numbers can exceed a table's size: da has 71 entries, yet ô is 74.
  struct Case {
    L lang;
    const char* letter;
    int glyph;
  } cases[] = {{L::en, "q", 17}, {L::us, "z", 26}, {L::de, "ß", 30}, {L::nl, "q", 1}, {L::nl, "y", 25},
               {L::da, "с", 59}, {L::da, "c", 3},  {L::da, "ô", 74}, {L::ja, "ん", 119}, {L::ja, "ン", 190},
               {L::ja, "ヴ", 231}, {L::ja, "ヮ", 241}, {L::ja, "ぽ", 144}, {L::ru, "я", 33}, {L::fr, "ä", 42},
               {L::pl, "é", 36}, {L::en, "Q", 1}, {L::cs, "ô", 45}, {L::pt, "û", 44}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letter);
    EXPECT_EQ(Glyph(c.lang, c.letter), c.glyph);
  }
  GameConst::GAME_LANGUAGE = L::pl;
  EXPECT_EQ(CrossTools::GetLetterTextById(1), "a");
  GameConst::GAME_LANGUAGE = L::da;
  // Numbers in the da table have gaps; 31 is one of them and yields an empty text.
  EXPECT_EQ(CrossTools::GetLetterTextById(31), "");
  EXPECT_EQ(CrossTools::GetLetterTextById(59), "с");
}

TEST_F(GlyphsAndCellsTest, AMissingLetterOrTableIsLoggedAndGivesGlyphOne) {
  std::vector<std::string> lines;
  const uint64_t id = engine::Debug::AddListener(
      [&](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  EXPECT_EQ(Glyph(LANGUAGE_ENUM::nl, "q"), 1);
  EXPECT_EQ(Glyph(LANGUAGE_ENUM::all, "a"), 1);
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::da;
  EXPECT_EQ(CrossTools::GetLetterTextById(31), "");
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::all;
  EXPECT_EQ(CrossTools::GetLetterTextById(1), "");
  // The listener writes into the local lines by reference, so it has to go before the test ends.
  engine::Debug::RemoveListener(id);
  EXPECT_EQ(lines, (std::vector<std::string>{"GetLetterSprite language:nl Error letter:q",
                                             "GetLetterSprite Error language:all",
                                             "GetLetterTextById language:da Error id:31",
                                             "GetLetterTextById language Error:all"}));
}

TEST_F(GlyphsAndCellsTest, StyleBandsFollowTheLevelNumber) {
  // Two of the five entries survive: pink repeats the level 100 already held by green, bad has no
  // level, and x is not a number.
  Constants({{"Uilevel", "green,100;blue,1;pink,100;bad;grey,x"}});
  LoadTables();
  {
    ExpectErrors quiet;
    CrossTools::InitMainColor();
  }
  ASSERT_EQ(CrossTools::levelColorTab().size(), 2u);
  EXPECT_EQ(CrossTools::levelColorTab().begin()->first, 100) << "highest band first";
  EXPECT_EQ(CrossTools::GetColor(), "") << "no style before the first level";
  struct Case {
    int level;
    int hard;
    const char* style;
  } cases[] = {{99, 0, "blue"}, {100, 0, "green"}, {5, 1, "red"}, {150, 0, "green"}, {0, 0, "green"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    GameCsvData row;
    row.level_id = c.level;
    row.isHardLevel = c.hard;
    CrossTools::InitCurStageStyle(row);
    EXPECT_EQ(CrossTools::GetColor(), c.style);
  }
  Line(GameCSVType::Halloween);
  EXPECT_EQ(CrossTools::GetColor(), "purple");
  // The event line changes what GetColor answers, not the stored stage style.
  EXPECT_EQ(CrossTools::CurStageStyle().value_or(""), "green");
  Line(GameCSVType::MainLine);
  GameConst::GAME_TYPE = GameConstType::SUB;
  EXPECT_EQ(CrossTools::GetColor(), "purple");
}

TEST_F(GlyphsAndCellsTest, CellDefinitions) {
  engine::OrderedDict<std::string, int32_t> tab;
  tab["HOUSE"] = 2;
  tab["OWL"] = 0;
  tab["CUP"] = 1;
  // The row comes first and the column second, unlike the "column;row" order of the word pool.
  LetterConfigData cell(2, 5, "U", tab);
  EXPECT_EQ(cell.Column, 5);
  EXPECT_EQ(cell.Row, 2);
  EXPECT_EQ(cell.GetShortestWord(), "OWL") << "the first of the equally short words";
  // OWL is the first word in insertion order that is not HOUSE, so the order of the entries above
  // matters here as well.
  EXPECT_EQ(cell.GetOtherWord("HOUSE").value_or(""), "OWL");
  // One word starting at this cell is enough: OWL has index 0, the other two do not.
  EXPECT_TRUE(cell.IsFirstLetter());
  cell.MoveTrace = {{1, 1}, {2, 1}};
  LetterConfigData copy = cell.DeepCopy();
  // Changing the original after the copy shows that the copy has its own words and trace.
  cell.WordIndexTab["ZOO"] = 1;
  cell.MoveTrace.clear();
  EXPECT_EQ(copy.WordIndexTab.size(), 3u);
  EXPECT_EQ(copy.MoveTrace.size(), 2u);
  engine::OrderedDict<std::string, int32_t> one;
  one["SUN"] = 1;
  LetterConfigData single(0, 0, "U", one);
  EXPECT_FALSE(single.GetOtherWord("SUN").has_value());
  EXPECT_FALSE(single.IsFirstLetter());
}

}  // namespace
}  // namespace yelvo::test
