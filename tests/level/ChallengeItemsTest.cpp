// Challenge collectables on the board: where an item is placed and which row records it, the jumping
// dish's direction and moves, and what happens when its word runs out of free cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "level/LevelTest.h"
#include "support/EngineTest.h"
#include "engine/base/Random.h"
#include "engine/text/Utf8.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

// Places challenge items on the board of level 1 and compares two records of each placement: the
// elements on the board's cells and the collectItems list of the stage row for that kind. SetUp
// opens the board and installs three empty rows, so each test counts from nothing, and TearDown
// puts the earlier rows back. Items enter by a direct PlaceChallengeItem call, by the creation
// event's handler with a stored request, or by hand through a row entry plus createElementByInfoVo
// when a jump is tested. Tests that loop on one board remove the placed element themselves where
// the next pass needs its cell or the element count. The replay fixture further down works on a
// real challenge level instead and checks that nothing carries over between plays.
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
    // A failed assertion in SetUp leaves main null and saved empty, and TearDown still runs;
    // without this test saved[0] would read past the end.
    if (main) {
      main->challengeGamePlayConfig = saved[0];
      main->challengeGamePlayCookbookConfig = saved[1];
      main->challengeJumpCookbookConfig = saved[2];
    }
    LevelTest::TearDown();
  }
  // Only the type is filled in, so collectItems starts empty and a size of 1 after a placement
  // means exactly that placement.
  static std::shared_ptr<GamePlayCsvData> Row(GamePlayType gpt) {
    auto row = std::make_shared<GamePlayCsvData>();
    row->gameplay_type = static_cast<int>(gpt);
    return row;
  }
  // Carries the kind but no useful place: PlaceChallengeItem picks the cell, while tests that set
  // a dish by hand fill in BelongWord, Index and expandParameters first.
  static ElementInfoVo Item(GamePlayType gpt) {
    ElementInfoVo item("", 0, 4011, 3000);
    item.GPT = gpt;
    return item;
  }
  // The index counts letters, not bytes, so the same call works before and after the board turns
  // two-byte. In "abc" index 1 asks for the letter "b" at position 1 of that word. Callers check
  // for nullptr where a miss is possible.
  GeneralLetter* CellOf(const std::string& word, int index) const {
    return plane->FindLetter(std::string(engine::Utf8::At(word, static_cast<size_t>(index))), index, word);
  }
  // Every letter of the board becomes a two-byte Cyrillic letter (a -> U+0430 and so on), in the cells'
  // letters and words alike.
  static std::string TwoByte(const std::string& ascii) {
    // The letters a to z land on U+0430 to U+0449, two bytes each in UTF-8, and other characters
    // pass unchanged. The number of letters stays the same while size() doubles, which is what
    // lets a test tell the two counts apart.
    std::string out;
    for (char c : ascii) engine::Utf8::Append(out, c >= 'a' && c <= 'z' ? U'\u0430' + (c - 'a') : static_cast<char32_t>(c));
    return out;
  }
  // Changes the cells only; the plane's WordList keeps its ASCII words, so a test must pass a word
  // from LongestWord through TwoByte before looking up a cell.
  void MakeLettersTwoBytes() {
    for (const auto& h : plane->GridObject)
      if (GeneralLetter* cell = h.Get()) {
        cell->ConfigData.Letter = TwoByte(cell->ConfigData.Letter);
        // The words are the keys, so the table is rebuilt rather than edited. Positions carry over
        // as they are because they count letters.
        engine::OrderedDict<std::string, int32_t> words;
        for (const auto& [w, at] : cell->ConfigData.WordIndexTab) words.insert_or_assign(TwoByte(w), at);
        cell->ConfigData.WordIndexTab = words;
      }
  }
  // The comparison is strict, so the first of several equally long words wins. It returns an empty
  // string when there are no words, and size() equals the letter count for ASCII words only.
  std::string LongestWord() const {
    std::string best;
    for (const auto& [word, cells] : plane->GetPlaneLogicData()->WordList)
      if (word.size() > best.size()) best = word;
    return best;
  }
  GameLetterElement* JumpDishOn(GeneralLetter* cell) const {
    // The plane looks elements up by one flat position, row times width plus column: with a width
    // of 8, row 2 and column 3 give 19. The cell must not be null.
    const int width = view->m_stageData->GetStageConfig(plane->Stage())->width;
    return plane->GetCollectElement(cell->ConfigData.RightRow * width + cell->ConfigData.RightColumn,
                                    GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
  }

  // Counts over the whole board rather than one cell, so a dish left behind on an unexpected cell
  // also shows up.
  int JumpDishes() const {
    int n = 0;
    for (const auto& h : plane->GridObject)
      if (GeneralLetter* cell = h.Get())
        for (const auto& e : *cell->Elements)
          if (e.Get() && e->Data.GPT == GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK) ++n;
    return n;
  }

  // The creation handler is called with empty event data, so the item has to be stored in the
  // stage data before that call.
  void Request(ElementInfoVo item) { view->m_stageData->m_requestedChallengeItem = std::move(item); }

  GameViewLogic* view = nullptr;
  Plane* plane = nullptr;
  // Shared ownership keeps the row object alive until TearDown has written the saved rows back
  // into it.
  std::shared_ptr<GameCsvData> main;
  // Order matters: collection, cookbook, jump cookbook, the same in SetUp and TearDown.
  std::vector<std::shared_ptr<GamePlayCsvData>> saved;
};

TEST_F(ChallengeItemsTest, AnItemGoesOnAFreeCellOfItsWordAndIntoItsOwnRow) {
  struct Case {
    GamePlayType gpt;
    // A pointer to member ties each kind to its row, so one loop body can check all three.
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
    // Items of earlier cases stay on the board, so a size of 1 also shows that this kind did not
    // share a cell with one of them.
    ASSERT_EQ(cell->Elements->size(), 1u) << "the element sits on the chosen cell";
    EXPECT_EQ(placed.BelongWord, *cell->ConfigData.GetFirstWord());
    if (c.gpt == GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK) {
      // Index starts at 0, hence the + 1. In a word of 5 letters the half is ceil(2.5) = 3:
      // positions 0 to 2 get direction 2, towards the end, and positions 3 and 4 get 1, towards
      // the start.
      const bool firstHalf = placed.Index + 1 <= std::ceil(static_cast<double>(placed.BelongWord.size()) * 0.5);
      EXPECT_EQ(placed.expandParameters, firstHalf ? 2 : 1);
    }
  }
}

TEST_F(ChallengeItemsTest, ABoardWithoutAFreeCellOnlyLogs) {
  // A filled cell does not count as free, so this leaves the placement without a candidate.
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
  // For a word of 5 letters: from 0 in direction 2 to 1, and from 4 in direction 1 to 3.
  const Case cases[] = {{0, 2, 1}, {last, 1, last - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ElementInfoVo dish = Item(GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
    dish.BelongWord = word;
    dish.Index = c.from;
    dish.expandParameters = c.direction;
    // A reference to the row's own list, so the checks below see what the handler wrote there.
    auto& items = main->challengeJumpCookbookConfig->collectItems;
    items = {dish};
    ASSERT_NE(plane->createElementByInfoVo(dish), nullptr);
    view->OnChallengeJump2Letter(0, {});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().Index, c.to);
    EXPECT_EQ(JumpDishOn(CellOf(word, c.from)), nullptr);
    GameLetterElement* moved = JumpDishOn(CellOf(word, c.to));
    ASSERT_NE(moved, nullptr);
    // In a word of 3 letters both cases end on position 1, so a dish left here would already
    // occupy the second case's target.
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
    // In the unfinished round a count of 1 covers both halves: the old dish is gone and one new
    // dish stands somewhere.
    EXPECT_EQ(JumpDishes(), won ? 0 : 1) << "the old dish left the board";
    if (won) {
      EXPECT_TRUE(items.empty());
    } else {
      ASSERT_EQ(items.size(), 1u) << "a new dish was placed through the event";
      GeneralLetter* cell = CellOf(items.front().BelongWord, items.front().Index);
      ASSERT_NE(cell, nullptr);
      GameLetterElement* e = JumpDishOn(cell);
      ASSERT_NE(e, nullptr);
      // The new dish has to go before the won round, which expects no jumping dish on the whole
      // board.
      cell->RemoveElement(e, GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
      e->Recovery();
    }
  }
  plane->GetPlaneLogicData()->m_isWin = false;
}

TEST_F(ChallengeItemsTest, WordsOfTwoByteLettersAreCountedInLetters) {
  const std::string ascii = LongestWord();
  ASSERT_GE(ascii.size(), 3u);
  MakeLettersTwoBytes();
  const std::string word = TwoByte(ascii);
  // Taken from the ASCII word, so it is the number of letters; the converted word has twice as
  // many bytes.
  const int n = static_cast<int>(ascii.size());
  // The jumping dish walks letter by letter, up to the word's last letter.
  ElementInfoVo dish = Item(GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
  dish.BelongWord = word;
  dish.Index = n - 2;
  dish.expandParameters = 2;
  EXPECT_EQ(view->GetNextJumpLetter(dish), CellOf(word, n - 1));
  dish.Index = n - 1;
  EXPECT_EQ(view->GetNextJumpLetter(dish), nullptr) << "no letter after the last";
  dish.Index = 1;
  dish.expandParameters = 1;
  EXPECT_EQ(view->GetNextJumpLetter(dish), CellOf(word, 0));
  // The direction: ceil(letters x 0.5), not of its bytes.
  for (int round = 0; round < 4; ++round) {
    // Only the row is cleared. The dishes of earlier rounds stay on their cells, so later rounds
    // are checked at other positions.
    main->challengeJumpCookbookConfig->collectItems.clear();
    view->PlaceChallengeItem(Item(GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK), false);
    ASSERT_EQ(main->challengeJumpCookbookConfig->collectItems.size(), 1u);
    const ElementInfoVo& placed = main->challengeJumpCookbookConfig->collectItems.front();
    // For 5 letters in 10 bytes the half is 3. Counting bytes would give 5, and positions 3 and 4
    // would wrongly get direction 2.
    const double half = std::ceil(static_cast<double>(engine::Utf8::Length(placed.BelongWord)) * 0.5);
    EXPECT_EQ(placed.expandParameters, placed.Index + 1 <= half ? 2 : 1) << placed.Index;
  }
  // The first letter of a collection item's word is revealed whole.
  GeneralLetter* first = CellOf(word, 0);
  ASSERT_NE(first, nullptr);
  // One of the four dishes placed above may have landed on this cell, and then the reveal cannot
  // be judged here.
  if (!first->Elements->empty()) GTEST_SKIP() << "the first letter holds a placed item";
  view->RevealFirstLetter(word);
  EXPECT_TRUE(first->IsFill);
}

TEST_F(ChallengeItemsTest, ACollectionItemGoesToTheFirstCellWhereAWheelLetterRepeatsInItsWord) {
  // Two cells get one more word each, "zz" and their own letter: the wheel letter z repeats in it and the
  // cell's letter first stands at position 2. The scan by position stops at the earlier of the two.
  std::vector<GeneralLetter*> cells;
  for (const auto& h : plane->GridObject)
    if (GeneralLetter* cell = h.Get(); cell && cell->ConfigData.GetFirstWord()) cells.push_back(cell);
  // With three cells or more, cells[1] and the last one differ, and cells[0] is a free cell
  // without preference standing ahead of both.
  ASSERT_GE(cells.size(), 3u);
  GeneralLetter* earlier = cells[1];
  GeneralLetter* later = cells.back();
  for (GeneralLetter* cell : {earlier, later})
    cell->ConfigData.WordIndexTab.insert_or_assign("zz" + cell->ConfigData.Letter, 2);
  main->word = "abz";
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    main->challengeGamePlayConfig->collectItems.clear();
    view->PlaceChallengeItem(Item(GamePlayType::GPT_CHALLENGE_COLLECTION), false);
    ASSERT_EQ(earlier->Elements->size(), 1u) << "the first preferred cell, every time";
    EXPECT_TRUE(later->Elements->empty());
    // The added "zz" word only makes the cell preferred; the row still records the cell's first
    // word.
    EXPECT_EQ(main->challengeGamePlayConfig->collectItems.front().BelongWord, *earlier->ConfigData.GetFirstWord());
    GameLetterElement* e = earlier->Elements->front().Get();
    // Empties the preferred cell so that the next round can choose it again.
    earlier->RemoveElement(e, GamePlayType::GPT_CHALLENGE_COLLECTION);
    e->Recovery();
  }
  // Another item kind prefers nothing: it may go to any free cell.
  main->challengeGamePlayCookbookConfig->collectItems.clear();
  view->PlaceChallengeItem(Item(GamePlayType::GPT_CHALLENGE_COOKBOOK), false);
  EXPECT_EQ(main->challengeGamePlayCookbookConfig->collectItems.size(), 1u);
}

TEST_F(ChallengeItemsTest, ACollectionItemFromTheEventRevealsItsWordsFirstLetterUnlessItSitsThere) {
  main->word = "";  // no preferred cells
  for (bool atStart : {true, false}) {
    SCOPED_TRACE(atStart);
    // A cell at position 0 (or later) of its first word; that word's first letter is the other free cell.
    GeneralLetter* chosen = nullptr;
    GeneralLetter* first = nullptr;
    for (const auto& h : plane->GridObject) {
      GeneralLetter* cell = h.Get();
      if (!cell || !cell->ConfigData.GetFirstWord()) continue;
      const std::string w = *cell->ConfigData.GetFirstWord();
      // Keeps a cell whose position in its first word is 0 in the first round and above 0 in the
      // second. In the first round chosen and first are therefore the same cell.
      if ((*cell->ConfigData.WordIndexTab.get(w) == 0) != atStart) continue;
      chosen = cell;
      first = CellOf(w, 0);
      break;
    }
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(first, nullptr);
    std::vector<GeneralLetter*> free;
    for (const auto& h : plane->GridObject)
      if (GeneralLetter* cell = h.Get()) {
        // Assigned to every cell in both directions, so the fills of the first round are undone
        // before the second.
        cell->IsFill = cell != chosen && cell != first;
        if (!cell->IsFill) free.push_back(cell);
      }
    // The draw picks `chosen` among the free cells, which are scanned by position.
    const auto at = static_cast<uint32_t>(std::find(free.begin(), free.end(), chosen) - free.begin());
    engine::Random::Inject([at] { return at; });
    main->challengeGamePlayConfig->collectItems.clear();
    Request(Item(GamePlayType::GPT_CHALLENGE_COLLECTION));
    view->CreateChallengeItem(static_cast<int>(CustomEvent::EventTypeVal::CreateChallengeItem), {});
    // The normal draw returns before the assertions, because a failed ASSERT leaves the test at
    // once and would keep the fixed draw for later tests.
    engine::Random::Inject({});
    ASSERT_EQ(main->challengeGamePlayConfig->collectItems.size(), 1u);
    EXPECT_EQ(main->challengeGamePlayConfig->collectItems.front().Index == 0, atStart);
    ASSERT_EQ(chosen->Elements->size(), 1u);
    EXPECT_EQ(first->IsFill, !atStart) << "the first letter is given only for an item further in";
    GameLetterElement* e = chosen->Elements->front().Get();
    chosen->RemoveElement(e, GamePlayType::GPT_CHALLENGE_COLLECTION);
    e->Recovery();
  }
}

// Playing a challenge level again places only this play's item: the cached rows still list the last
// play's, which the board must not place before the first placement clears them.
class ChallengeReplayTest : public LevelTest {
 protected:
  // Returns 0 when no board is open, so a caller must check Board() first to tell that from an
  // empty board.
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
    // The row is checked as well as the board: an entry kept from the previous play would make
    // this 2 in the second round.
    EXPECT_EQ(main->challengeGamePlayConfig->collectItems.size(), 1u);
    Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::CLOSE_GAME);
    // The board must be gone before the next OpenChallenge, otherwise the next round would not be
    // a fresh play.
    Step(2);
    ASSERT_EQ(Board(), nullptr);
  }
}

}  // namespace
}  // namespace yelvo::test
