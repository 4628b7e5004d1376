#pragma once
// Fixture for the table view and the lists: the view framework's fixture plus a bundle of cell and
// table layouts, test cells that record what they were given, and helpers to build scroll areas.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/BaseTableItem.h"
#include "ui/BaseTableView.h"
#include "ui/IExtendTableItem.h"
#include "ui/IListItem.h"
#include "ui/UiTest.h"

namespace yelvo::test {

// Cells of the test tables; updateView records "<class>:<row>".
class TestRowCell : public Orv::BaseTableItem {
 public:
  YELVO_PREFAB_PATH("Prefab/Test/TestRowCell")
  int enters = 0;
  void OnEnter() override { ++enters; }
  void updateView(int index, const std::shared_ptr<Orv::TableCellData>& data) override;
  YELVO_NO_FIELDS(TestRowCell, Orv::BaseTableItem)
};
class TestWideCell : public TestRowCell {
 public:
  YELVO_PREFAB_PATH("Prefab/Test/TestWideCell")
  YELVO_NO_FIELDS(TestWideCell, TestRowCell)
};
// Names no layout of its own.
class TestNoPathCell : public Orv::BaseTableItem {
  YELVO_NO_FIELDS(TestNoPathCell, Orv::BaseTableItem)
};
// Its layout's root is a plain view, not a cell.
class TestNotACell : public Orv::BaseTableItem {
 public:
  YELVO_PREFAB_PATH("Prefab/Test/TestPlainView")
  YELVO_NO_FIELDS(TestNotACell, Orv::BaseTableItem)
};

using ListOwner = engine::Handle<Orv::BaseViewLogic>;

// An item of the lists: Init records "<row>"; OnDestroy records "destroyed <row>".
class TestListItem : public engine::Component, public Orv::IListItem<int, ListOwner> {
 public:
  void Init() override;
  int inits = 0;

 protected:
  void OnDestroy() override;
};
class TestExtendItem : public engine::Component, public Orv::IExtendTableItem<int, ListOwner> {
 public:
  void Init() override { ++inits; }
  int inits = 0;
};

class ListsTest : public UiTest {
 protected:
  void SetUp() override;

  // A vertical table 600 x `viewHeight` in the middle of a plain view, opened as its sub-view.
  Orv::BaseTableView& MakeTable(float viewHeight = 500, bool horizontal = false);
  // Rows of one class and length (height in a vertical table, width in a horizontal one).
  template <class Cell = TestRowCell>
  static std::shared_ptr<Orv::BaseTableView::RowList> Rows(int count, float length, bool horizontal = false) {
    auto rows = std::make_shared<Orv::BaseTableView::RowList>();
    for (int i = 0; i < count; ++i) {
      auto row = std::make_shared<Orv::TableCellData>();
      row->idx = i;
      row->type = Orv::TableItemClass::Of<Cell>();
      row->size = horizontal ? engine::Vector2{length, 300} : engine::Vector2{600, length};
      rows->push_back(row);
    }
    return rows;
  }
  // The rows that have a cell, in row order.
  static std::vector<int> ShownRows(const Orv::BaseTableView& table);

  // An inactive scroll area `size` big in the middle of the canvas, with a top-left content and an
  // inactive item template "Item" of `itemSize`; the caller adds the list, sets its template and
  // activates the area (the list sets itself up when it wakes).
  engine::GameObject& MakeScrollArea(engine::Vector2 size, engine::Vector2 itemSize, bool withLayoutGroup);

  engine::Handle<Orv::BaseViewLogic> owner;
};

}  // namespace yelvo::test
