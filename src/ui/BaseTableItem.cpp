/*
 * Binds a cell to a row: the rectangle is resized before updateView runs, which also receives null
 * data.
 */
#include "ui/BaseTableItem.h"

#include "engine/scene/RectTransform.h"

namespace Orv {

void BaseTableItem::setData(int index, const std::shared_ptr<TableCellData>& data) {
  idx = index;
  tableData = data;
  if (engine::RectTransform* rt = rectTransform(); rt && data) rt->set_sizeDelta(data->size);
  updateView(index, data);
}

}  // namespace Orv
