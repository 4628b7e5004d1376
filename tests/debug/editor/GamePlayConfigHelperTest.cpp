// The editor's conversions between a gameplay row's texts and its editing tables; the trace text they
// write is read back by the game's own gameplay-row parse.
#include <gtest/gtest.h>

#include "debug/editor/GamePlayConfigHelper.h"
#include "wordpuzzle/GamePlayCsvData.h"

namespace yelvo::test {
namespace {

using D = EditMoveDir;

// Both conversions keep first-seen key order: CAT's second entry takes over CAT's place instead of
// moving behind DOG, and the empty part between the two bars yields no entry.
TEST(GamePlayConfigHelperTest, EntriesByWordAndTriggerPairsRoundTrip) {
  const auto entries = GamePlayConfigHelper::GetWordEntries("CAT;0:1001:1|DOG;1:1007:1||CAT;2:1013:1");
  EXPECT_EQ(entries.Keys(), (std::vector<std::string>{"CAT", "DOG"}));
  EXPECT_EQ(*entries.get("CAT"), "CAT;2:1013:1") << "a later entry of a word replaces the earlier";
  EXPECT_EQ(GamePlayConfigHelper::JoinWordEntries(entries), "CAT;2:1013:1|DOG;1:1007:1");

  // Only a part with exactly two fields becomes a pair: "broken" has one and "RUN;SEA;x" three, so
  // both drop out without an error.
  const auto pairs = GamePlayConfigHelper::GetTriggerPairs("SUN;SEA|broken|RUN;SEA;x|ART;TAR");
  EXPECT_EQ(pairs.Keys(), (std::vector<std::string>{"SUN", "ART"}));
  EXPECT_EQ(GamePlayConfigHelper::JoinTriggerPairs(pairs), "SUN;SEA|ART;TAR");
}

TEST(GamePlayConfigHelperTest, ATraceIsUnitStepsAndItsTextIsWhatTheGameReads) {
  // The step from {0, 2} to {2, 2} spans two columns and becomes two Rights, so four points give
  // four directions. Walking back from the start adds {1, 2}, hence five points.
  const std::vector<LetterPoint> trace{{0, 3}, {0, 2}, {2, 2}, {2, 3}};
  const std::vector<D> dirs{D::Up, D::Right, D::Right, D::Down};
  EXPECT_EQ(GamePlayConfigHelper::GetMoveDirs(trace), dirs);
  const auto back = GamePlayConfigHelper::GetMoveTrace({0, 3}, dirs);
  ASSERT_EQ(back.size(), 5u) << "one point per step";
  EXPECT_EQ(back.back(), (LetterPoint{2, 3}));
  EXPECT_EQ(back[1], (LetterPoint{0, 2})) << "row - 1 is up";

  GamePlayCsvData row;
  row.gameplay_Id = 900;
  row.gameplay_type = 6;
  // The row is built from the original trace, so the game's parse must return its four points and
  // not the five unit steps.
  row.word_element = "SUN;" + GamePlayConfigHelper::TraceText(trace) + ":x:S:0";
  row.condition = "SUN;SEA";
  row.RejustCSVData();
  ASSERT_NE(row.MoveWords.get("SUN"), nullptr);
  EXPECT_EQ((*row.MoveWords.get("SUN"))[0].MoveTrace, trace);
}

}  // namespace
}  // namespace yelvo::test
