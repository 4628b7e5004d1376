/*
 * Checks how a Plane is built from level rows: where its cells sit, how boards of multi-board
 * levels are arranged, and what happens on bad data, resume and clean-up. Most tests make rows,
 * pass them through the fixture's Enter or EnterOne, then read the resulting cells and
 * PlaneLogicData. The bad-square test calls Init directly instead. Level settings such as the fan
 * anchor and saved letters are put in place before the boards are entered, and InitLetterByRecord
 * runs afterwards as a separate step.
 */
#include <gtest/gtest.h>

#include "core/CustomEvent.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "player/GameDataModel.h"
#include "support/EngineTest.h"
#include "boot/res/ResCacheManager.h"
#include "core/TimeManager.h"
#include <cmath>
#include "wordpuzzle/BoardTest.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/LetterGridRecordVO.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

class PlaneBuildTest : public BoardTest {};

TEST_F(PlaneBuildTest, CellsSitOnAHundredUnitGridCentredOnTheBoard) {
  struct Case {
    int w, h, index;
    engine::Vector3 begin, pos;
  };
  // Neighbouring cells are 100 apart and the grid's middle is the origin, so begin is (-(w-1)*50,
  // (h-1)*50). For 5x4, index 7 is column 2, row 1: -200 + 200 = 0 and 150 - 100 = 50.
  const Case cases[] = {
      {1, 1, 0, {0, 0, 0}, {0, 0, 0}},
      {4, 3, 0, {-150, 100, 0}, {-150, 100, 0}},
      {4, 3, 11, {-150, 100, 0}, {150, -100, 0}},
      {5, 4, 7, {-200, 150, 0}, {0, 50, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " #" + std::to_string(c.index));
    Level().StageType = StageType::None;
    Plane* p = EnterOne(MakeRow(1, c.w, c.h, "0;0;H;" + std::string(static_cast<size_t>(c.w), 'a')));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->beginVec, c.begin);
    EXPECT_EQ(p->GetGridPosition(c.index), c.pos);
    // The grid has a slot for every square, lettered or not: 4x3 gives 12 slots although the word
    // covers just the top row.
    EXPECT_EQ(p->GridObject.size(), static_cast<size_t>(c.w * c.h));
  }
}

TEST_F(PlaneBuildTest, ASingleBoardStartsBelowTheScreenAndFitsItsArea) {
  Plane* p = EnterOne(PackRow(4));  // 4 x 3
  ASSERT_NE(p, nullptr);
  GeneralLetter* s = p->CellAt(0);
  ASSERT_NE(s, nullptr);
  // 100 is the cell's resting y in a 4x3 grid; the start offset of -1704 is added to it, giving
  // -1604.
  EXPECT_FLOAT_EQ(s->transform().localPosition().y, 100.0f - 1136.0f * 1.5f);
  EXPECT_FLOAT_EQ(p->transform().localScale().x, 1.5f) << "min(600 / 400, 600 / 300)";
  EXPECT_EQ(p->GetPlaneLogicData()->PlaneSize, (engine::Vector2{400, 300}));
  EXPECT_FLOAT_EQ(p->GetPlaneLogicData()->LocalScale.x, 1.5f);
  const auto& words = p->GetPlaneLogicData()->WordList;
  ASSERT_EQ(words.size(), 3u);
  // Indices run row by row, so across steps by 1 and down steps by the width, 4. Crossing words
  // share an index: 3 is the r of star and rat, 11 the t of rat and art.
  EXPECT_EQ(*words.get("star"), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(*words.get("rat"), (std::vector<int>{3, 7, 11}));
  EXPECT_EQ(*words.get("art"), (std::vector<int>{9, 10, 11}));
}

TEST_F(PlaneBuildTest, BoardsOfMultiBoardLevelsArePlacedByKind) {
  auto rows = [] {
    return std::vector<std::shared_ptr<GameCsvData>>{MakeRow(1, 2, 1, "0;0;H;ab"), MakeRow(2, 2, 1, "0;0;H;cd"),
                                                     MakeRow(3, 2, 1, "0;0;H;ef")};
  };
  auto tiles = Enter(rows(), StageType::Multiple_Tile);
  ASSERT_EQ(tiles.size(), 3u);
  // Tiles are spaced 1.5 widths apart and counted back from the last one, which sits at 0: with
  // three boards, (0 - 2) * 1.5 = -3.
  EXPECT_FLOAT_EQ(tiles[0]->transform().localPosition().x, GameConst::width * -3.0f);
  EXPECT_FLOAT_EQ(tiles[1]->transform().localPosition().x, GameConst::width * -1.5f);
  EXPECT_FLOAT_EQ(tiles[2]->transform().localPosition().x, 0.0f);

  auto fourRows = rows();
  fourRows.push_back(MakeRow(4, 2, 1, "0;0;H;gh"));
  auto fans = Enter(fourRows, StageType::Multiple_Fan);
  ASSERT_EQ(fans.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(fans[static_cast<size_t>(k)]->transform().localEulerAngles().z, std::fmod(90.0f * k, 360.0f), 1e-3f);
  }
}

TEST_F(PlaneBuildTest, FanBoardsCircleTheWorldAnchorAndEachTurnLandsOnTheNextPlace) {
  // The level view stores the anchor's world position; the boards' holder is away from the world origin.
  boardArea->set_localPosition(boardArea->localPosition() + engine::Vector3{30, -120, 0});
  // Taken after the holder has moved, so the world position includes the shift; a local anchor
  // would no longer match.
  const engine::Vector3 anchor = boardArea->TransformPoint({0, 800, 0});
  Level().SetFanAnchor(anchor.x, anchor.y, anchor.z);
  std::vector<std::shared_ptr<GameCsvData>> rows;
  for (int i = 1; i <= 4; ++i) rows.push_back(MakeRow(i, 2, 1, "0;0;H;ab"));
  auto fans = Enter(rows, StageType::Multiple_Fan);
  ASSERT_EQ(fans.size(), 4u);
  std::vector<engine::Vector3> places;
  // The places must be saved before any turn, because FanToNext moves the boards.
  for (Plane* p : fans) places.push_back(p->transform().position());
  for (int k = 1; k < 4; ++k) {
    SCOPED_TRACE(k);
    // Board k's offset from the anchor is board 0's offset turned by 90 * k degrees; an offset of
    // (0, -800) would become (800, 0) for k = 1.
    const engine::Vector3 expected =
        anchor + engine::Quaternion::Euler({0, 0, 90.0f * k}) * (places[0] - anchor);
    EXPECT_NEAR(places[static_cast<size_t>(k)].x, expected.x, 0.01f);
    EXPECT_NEAR(places[static_cast<size_t>(k)].y, expected.y, 0.01f);
  }
  int turned = 0;
  // No frame is stepped before the count is checked, so these turns must finish and call back
  // within the FanToNext call.
  for (Plane* p : fans)
    p->FanToNext(90, 0, true, RotateAroundItem::OnOver::Forever([&](RotateAroundItem* item) {
      EXPECT_NE(item, nullptr);
      ++turned;
    }));
  EXPECT_EQ(turned, 4) << "the board's own rotate-around component calls back with itself";
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // The modulo closes the circle: board 3 lands on place 0.
    const engine::Vector3 next = places[static_cast<size_t>((k + 1) % 4)];
    EXPECT_NEAR(fans[static_cast<size_t>(k)]->transform().position().x, next.x, 0.01f);
    EXPECT_NEAR(fans[static_cast<size_t>(k)]->transform().position().y, next.y, 0.01f);
    EXPECT_NE(fans[static_cast<size_t>(k)]->gameObject().GetComponent<RotateAroundItem>(), nullptr);
  }
}

TEST_F(PlaneBuildTest, ASquareOffItsBoardStopsTheGridWithAnError) {
  struct Case {
    int column, row;
  };
  // On a 3x3 board, row * 3 + column would turn (3,0) into 3 and (-1,1) into 2, both valid slots
  // in another row. Checking the index alone would miss them; (0,3) gives 9, past the end.
  for (const Case& c : {Case{3, 0}, Case{-1, 1}, Case{0, 3}}) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    auto row = MakeRow(1, 3, 3, "0;0;H;cat");
    row->RejustCSVData(true);
    engine::OrderedDict<std::string, int32_t> tab;
    tab.insert_or_assign("zz", 0);
    // Inserted second, so the c is built before the bad square is met. LetterConfigData takes the
    // row first, while Case lists the column first.
    row->InitWordPools.insert(row->InitWordPools.begin() + 1, LetterConfigData(c.row, c.column, "z", tab));
    Level().StageType = StageType::None;
    Level().Init({row}, row, row);
    Plane* p = ResCacheManager::GetInstance().GetRes<Plane>();
    p->transform().SetParent(boardArea, false);
    ExpectErrors errors;
    p->Init(Level().GetPlaneLogicData(1), 0);
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(engine::Debug::LastError(), "GameCSVData Error");
    EXPECT_NE(p->CellAt(0), nullptr);
    int cells = 0;
    for (const auto& h : p->GridObject) cells += h.Get() != nullptr;
    EXPECT_EQ(cells, 1) << "nothing after the broken square, and nothing wrapped into another row";
    // Only the c has a cell, so the word cannot be completed and the board cannot be won.
    p->FillWord("cat");
    EXPECT_TRUE(p->GetPlaneLogicData()->m_fillWordList.empty()) << "a word whose cells were never made never completes";
    EXPECT_FALSE(p->GetPlaneLogicData()->IsWin());
  }
}

TEST_F(PlaneBuildTest, ResumeRestoresOnlyTheBoardInProgressWithoutAnnouncingIt) {
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  auto record = [&](int index, const char* letter) { progress.RecordLetter(LetterGridRecordVO(index, letter)); };
  // The saved letters are a and b, yet the board in progress ends up with cd filled: restoring
  // goes by cell index, not by the saved letter.
  for (auto [i, l] : {std::pair{0, "a"}, {1, "b"}}) record(i, l);
  // With two boards, gameIndex 0 means position 2 - 1 - 0 = 1, the second board.
  progress.GetGameDataVO(GameCSVType::MainLine)->gameIndex = 0;
  auto boards = Enter({MakeRow(1, 2, 1, "0;0;H;ab"), MakeRow(2, 2, 1, "0;0;H;cd")}, StageType::Multiple_Tile);
  ASSERT_EQ(boards.size(), 2u);
  // Listening starts after the boards are entered, so the check on events covers the restore step.
  Listen({static_cast<int>(Ev::OnAddWordToPlane)});
  for (Plane* p : boards) p->InitLetterByRecord();
  EXPECT_FALSE(boards[0]->CellAt(0)->IsFill) << "position 0 of two is not board B - 1 - gameIndex";
  EXPECT_TRUE(boards[1]->CellAt(0)->IsFill);
  EXPECT_TRUE(boards[1]->CellAt(1)->IsFill);
  EXPECT_EQ(boards[1]->GetPlaneLogicData()->m_fillWordList, (std::vector<std::string>{"cd"}));
  EXPECT_TRUE(boards[0]->GetPlaneLogicData()->m_fillWordList.empty());
  EXPECT_TRUE(events.empty()) << "restored words are not announced";
  EXPECT_FLOAT_EQ(boards[1]->CellAt(0)->BackImage.Get()->color.a, 1.0f) << "a filled word shows full tiles";
}

// Hidden cells stay hidden through construction and appear when the board becomes current once as many
// words are filled as the hidden-element row asks (at once for "0").
TEST_F(PlaneBuildTest, HiddenCellsAppearOnTheCurrentBoardByTheirCondition) {
  // No word is filled in this test, so "0" is met at once while "1" stays unmet.
  for (const char* condition : {"0", "1"}) {
    SCOPED_TRACE(condition);
    auto row = MakeRow(1, 3, 1, "0;0;H;abc");
    auto hide = std::make_shared<GamePlayCsvData>();
    hide->gameplay_type = static_cast<int>(GamePlayType::GPT_ELEMENT_WORD);
    hide->condition = condition;
    hide->collectItems = {ElementInfoVo("abc", 1, 1001, 1)};
    row->collectItemHideInLetterConfig = hide;
    Plane* p = EnterOne(row);
    GeneralLetter* b = p->CellAt(1);
    // A hidden cell is still created and sits in the grid; only its game object is inactive.
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->gameObject().activeSelf()) << "hidden when built";
    p->InitLetterByRecord();
    EXPECT_EQ(b->gameObject().activeSelf(), std::string(condition) == "0");
    EXPECT_EQ(p->triggerHideWord, std::string(condition) == "0");
  }
}

TEST_F(PlaneBuildTest, CleanUpReleasesCellsButKeepsThemInTheGrid) {
  Plane* p = EnterOne(PackRow(1));
  p->CellAt(0)->PlayExistAnim(5);
  // Proves a timer is running first; otherwise the zero after CleanUp would show nothing.
  ASSERT_GT(Orv::TimeManager::Instance().TimerCount(p->CellAt(0)), 0);
  p->CleanUp();
  EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(p->CellAt(0)), 0);
  EXPECT_NE(p->CellAt(0), nullptr);
}

}  // namespace
}  // namespace yelvo::test
