// The level robot's check of a level's rows, its report lines and the report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/CoreTest.h"
#include "debug/robot/RobotPassLevelController.h"
#include "player/GameDataVO.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"

namespace yelvo::test {
namespace {

using Robot = RobotPassLevelController;

// The condition is text because the check itself has to turn it into a number. The tests set it
// for type 4, the gold word, and leave it empty for the other types.
std::shared_ptr<GamePlayCsvData> Gameplay(int id, int type, std::string condition = "") {
  auto g = std::make_shared<GamePlayCsvData>();
  g->gameplay_Id = id;
  g->gameplay_type = type;
  g->condition = std::move(condition);
  return g;
}

std::shared_ptr<GameCsvData> Board(int stage, std::string wheel, std::vector<std::string> words,
                                   std::vector<std::string> extra = {}) {
  auto b = std::make_shared<GameCsvData>();
  b->stage = stage;
  b->word = std::move(wheel);
  b->RightWordsList = std::move(words);
  b->extraPools = std::move(extra);
  return b;
}

// Every word of the boards counts as filled unless listed in `unfilled`.
Robot::Sources AllFilledBut(const std::vector<std::shared_ptr<GameCsvData>>& boards,
                            std::vector<std::string> unfilled = {}) {
  // Keyed by stage, so boards with the same stage share one list. A word is pushed once per time
  // it is listed, and an unfilled word is left out on every board that has it. The boards are read
  // without a null test, so pass none that are null.
  std::map<int, std::vector<std::string>> filled;
  for (const auto& b : boards)
    for (const auto& w : b->RightWordsList)
      if (std::find(unfilled.begin(), unfilled.end(), w) == unfilled.end()) filled[b->stage].push_back(w);
  Robot::Sources s;
  // The map is captured by copy because the returned Sources outlives this function's locals.
  s.filledWords = [filled](int32_t stage) {
    auto it = filled.find(stage);
    return it == filled.end() ? std::vector<std::string>{} : it->second;
  };
  s.gameplayRowExists = [](int32_t) { return true; };
  return s;
}

// Drops the three heading lines (rule, time, level), so the cases compare findings alone.
// ReportLines has to give at least those three, or begin() + 3 would run past the end.
std::vector<std::string> Lines(const Robot::Findings& f) {
  auto lines = Robot::ReportLines(7, "when", f);
  return {lines.begin() + 3, lines.end()};
}

TEST(RobotCheckTest, FindingsOfTheFourKindsAreListedPerBoardInTheReportOrder) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<GameCsvData>> boards;
    std::vector<std::string> unfilled;
    int biggestCombo;
    std::map<int, std::vector<int>> finishedTypes;  // stage -> gameplay types with a finish time
    GameCSVType line;
    std::vector<std::string> expected;
  };
  // Row 501 has no finish time in the cases that use it, so the condition against the biggest
  // combo decides: 5 reaches "5", 4 does not, and "5x" is not reached even by 99.
  const auto combo = [](int stage, std::string condition) {
    auto b = Board(stage, "tac", {"cat"});
    b->GamePlayList = {Gameplay(501, 4, std::move(condition))};
    return b;
  };
  // Finish times are kept per gameplay type. With one for type 10 alone, 602 is finished, 601 of
  // type 6 is reported, and the row with id 0 is passed over though it has type 6 as well.
  const auto moving = [](int stage) {
    auto b = Board(stage, "tac", {"cat", "act"});
    b->GamePlayList = {Gameplay(0, 6), Gameplay(601, 6), Gameplay(602, 10)};
    return b;
  };
  // The row stands on the first of three boards, while its completion depends on all of them:
  // leaving dog on board 44 unfilled makes row 191 of board 42 unfinished.
  const auto cubeLevel = [](int type) {
    auto first = Board(42, "tac", {"cat"});
    first->GamePlayList = {Gameplay(191, type)};
    return std::vector<std::shared_ptr<GameCsvData>>{first, Board(43, "tac", {"act"}), Board(44, "dgo", {"dog"})};
  };
  // On the wheel tac, the x in tax or cax is foreign. Foreign words are listed once per board,
  // unfilled ones once per entry, so cat, cax, cat, cax with both unfilled gives one ErrorWord
  // line and four UnFinishWords lines.
  const std::vector<Case> cases = {
      {"a clean level", {Board(3, "tac", {"cat", "act"}, {"tca"})}, {}, 0, {}, GameCSVType::MainLine, {}},
      {"a right word with a letter off the wheel is listed although it was filled",
       {Board(3, "tac", {"cat", "car"})}, {}, 0, {}, GameCSVType::MainLine,
       {"ErrorStageID:3   ErrorWord:car"}},
      {"letters are compared exactly: upper case is foreign", {Board(3, "tac", {"Cat"})}, {}, 0, {},
       GameCSVType::MainLine, {"ErrorStageID:3   ErrorWord:Cat"}},
      {"an extra word with a foreign letter is listed once", {Board(4, "tac", {"cat"}, {"tax", "act", "tax"})}, {},
       0, {}, GameCSVType::MainLine, {"ErrorStageID:4   ErrorExtraWord:tax"}},
      {"an unfilled word the board lists twice is listed twice; a foreign one once",
       {Board(6, "tac", {"cat", "cax", "cat", "cax"})}, {"cat", "cax"}, 0, {}, GameCSVType::MainLine,
       {"ErrorStageID:6   ErrorWord:cax", "ErrorStageID:6   UnFinishWords:cat", "ErrorStageID:6   UnFinishWords:cax",
        "ErrorStageID:6   UnFinishWords:cat", "ErrorStageID:6   UnFinishWords:cax"}},
      {"unfilled words come last, in the board's order", {Board(3, "tac", {"cat", "act"}), Board(9, "dgo", {"dog"})},
       {"act", "dog"}, 0, {}, GameCSVType::MainLine,
       {"ErrorStageID:3   UnFinishWords:act", "ErrorStageID:9   UnFinishWords:dog"}},
      {"gameplays without a finish time; id 0 is no gameplay", {moving(5)}, {}, 0, {{5, {10}}},
       GameCSVType::MainLine, {"ErrorStageID:5   ErrorGamePlayID:601"}},
      {"a gold word whose condition the biggest combo reached is finished", {combo(5, "5")}, {}, 5, {},
       GameCSVType::MainLine, {}},
      {"a gold word short of its condition is not", {combo(5, "5")}, {}, 4, {}, GameCSVType::MainLine,
       {"ErrorStageID:5   ErrorGamePlayID:501"}},
      {"a condition that is no whole number is never reached", {combo(5, "5x")}, {}, 99, {},
       GameCSVType::MainLine, {"ErrorStageID:5   ErrorGamePlayID:501"}},
      {"a cube, fan or tile row is done once every board of its level is filled", cubeLevel(7), {}, 0, {},
       GameCSVType::MainLine, {}},
      {"the same for the fan", cubeLevel(9), {}, 0, {}, GameCSVType::MainLine, {}},
      {"the tile row of a level with an unfilled board is not", cubeLevel(8), {"dog"}, 0, {}, GameCSVType::MainLine,
       {"ErrorStageID:42   ErrorGamePlayID:191", "ErrorStageID:44   UnFinishWords:dog"}},
      {"a lone board's cube row still needs its finish time", {cubeLevel(7).front()}, {}, 0, {},
       GameCSVType::MainLine, {"ErrorStageID:42   ErrorGamePlayID:191"}},
      {"the challenge line writes no unfinished gameplays", {moving(5)}, {"act"}, 0, {}, GameCSVType::Challenge,
       {"ErrorStageID:5   UnFinishWords:act"}},
      {"groups in report order: gameplays, extra words, words, unfilled",
       {[&] {
          // cab lands in two groups, since its b is off the wheel and it is unfilled too; one
          // board thus yields a line of each kind and fixes their order.
          auto b = Board(2, "tac", {"cat", "cab"}, {"tab"});
          b->GamePlayList = {Gameplay(201, 3)};
          return b;
        }()},
       {"cab"}, 0, {}, GameCSVType::MainLine,
       {"ErrorStageID:2   ErrorGamePlayID:201", "ErrorStageID:2   ErrorExtraWord:tab", "ErrorStageID:2   ErrorWord:cab",
        "ErrorStageID:2   UnFinishWords:cab"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orv::GameDataVO record;
    record.biggestCombo = c.biggestCombo;
    for (const auto& [stage, types] : c.finishedTypes)
      for (int t : types) record.everyGamePlayFinishTime[stage][t] = 1.5f;
    const Robot::Findings f = Robot::Check(c.boards, &record, c.line, AllFilledBut(c.boards, c.unfilled));
    EXPECT_EQ(Lines(f), c.expected);
    EXPECT_EQ(f.Empty(), c.expected.empty());
  }
}

TEST(RobotCheckTest, AGameplayIdOfTheBoardWithoutARowIsAnUnfinishedGameplay) {
  auto b = Board(12, "tac", {"cat"});
  // The ids are split at the semicolon: 1201 has a row and a finish time for its type 6, 0 is
  // passed over, and 1202 is reported because the row check below knows 1201 alone.
  b->gameplay_id = "1201;0;1202";
  b->GamePlayList = {Gameplay(1201, 6)};
  Orv::GameDataVO record;
  record.everyGamePlayFinishTime[12][6] = 2.0f;
  Robot::Sources s = AllFilledBut({b});
  s.gameplayRowExists = [](int32_t id) { return id == 1201; };
  EXPECT_EQ(Lines(Robot::Check({b}, &record, GameCSVType::MainLine, s)),
            (std::vector<std::string>{"ErrorStageID:12   ErrorGamePlayID:1202"}));
}

TEST(RobotCheckTest, WithoutARecordEveryGameplayIsUnfinishedAndNothingBreaks) {
  auto b = Board(3, "tac", {"cat"});
  // Null is tried in three places: a gameplay row, a board and the record. With no sources given
  // either, cat counts as unfilled.
  b->GamePlayList = {Gameplay(301, 4, "1"), nullptr};
  const std::vector<std::shared_ptr<GameCsvData>> boards = {b, nullptr};
  EXPECT_EQ(Lines(Robot::Check(boards, nullptr, GameCSVType::MainLine, {})),
            (std::vector<std::string>{"ErrorStageID:3   ErrorGamePlayID:301", "ErrorStageID:3   UnFinishWords:cat"}));
}

TEST(RobotReportTest, ABlockStartsWithTheRuleTheTimeAndTheLevel) {
  const auto lines = Robot::ReportLines(42, "2026/12/27 20:00:00", {});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(57, '-'));
  EXPECT_EQ(lines[1], "2026/12/27 20:00:00");
  EXPECT_EQ(lines[2], "ErrorLevelID:42");
}

class RobotFileTest : public CoreTest {
 protected:
  // The robot keeps its switch and counter in statics, which would otherwise carry over into the
  // next test.
  void TearDown() override {
    Robot::ResetStatics();
    CoreTest::TearDown();
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(RobotFileTest, BlocksAreAppendedToTheReportUnderThePersistentDataFolder) {
  EXPECT_EQ(Robot::ReportFolder(), home_ + "/files/AutoPassLevel");
  Robot::Table words;
  words[3] = {"car"};
  // Mind the argument order: the fourth table is written as ErrorWord and the third as
  // UnFinishWords, the reverse of their order in a report.
  ASSERT_TRUE(Robot::WriteFile({}, {}, {}, words));
  ASSERT_TRUE(Robot::WriteFile({}, {}, words, {}));
  const std::string text = Read(Robot::ReportPath());
  // Two blocks of four lines: three of heading and one finding.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8);
  EXPECT_NE(text.find("ErrorStageID:3   ErrorWord:car\n"), std::string::npos);
  EXPECT_NE(text.find("ErrorStageID:3   UnFinishWords:car\n"), std::string::npos);
  EXPECT_LT(text.find("ErrorWord:car"), text.find("UnFinishWords:car")) << "the second block comes after the first";
}

TEST_F(RobotFileTest, AReportThatCannotBeWrittenIsAFailureNotASilentSuccess) {
  // The files folder must exist for the stream to create its file, which then takes the name the
  // report folder needs.
  std::filesystem::create_directories(home_ + "/files");
  std::ofstream(home_ + "/files/AutoPassLevel") << "a file where the folder belongs";
  ExpectErrors quiet;
  EXPECT_FALSE(Robot::WriteFile({}, {}, {}, {}));
  EXPECT_GE(quiet.Count(), 1);
}

TEST_F(RobotFileTest, OffTheCheckWritesNothing) {
  ASSERT_FALSE(Robot::IsAutoPassLevel);
  // car has a letter off the wheel tac, so a running check would have had something to write; the
  // missing folder comes from the switch alone.
  Robot::TryToWritePassLevelResult({Board(3, "tac", {"car"})}, nullptr);
  EXPECT_FALSE(std::filesystem::exists(Robot::ReportFolder()));
  EXPECT_EQ(Robot::CheckedLevels, 0);
}

}  // namespace
}  // namespace yelvo::test
