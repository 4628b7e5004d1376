// Challenge collectables on the board: where an item is placed and which row records it, the jumping
// dish's direction and moves, and what happens when its word runs out of free cells.
#include <gtest/gtest.h>

#include <cmath>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "level/LevelTest.h"
#include "support/EngineTest.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

class ChallengeItemsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Open(1);
    view = Board();
    ASSERT_NE(view, nullptr);
    plane = view->GetNowPlane();
    ASSERT_NE(plane, nullptr);
    main = view->m_stageData->GetMainStage();
    ASSERT_NE(main, nullptr);
    // The stage rows are cached for the whole run: the rows installed here are taken off again.
    saved = {main->challengeGamePlayConfig, main->challengeGamePlayCookbookConfig, main->challengeJumpCookbookConfig};
    main->challengeGamePlayConfig = Row(GamePlayType::GPT_CHALLENGE_COLLECTION);
    main->challengeGamePlayCookbookConfig = Row(GamePlayType::GPT_CHALLENGE_COOKBOOK);
    main->challengeJumpCookbookConfig = Row(GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
  }
  void TearDown() override {
    if (main) {
      main->challengeGamePlayConfig = saved[0];
      main->challengeGamePlayCookbookConfig = saved[1];
      main->challengeJumpCookbookConfig = saved[2];
    }
    LevelTest::TearDown();
  }
  static std::shared_ptr<GamePlayCsvData> Row(GamePlayType gpt) {
    auto row = std::make_shared<GamePlayCsvData>();
    row->gameplay_type = static_cast<int>(gpt);
    return row;
  }
  static ElementInfoVo Item(GamePlayType gpt) {
    ElementInfoVo item("", 0, 4011, 3000);
    item.GPT = gpt;
    return item;
  }
  GeneralLetter* CellOf(const std::string& word, int index) const {
    return plane->FindLetter(word.substr(static_cast<size_t>(index), 1), index, word);
  }
  std::string LongestWord() const {
    std::string best;
    for (const auto& [word, cells] : plane->GetPlaneLogicData()->WordList)
      if (word.size() > best.size()) best = word;
    return best;
  }
  GameLetterElement* JumpDishOn(GeneralLetter* cell) const {
    const int width = view->m_stageData->GetStageConfig(plane->Stage())->width;
    return plane->GetCollectElement(cell->ConfigData.RightRow * width + cell->ConfigData.RightColumn,
                                    GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
  }

  int JumpDishes() const {
    int n = 0;
    for (const auto& h : plane->GridObject)
      if (GeneralLetter* cell = h.Get())
        for (const auto& e : *cell->Elements)
          if (e.Get() && e->Data.GPT == GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK) ++n;
    return n;
  }

  GameViewLogic* view = nullptr;
  Plane* plane = nullptr;
  std::shared_ptr<GameCsvData> main;
  std::vector<std::shared_ptr<GamePlayCsvData>> saved;
};

TEST_F(ChallengeItemsTest, AnItemGoesOnAFreeCellOfItsWordAndIntoItsOwnRow) {
  struct Case {
    GamePlayType gpt;
    std::shared_ptr<GamePlayCsvData> GameCsvData::*row;
  };
  const Case cases[] = {{GamePlayType::GPT_CHALLENGE_COLLECTION, &GameCsvData::challengeGamePlayConfig},
                        {GamePlayType::GPT_CHALLENGE_COOKBOOK, &GameCsvData::challengeGamePlayCookbookConfig},
                        {GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK, &GameCsvData::challengeJumpCookbookConfig}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.gpt));
    view->PlaceChallengeItem(Item(c.gpt), false);
    const auto& items = ((*main).*c.row)->collectItems;
    ASSERT_EQ(items.size(), 1u);
    const ElementInfoVo& placed = items.front();
    GeneralLetter* cell = CellOf(placed.BelongWord, placed.Index);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->IsFill);
    ASSERT_EQ(cell->Elements->size(), 1u) << "the element sits on the chosen cell";
    EXPECT_EQ(placed.BelongWord, *cell->ConfigData.GetFirstWord());
    if (c.gpt == GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK) {
      const bool firstHalf = placed.Index + 1 <= std::ceil(static_cast<double>(placed.BelongWord.size()) * 0.5);
      EXPECT_EQ(placed.expandParameters, firstHalf ? 2 : 1);
    }
  }
}

TEST_F(ChallengeItemsTest, ABoardWithoutAFreeCellOnlyLogs) {
  for (const auto& h : plane->GridObject)
    if (GeneralLetter* cell = h.Get()) cell->IsFill = true;
  ExpectErrors errors;
  view->PlaceChallengeItem(Item(GamePlayType::GPT_CHALLENGE_COOKBOOK), false);
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(main->challengeGamePlayCookbookConfig->collectItems.empty());
}

TEST_F(ChallengeItemsTest, TheJumpingDishMovesOneFreeCellAlongItsWord) {
  const std::string word = LongestWord();
  ASSERT_GE(word.size(), 3u);
  const int last = static_cast<int>(word.size()) - 1;
  struct Case {
    int from, direction, to;
  };
  const Case cases[] = {{0, 2, 1}, {last, 1, last - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ElementInfoVo dish = Item(GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
    dish.BelongWord = word;
    dish.Index = c.from;
    dish.expandParameters = c.direction;
    auto& items = main->challengeJumpCookbookConfig->collectItems;
    items = {dish};
    ASSERT_NE(plane->createElementByInfoVo(dish), nullptr);
    view->OnChallengeJump2Letter(0, {});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().Index, c.to);
    EXPECT_EQ(JumpDishOn(CellOf(word, c.from)), nullptr);
    GameLetterElement* moved = JumpDishOn(CellOf(word, c.to));
    ASSERT_NE(moved, nullptr);
    CellOf(word, c.to)->RemoveElement(moved, GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
    moved->Recovery();
  }
}

TEST_F(ChallengeItemsTest, ADishWithNowhereToGoIsReplacedUnlessTheBoardIsWon) {
  const std::string word = LongestWord();
  for (bool won : {false, true}) {
    SCOPED_TRACE(won);
    ElementInfoVo dish = Item(GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
    dish.BelongWord = word;
    dish.Index = 0;
    dish.expandParameters = 1;  // towards the start: no cell before position 0
    auto& items = main->challengeJumpCookbookConfig->collectItems;
    items = {dish};
    ASSERT_NE(plane->createElementByInfoVo(dish), nullptr);
    plane->GetPlaneLogicData()->m_isWin = won;
    view->OnChallengeJump2Letter(0, {});
    EXPECT_EQ(JumpDishes(), won ? 0 : 1) << "the old dish left the board";
    if (won) {
      EXPECT_TRUE(items.empty());
    } else {
      ASSERT_EQ(items.size(), 1u) << "a new dish was placed through the event";
      GeneralLetter* cell = CellOf(items.front().BelongWord, items.front().Index);
      ASSERT_NE(cell, nullptr);
      GameLetterElement* e = JumpDishOn(cell);
      ASSERT_NE(e, nullptr);
      cell->RemoveElement(e, GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
      e->Recovery();
    }
  }
  plane->GetPlaneLogicData()->m_isWin = false;
}

// Playing a challenge level again places only this play's item: the cached rows still list the last
// play's, which the board must not place before the first placement clears them.
class ChallengeReplayTest : public LevelTest {
 protected:
  int ItemsOnBoard() const {
    int n = 0;
    if (Plane* plane = Board() ? Board()->GetNowPlane() : nullptr)
      for (const auto& h : plane->GridObject)
        if (GeneralLetter* cell = h.Get())
          for (const auto& e : *cell->Elements)
            if (e.Get() && e->Data.GPT == GamePlayType::GPT_CHALLENGE_COLLECTION) ++n;
    return n;
  }
};

TEST_F(ChallengeReplayTest, AReplayedLevelPlacesOnlyItsOwnItem) {
  for (int play = 0; play < 3; ++play) {
    SCOPED_TRACE(play);
    OpenChallenge();
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(ItemsOnBoard(), 1);
    const auto main = Board()->m_stageData->GetMainStage();
    ASSERT_TRUE(main && main->challengeGamePlayConfig);
    EXPECT_EQ(main->challengeGamePlayConfig->collectItems.size(), 1u);
    Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::CLOSE_GAME);
    Step(2);
    ASSERT_EQ(Board(), nullptr);
  }
}

}  // namespace
}  // namespace yelvo::test
