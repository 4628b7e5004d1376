#pragma once
// A scrolling table whose rows may differ in length and whose cells are views of registered cell
// classes, each class with its own layout and first-in-first-out pool of idle cells. Only the rows in
// the viewport and a band of kBand canvas units before and after it have a cell; scrolling returns
// cells that leave the band to their class's pool and gives rows that enter it a pooled or newly
// opened cell, so a table of any length holds about as many cells as cover the viewport and bands.
//
// The table sits on an object with a ScrollRect (horizontal when the scroll area allows horizontal
// movement, else vertical; one axis is laid out, the other coordinate of every cell is 0). Its layout
// binds the scroll area's onValueChanged to "onEventScroll". Expected use: openViewLogic once with
// the feature view, then per refresh build the rows, addItemType for every cell class they name and
// reloadData. The rows are the caller's list, held as given: changing it without reloadData leaves
// positions and the content size stale. Cell layouts and the content are pivoted and anchored at the
// top-left corner, so a cell's local position equals its anchored position. Main thread only.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/text/OrderedDict.h"
#include "engine/ui/ScrollRect.h"
#include "ui/BaseTableItem.h"
#include "ui/BaseViewLogic.h"
#include "ui/TableCellData.h"

namespace Orv {

class BaseTableView : public BaseViewLogic {
 public:
  using RowList = std::vector<std::shared_ptr<TableCellData>>;
  static constexpr float kBand = 100;

  engine::Handle<engine::Transform> m_parentItem;  // the scroll area's content: cells live under it
  engine::Handle<engine::GameObject> m_itemTemplate;  // must be set for cells to be made; never copied
  engine::Handle<engine::ScrollRect> m_scrollView;
  engine::Handle<engine::RectTransform> m_scrollRT;  // the viewport's size
  engine::OrderedDict<int, engine::Handle<BaseTableItem>> m_cellNodeMap;
  std::vector<engine::Vector2> m_cellPosArr;
  std::shared_ptr<RowList> m_cellDataList;
  std::map<TableItemClass, std::deque<engine::Handle<BaseTableItem>>> m_cellNodePool;
  std::map<TableItemClass, std::string> m_cellPrefabNames;
  TableItemClass m_itemType;
  int m_maxCellIdx = 0;
  int m_minCellIdx = 0;

  template <class T>
  void addItemType() {
    addItemType(TableItemClass::Of<T>());
  }
  void addItemType(const TableItemClass& cls);
  void openViewLogic(BaseViewLogic& parentView);
  // Null rows are ignored and leave everything as it was.
  void reloadData(std::shared_ptr<RowList> rows, bool isResetPos = true, bool isWithCurrentAnchors = false);
  void onEventScroll(engine::Vector2 ignored);
  void onEventScroll() { _updateTableView(); }
  void scrollToCellByIndex(int index, engine::Vector2 pos = {});
  engine::Vector2 getContentOffset() const;
  // The shown cells in the order the row map enumerates them (not sorted).
  std::vector<BaseTableItem*> GetAllTableItemList() const;
  // One entry per shown cell in row order; null where the cell is not a T.
  template <class T>
  std::vector<T*> getTableCellList() const {
    std::vector<T*> out;
    for (BaseTableItem* cell : CellsInRowOrder()) out.push_back(dynamic_cast<T*>(cell));
    return out;
  }
  float getScrollPosX() const;
  float getScrollPosY() const;
  void setScrollPosX(float posX);
  void setScrollPosY(float posY);

  bool IsHorizontal() const;
  // Cells made so far, shown and idle, for the table's own accounting (tests and the benchmark).
  int CreatedCellCount() const { return createdCells_; }

  YELVO_FIELDS(BaseTableView, BaseViewLogic, m_parentItem, m_itemTemplate)

 protected:
  void Awake() override;

 private:
  void _putCell(int row);
  BaseTableItem* _getCell(const TableItemClass& cls);
  BaseTableItem* _newCell(const TableItemClass& cls);
  bool _setCellData(int row);
  void _resetScrollContenSize(bool isWithCurrentAnchors);
  void _resetTableView(bool isResetPos);
  void _updateTableView();
  // One pass of the window update; true when it returned or placed a cell.
  bool _updateStep();
  std::vector<BaseTableItem*> CellsInRowOrder() const;
  BaseTableItem* ShownCell(int row) const;
  engine::RectTransform* Content() const;
  engine::Vector2 ViewportSize() const;
  engine::Vector2 ContentSize() const;
  int RowCount() const { return m_cellDataList ? static_cast<int>(m_cellDataList->size()) : 0; }

  int createdCells_ = 0;
};

}  // namespace Orv
