#include <gtest/gtest.h>

#include "core/Display.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/ListsTest.h"

namespace yelvo::test {
namespace {
using Orv::BaseTableItem;
using RowIds = std::vector<int>;

class TableViewTest : public ListsTest {};

engine::Vector2 AnchoredOf(Orv::BaseTableView& table, int row) {
  const auto* h = table.m_cellNodeMap.get(row);
  return h && h->Get() ? h->Get()->rectTransform()->anchoredPosition() : engine::Vector2{-1, -1};
}

TEST_F(TableViewTest, OpensCellsForTheViewportAndFollowsTheScrollRowByRow) {
  Orv::BaseTableView& table = MakeTable(500);
  table.addItemType<TestRowCell>();
  table.reloadData(Rows(20, 130));
  // Offsets 0, 130, 260 and 390 are not past the 500-unit viewport; 520 is.
  EXPECT_EQ(ShownRows(table), (RowIds{0, 1, 2, 3}));
  EXPECT_EQ(table.m_parentItem->rectTransform()->sizeDelta().y, 2600);
  EXPECT_EQ(AnchoredOf(table, 2), (engine::Vector2{0, -260}));
  EXPECT_EQ(table.m_cellNodeMap.get(2)->Get()->rectTransform()->sizeDelta(), (engine::Vector2{600, 130}));
  Step(1);

  // Down by 60: the band below reaches -660, so rows 4 and 5 join; row 0 ends at -130, inside the
  // band above (40), and keeps its cell.
  table.setScrollPosY(-60);
  EXPECT_FLOAT_EQ(table.getScrollPosY(), -60);
  Step(1);
  EXPECT_EQ(ShownRows(table), (RowIds{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Trace(), (std::vector<std::string>{"row:0", "row:1", "row:2", "row:3", "row:4", "row:5"}));

  // A long jump is followed within one update; idle cells are reused, so no more cells are made
  // than the window ever held at once.
  table.setScrollPosY(-1500);
  Step(1);
  EXPECT_EQ(ShownRows(table), (RowIds{10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(AnchoredOf(table, 16), (engine::Vector2{0, -2080}));
  EXPECT_EQ(table.CreatedCellCount(), 7);
  for (BaseTableItem* cell : table.GetAllTableItemList()) EXPECT_EQ(cell->idx, cell->tableData->idx);

  table.setScrollPosY(0);
  Step(1);
  EXPECT_EQ(ShownRows(table), (RowIds{0, 1, 2, 3, 4}));
  EXPECT_EQ(table.CreatedCellCount(), 7);
}

TEST_F(TableViewTest, ARowTouchingTheBandKeepsItsCell) {
  // 2560 units of rows in a 512-unit viewport: every scroll position below is exact.
  Orv::BaseTableView& table = MakeTable(512);
  table.addItemType<TestRowCell>();
  table.reloadData(Rows(20, 128));
  Step(1);
  // pos: the rows shown once the window settles. Row 0 ends at -128 and row 6 begins at -768.
  const struct {
    float pos;
    RowIds rows;
  } cases[] = {
      {-228, {0, 1, 2, 3, 4, 5, 6}},  // row 0's bottom edge lies on the band above (-128)
      {-229, {1, 2, 3, 4, 5, 6}},     // and one unit past it
      {-156, {0, 1, 2, 3, 4, 5, 6}},  // row 6's top edge lies on the band below (-768)
      {-155, {0, 1, 2, 3, 4, 5}},     // and one unit past it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pos);
    table.setScrollPosY(c.pos);
    Step(1);
    EXPECT_EQ(ShownRows(table), c.rows);
  }
}

TEST_F(TableViewTest, ReloadingWithFewerRowsReturnsEveryCellFirst) {
  Orv::BaseTableView& table = MakeTable(500);
  table.addItemType<TestRowCell>();
  table.reloadData(Rows(30, 130));
  Step(1);
  table.setScrollPosY(-1500);
  Step(1);
  const int made = table.CreatedCellCount();

  table.reloadData(Rows(2, 130));
  EXPECT_EQ(ShownRows(table), (RowIds{0, 1}));
  EXPECT_EQ(table.getContentOffset(), (engine::Vector2{0, 0})) << "back at the start";
  EXPECT_EQ(table.m_parentItem->rectTransform()->sizeDelta().y, 260);
  int active = 0;
  for (const auto& child : table.m_parentItem->gameObject().children()) {
    auto* cell = child->GetComponent<BaseTableItem>();
    if (cell && child->activeSelf()) {
      ++active;
      EXPECT_LT(cell->idx, 2) << "a shown cell still shows a removed row";
    }
  }
  EXPECT_EQ(active, 2);
  EXPECT_EQ(table.CreatedCellCount(), made);
}

TEST_F(TableViewTest, EachCellClassKeepsItsOwnPool) {
  Orv::BaseTableView& table = MakeTable(500);
  table.addItemType<TestRowCell>();
  table.addItemType<TestWideCell>();
  auto rows = Rows(40, 130);
  for (int i = 0; i < 40; i += 2) {
    (*rows)[i]->type = Orv::TableItemClass::Of<TestWideCell>();
    (*rows)[i]->size = {600, 200};
  }
  table.reloadData(rows);
  Step(1);
  for (float pos : {-700.0f, -2000.0f, -4000.0f, -900.0f, 0.0f}) {
    table.setScrollPosY(pos);
    Step(1);
    for (BaseTableItem* cell : table.GetAllTableItemList()) {
      const bool wide = dynamic_cast<TestWideCell*>(cell) != nullptr;
      EXPECT_EQ(wide, cell->idx % 2 == 0) << "row " << cell->idx << " at " << pos;
      EXPECT_EQ(cell->type(), (*rows)[cell->idx]->type);
    }
  }
  // Row offsets alternate 200 and 130: a window of 500 plus two bands holds at most 6 cells of each.
  EXPECT_LE(table.CreatedCellCount(), 12);

  const std::vector<TestWideCell*> wide = table.getTableCellList<TestWideCell>();
  ASSERT_EQ(wide.size(), table.m_cellNodeMap.size());
  const RowIds shown = ShownRows(table);
  for (size_t i = 0; i < wide.size(); ++i) {
    EXPECT_EQ(wide[i] != nullptr, shown[i] % 2 == 0);
    if (wide[i]) {
      EXPECT_EQ(wide[i]->idx, shown[i]) << "entries follow the row order";
    }
  }
}

TEST_F(TableViewTest, ScrollsARowToTheMiddleOnlyWhenTheContentIsLongerThanTheView) {
  Orv::BaseTableView& table = MakeTable(500);
  table.addItemType<TestRowCell>();
  table.reloadData(Rows(20, 100));
  Step(1);
  // Row 10's top edge (offset 1000) comes to the middle: 1000 - 250.
  table.scrollToCellByIndex(10, {});
  EXPECT_NEAR(table.getScrollPosY(), -750, 0.01f);
  Step(1);
  EXPECT_EQ(ShownRows(table), (RowIds{6, 7, 8, 9, 10, 11, 12, 13}));
  // Row 19 asks for 1650, past the end; the clamped scroll area settles at its end.
  table.scrollToCellByIndex(19, {});
  Step(1);
  EXPECT_NEAR(table.getScrollPosY(), -1500, 0.01f);

  table.reloadData(Rows(3, 100));
  const engine::Vector2 before = table.getContentOffset();
  table.scrollToCellByIndex(2, {});
  EXPECT_EQ(table.getContentOffset(), before);
}

TEST_F(TableViewTest, AHorizontalTableLaysOutColumns) {
  Orv::BaseTableView& table = MakeTable(300, true);
  table.addItemType<TestRowCell>();
  table.reloadData(Rows(12, 150, true));
  // A 600-wide viewport: offsets 0 to 600 get cells, 750 does not.
  EXPECT_EQ(ShownRows(table), (RowIds{0, 1, 2, 3, 4}));
  EXPECT_EQ(AnchoredOf(table, 3), (engine::Vector2{450, 0}));
  EXPECT_EQ(table.m_parentItem->rectTransform()->sizeDelta().x, 1800);
  Step(1);
  table.setScrollPosX(-100);
  EXPECT_NEAR(table.getScrollPosX(), -100, 0.01f);
  Step(1);
  EXPECT_EQ(ShownRows(table), (RowIds{0, 1, 2, 3, 4, 5}));
  table.setScrollPosX(-1200);
  Step(1);
  EXPECT_EQ(ShownRows(table), (RowIds{7, 8, 9, 10, 11}));
}

TEST_F(TableViewTest, EmptyOrNullRowsAndMissingSetUpShowNothing) {
  Orv::BaseTableView& table = MakeTable(500);
  table.addItemType<TestRowCell>();
  table.reloadData(Rows(5, 130));
  table.reloadData(nullptr);
  EXPECT_EQ(ShownRows(table), (RowIds{0, 1, 2, 3})) << "a null list changes nothing";

  table.reloadData(Rows(0, 130));
  EXPECT_TRUE(ShownRows(table).empty());
  EXPECT_EQ(table.m_parentItem->rectTransform()->sizeDelta().y, 0);
  Step(1);
  table.setScrollPosY(-300);
  Step(2);
  EXPECT_TRUE(ShownRows(table).empty());

  // Without the template reference no row gets a cell, and scrolling stops at once.
  Orv::BaseTableView& bare = MakeTable(500);
  bare.m_itemTemplate = {};
  bare.addItemType<TestRowCell>();
  bare.reloadData(Rows(5, 130));
  Step(1);
  bare.setScrollPosY(-200);
  Step(1);
  EXPECT_TRUE(ShownRows(bare).empty());
  EXPECT_EQ(bare.CreatedCellCount(), 0);
}

TEST_F(TableViewTest, CellClassesThatCannotBeShownAreRefusedWithAnError) {
  Orv::BaseTableView& table = MakeTable(500);
  Orv::Display::isDebug = true;  // the framework log speaks only in debug
  ExpectErrors errors;
  table.addItemType<TestNoPathCell>();
  EXPECT_EQ(engine::Debug::LastError(), "not found prefab path");
  EXPECT_EQ(table.m_cellNodePool.count(Orv::TableItemClass::Of<TestNoPathCell>()), 0u);
  table.reloadData(Rows<TestNoPathCell>(3, 130));
  EXPECT_TRUE(ShownRows(table).empty());

  table.addItemType<TestNotACell>();
  table.reloadData(Rows<TestNotACell>(3, 130));
  EXPECT_TRUE(ShownRows(table).empty());
  Step(1);
  EXPECT_TRUE(table.subViewLogicList.empty()) << "the refused view is closed again";
  EXPECT_GE(errors.Count(), 3);
  Orv::Display::isDebug = false;
}

TEST_F(TableViewTest, AMouseDragScrollsTheTable) {
  canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  Orv::BaseTableView& table = MakeTable(500);
  table.addItemType<TestRowCell>();
  table.reloadData(Rows(20, 130));
  Step(2);
  // The table sits in the middle of the 640 x 1136 screen; drag up by 300 pixels in small moves.
  engine::Input::QueueMouseButton(0, true, {320, 568});
  Step(1);
  for (int y = 588; y <= 868; y += 20) {
    engine::Input::QueueMouseMove({320, static_cast<float>(y)});
    Step(1, 1.0f / 60);
  }
  engine::Input::QueueMouseButton(0, false, {320, 868});
  Step(1);
  EXPECT_LT(table.getScrollPosY(), -250);
  EXPECT_GT(table.getScrollPosY(), -310);
  const RowIds shown = ShownRows(table);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 1);
  EXPECT_EQ(shown.back(), 6);
}

}  // namespace
}  // namespace yelvo::test
