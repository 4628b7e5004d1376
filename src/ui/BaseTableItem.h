#pragma once
// Base of the cells of a BaseTableView. A cell is a view opened once by its table and then moved between
// rows: setData gives it a row and sizes its rectangle to the row, updateView (the cell class's hook)
// fills its widgets. `type` is the class it was made for and picks the pool it returns to.
#include <memory>

#include "ui/BaseViewLogic.h"
#include "ui/TableCellData.h"

namespace Orv {

class BaseTableItem : public BaseViewLogic {
 public:
  std::shared_ptr<TableCellData> tableData;
  int idx = 0;

  const TableItemClass& type() const { return type_; }
  void set_type(const TableItemClass& t) { type_ = t; }

  void setData(int index, const std::shared_ptr<TableCellData>& data);
  virtual void updateView(int index, const std::shared_ptr<TableCellData>& data) {
    (void)index;
    (void)data;
  }

  YELVO_FIELDS(BaseTableItem, BaseViewLogic, idx)

 private:
  TableItemClass type_;
};

}  // namespace Orv
