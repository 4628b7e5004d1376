// The guide targets that belong to a level's gameplay rows, over the first level's board ("cat" across
// the top, "act" down the middle): the moving and rotating words by guide step, the tile words and the
// challenge items, each resolved to the board cells it stands for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/LevelTest.h"
#include "story/tutorial/GuideManager.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

// Adds gameplay rows to the first level's stage, asks the guide manager for a target and compares
// the returned cells, in order, with those looked up on the board.
class GuideTargetsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Open(1);
    ASSERT_NE(Board(), nullptr);
    plane = Board()->GetNowPlane();
    ASSERT_NE(plane, nullptr);
    stage = plane->GetPlaneLogicData()->m_stage;
    ASSERT_NE(stage, nullptr);
    kept = stage->GamePlayList;  // the stage rows are cached for the run: the test's rows come off again
    GuideManager::Instance().SetGameView(&Board()->gameObject());
  }
  void TearDown() override {
    // TearDown also runs when an assertion in SetUp failed, and then stage may still be null.
    // Restoring the list is enough, as the tests append rows and leave the original ones
    // unchanged.
    if (stage) stage->GamePlayList = kept;
    GuideManager::Instance().GuideStep = 1;
    // The manager outlives the test, so it lets go of the board before the base class takes the
    // level down.
    GuideManager::Instance().SetGameView(nullptr);
    LevelTest::TearDown();
  }
  // The reference stays valid when more rows are added: the list may move its pointers, but the
  // row itself stays where it is.
  GamePlayCsvData& AddRow(int type) {
    auto row = std::make_shared<GamePlayCsvData>();
    row->gameplay_type = type;
    stage->GamePlayList.push_back(row);
    return *row;
  }
  template <class Letter>
  static std::vector<Letter> LettersOf(const std::string& word) {
    std::vector<Letter> out;
    for (size_t i = 0; i < word.size(); ++i) {
      Letter l;
      l.Letter = word.substr(i, 1);
      // Each letter records its place in the word, so "act" gives a 0, c 1 and t 2.
      l.WordIndexTab.insert_or_assign(word, static_cast<int32_t>(i));
      out.push_back(l);
    }
    return out;
  }
  std::vector<engine::GameObject*> Cells(const std::string& word, std::vector<int> indexes) const {
    std::vector<engine::GameObject*> out;
    for (int i : indexes) {
      GeneralLetter* cell = plane->FindLetter(word.substr(static_cast<size_t>(i), 1), i, word);
      // A missing cell fails the test but not the lookup; the list just comes out shorter.
      EXPECT_NE(cell, nullptr) << word << " " << i;
      if (cell) out.push_back(&cell->gameObject());
    }
    return out;
  }
  // Sets the step on the shared manager first, since the same target resolves differently from
  // step to step. The gameplay type travels as text in the target's name.
  static std::vector<engine::GameObject*> Find(int type, int step) {
    GuideManager& guide = GuideManager::Instance();
    guide.GuideStep = step;
    GuideObjectData target;
    target.Type = static_cast<int>(GuideObjectType::GamePlayType);
    target.Name = std::to_string(type);
    return guide.GetGuideGameObject(target);
  }
  Plane* plane = nullptr;
  std::shared_ptr<GameCsvData> stage;
  std::vector<std::shared_ptr<GamePlayCsvData>> kept;
};

TEST_F(GuideTargetsTest, MovingAndRotatingWordsPointAtTheirTriggerThenAtTheirLetters) {
  GamePlayCsvData& move = AddRow(6);
  move.MoveWords.insert_or_assign("act", LettersOf<LetterConfigData>("act"));
  // Makes "cat" the trigger of "act", so step 1 points at cat's cells and step 2 at act's own. The
  // rotating row gets no trigger, hence its empty step 1.
  move.Words2Triggers.insert_or_assign("act", "cat");
  GamePlayCsvData& rotate = AddRow(10);
  rotate.RotateWords.insert_or_assign("cat", LettersOf<RotateLetterConfigData>("cat"));
  struct Case {
    const char* name;
    int type, step;
    std::vector<engine::GameObject*> want;
  };
  const std::vector<Case> cases = {
      {"the moving word's trigger on step 1", 6, 1, Cells("cat", {0, 1, 2})},
      {"the moving word's letters on step 2", 6, 2, Cells("act", {0, 1, 2})},
      {"nothing on another step", 6, 3, {}},
      {"a rotating word without a trigger on step 1", 10, 1, {}},
      {"the rotating word's letters on step 2", 10, 2, Cells("cat", {0, 1, 2})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Find(c.type, c.step), c.want);
  }
}

TEST_F(GuideTargetsTest, TileWordsAndChallengeItemsPointAtTheirCells) {
  // Word and stage number joined by a bar; both tile maps must use the same key.
  const std::string key = "cat|" + std::to_string(stage->stage);
  GamePlayCsvData& tile = AddRow(8);
  tile.TileWordsMap.insert_or_assign(key, "pit");
  TileWord word;
  word.Word = "cat";
  word.Stage = stage->stage;
  // Only c and t are marked, with their places in the word, so the a at index 1 must be missing
  // from the result.
  word.Letters = {TileLetter{"c", 0}, TileLetter{"t", 2}};
  tile.TileWordsData.insert_or_assign(key, word);
  // Two rows carry collection items: the later row's first item of the type wins.
  GamePlayCsvData& first = AddRow(11);
  ElementInfoVo early("act", 2, 4011, 1);
  early.GPT = GamePlayType::GPT_CHALLENGE_COLLECTION;
  first.collectItems = {early};
  GamePlayCsvData& second = AddRow(11);
  // The type is matched on the item, not on its row: this one sits in a row of type 11 but answers
  // to 12. Asking for 11 passes over it, takes the t of "cat" after it and ignores the earlier
  // row's "act".
  ElementInfoVo other("cat", 1, 4011, 1);
  other.GPT = GamePlayType::GPT_CHALLENGE_COOKBOOK;
  ElementInfoVo late("cat", 2, 4011, 1);
  late.GPT = GamePlayType::GPT_CHALLENGE_COLLECTION;
  second.collectItems = {other, late};
  struct Case {
    const char* name;
    int type;
    std::vector<engine::GameObject*> want;
  };
  const std::vector<Case> cases = {
      {"the tile word's marked letters", 8, Cells("cat", {0, 2})},
      {"the last row's collection item", 11, Cells("cat", {2})},
      {"a cookbook item under another row's type", 12, Cells("cat", {1})},
      {"a challenge type no item has", 13, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Find(c.type, 1), c.want);
  }
}

}  // namespace
}  // namespace yelvo::test
