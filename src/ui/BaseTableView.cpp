/*
 * Turns a list of rows into running offsets along one axis and keeps cells for the window of rows
 * from m_minCellIdx to m_maxCellIdx. reloadData pools the shown cells, rebuilds the offsets and
 * the content size, then fills the viewport. Scroll events afterwards move the window's two ends
 * through _updateStep, which measures the end cells themselves. Rows gain cells in _setCellData
 * and lose them in _putCell, and both keep m_cellNodeMap in step. Scroll positions are 0 at the
 * start and fall below zero as the table scrolls on.
 */
#include "ui/BaseTableView.h"

#include <algorithm>

#include "core/LogHelper.h"
#include "engine/base/Log.h"
#include "ui/ViewManager.h"

namespace Orv {

void BaseTableView::Awake() {
  m_scrollView = GetComponent<engine::ScrollRect>();
  m_scrollRT = rectTransform();
}

bool BaseTableView::IsHorizontal() const {
  engine::ScrollRect* s = m_scrollView.Get();
  return s && s->horizontal;
}

engine::RectTransform* BaseTableView::Content() const {
  engine::ScrollRect* s = m_scrollView.Get();
  return s ? s->content.Get() : nullptr;
}

engine::Vector2 BaseTableView::ViewportSize() const {
  engine::RectTransform* rt = m_scrollRT.Get();
  if (!rt) return {};
  engine::Rect r = rt->rect();
  return {r.width, r.height};
}

engine::Vector2 BaseTableView::ContentSize() const {
  engine::RectTransform* c = Content();
  if (!c) return {};
  engine::Rect r = c->rect();
  return {r.width, r.height};
}

// ---------------------------------------------------------------- set-up

void BaseTableView::addItemType(const TableItemClass& cls) {
  m_itemType = cls;
  // A class without a prefab path gets no pool entry here, so a row that needs it is later refused
  // by _getCell.
  const PrefabPath* path = cls.GetPrefabPath();
  if (!path) {
    LogHelper::LogError("not found prefab path");
    return;
  }
  m_cellPrefabNames[cls] = path->filePath;
  m_cellNodePool[cls] = {};
}

void BaseTableView::openViewLogic(BaseViewLogic& parentView) { OpenView(gameObject().parent(), &parentView); }

void BaseTableView::reloadData(std::shared_ptr<RowList> rows, bool isResetPos, bool isWithCurrentAnchors) {
  if (!rows) return;
  m_cellDataList = std::move(rows);
  // The old cells go back to their pools first, so that _resetTableView can reuse them for the new
  // rows.
  for (int row : m_cellNodeMap.Keys()) _putCell(row);
  _resetScrollContenSize(isWithCurrentAnchors);
  _resetTableView(isResetPos);
}

// Without a content rectangle the offsets stay empty, and _resetTableView then places no rows.
void BaseTableView::_resetScrollContenSize(bool isWithCurrentAnchors) {
  m_cellPosArr.clear();
  engine::RectTransform* content = Content();
  if (!content) return;
  engine::Vector2 size = ContentSize();
  const bool horizontal = IsHorizontal();
  float length = 0;
  m_cellPosArr.reserve(m_cellDataList->size());
  for (const auto& row : *m_cellDataList) {
    // A null row still gets an offset, with zero length, so that m_cellPosArr keeps the same
    // indices as the row list.
    engine::Vector2 rowSize = row ? row->size : engine::Vector2{};
    if (horizontal) {
      m_cellPosArr.push_back({length, 0});
      length += rowSize.x;
    } else {
      // Vertical offsets are negative because y falls from the top of the content: heights 100, 50
      // and 80 give y 0, -100 and -150, and a content length of 230.
      m_cellPosArr.push_back({0, -length});
      length += rowSize.y;
    }
  }
  (horizontal ? size.x : size.y) = length;
  if (isWithCurrentAnchors) {
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
  } else {
    content->set_sizeDelta(size);
  }
}

void BaseTableView::_resetTableView(bool isResetPos) {
  const bool horizontal = IsHorizontal();
  if (isResetPos) {
    if (horizontal) {
      setScrollPosX(0);
    } else {
      setScrollPosY(0);
    }
  }
  // Not reset: start the window where the content now stands, so that the first scroll event has a
  // window to grow from instead of rows far from the viewport.
  float start = 0;
  // Content shorter than the viewport gives a scroll position of zero or more, hence the clamp to
  // 0.
  if (!isResetPos) start = std::max(0.0f, -(horizontal ? getScrollPosX() : getScrollPosY()));
  const engine::Vector2 viewport = ViewportSize();
  const float viewLength = horizontal ? viewport.x : viewport.y;
  bool placed = false;
  const int rows = RowCount();
  // Places the rows that touch the viewport, without the bands. With rows 100 long, a viewport of
  // 300 and start 250, rows 0 and 1 end before 250 and are skipped, rows 2 to 5 are placed, and
  // row 6 at 600 lies past 550 and ends the loop. Breaking there is right because offsets do not
  // decrease as long as row lengths are not negative.
  for (int r = 0; r < rows && r < static_cast<int>(m_cellPosArr.size()); ++r) {
    const float offset = horizontal ? m_cellPosArr[r].x : -m_cellPosArr[r].y;
    if (offset > start + viewLength) break;
    const auto& row = (*m_cellDataList)[r];
    const float length = row ? (horizontal ? row->size.x : row->size.y) : 0.0f;
    if (offset + length < start) continue;
    if (!_setCellData(r)) continue;
    if (!placed) m_minCellIdx = r;
    placed = true;
    m_maxCellIdx = r;
  }
}

// ---------------------------------------------------------------- cells

BaseTableItem* BaseTableView::ShownCell(int row) const {
  const engine::Handle<BaseTableItem>* h = m_cellNodeMap.get(row);
  return h ? h->Get() : nullptr;
}

// Gives a row a cell and returns false when it cannot: row out of range, null data, or no cell to
// be had for the row's class. Those checks come before any change to the row map, so a failed call
// leaves a cell already shown for the row in place.
bool BaseTableView::_setCellData(int row) {
  if (!m_cellDataList || row < 0 || row >= RowCount()) return false;
  const std::shared_ptr<TableCellData>& data = (*m_cellDataList)[row];
  if (!data) {
    engine::Debug::LogError("BaseTableView: row " + std::to_string(row) + " has no data");
    return false;
  }
  BaseTableItem* cell = _getCell(data->type);
  if (!cell) return false;
  // The map holds one cell per row. An old cell is returned to its pool only after the new one was
  // taken, so the two are different objects.
  if (m_cellNodeMap.contains(row)) _putCell(row);
  m_cellNodeMap.insert_or_assign(row, engine::Handle<BaseTableItem>(cell));
  engine::Transform* parent = m_parentItem.Get();
  if (parent && cell->transform().parent() != Content()) cell->gameObject().SetParent(&parent->gameObject(), false);
  engine::Vector2 p = row < static_cast<int>(m_cellPosArr.size()) ? m_cellPosArr[row] : engine::Vector2{};
  cell->transform().set_localPosition({p.x, p.y, cell->transform().localPosition().z});
  cell->gameObject().SetActive(true);
  cell->setData(row, data);
  return true;
}

BaseTableItem* BaseTableView::_getCell(const TableItemClass& cls) {
  auto it = m_cellNodePool.find(cls);
  if (it == m_cellNodePool.end()) {
    engine::Debug::LogError(std::string("BaseTableView: cell class ") + cls.name() + " was not registered with addItemType");
    return nullptr;
  }
  auto& queue = it->second;
  // The pool holds handles, not ownership: entries whose cell has been destroyed resolve to null
  // and are dropped here until a live one turns up.
  while (!queue.empty()) {
    engine::Handle<BaseTableItem> h = queue.front();
    queue.pop_front();
    if (BaseTableItem* cell = h.Get()) return cell;
  }
  return _newCell(cls);
}

BaseTableItem* BaseTableView::_newCell(const TableItemClass& cls) {
  if (!m_itemTemplate.Get()) return nullptr;
  engine::Transform* parentTransform = m_parentItem.Get();
  engine::GameObject* parent = parentTransform ? &parentTransform->gameObject() : nullptr;
  auto name = m_cellPrefabNames.find(cls);
  if (name == m_cellPrefabNames.end()) return nullptr;
  engine::GameObject* go = ViewManager::Instance().ShowItem(name->second, nullptr, parent, this, false, {});
  if (!go) return nullptr;
  auto* cell = go->GetComponent<BaseTableItem>();
  if (!cell) {
    engine::Debug::LogError("BaseTableView: the layout " + name->second + " carries no BaseTableItem");
    if (auto* view = go->GetComponent<BaseViewLogic>()) view->CloseView(false);
    return nullptr;
  }
  cell->OpenView(parent, this);
  // _putCell picks the pool by this type, so it must be set before the cell can be returned.
  cell->set_type(cls);
  ++createdCells_;
  return cell;
}

// Hides the row's cell and queues it for reuse instead of destroying it. A row without a cell is
// ignored; if the cell was destroyed meanwhile, only its map entry goes.
void BaseTableView::_putCell(int row) {
  const engine::Handle<BaseTableItem>* h = m_cellNodeMap.get(row);
  if (!h) return;
  // Copied because h points into the map entry that the next line erases.
  engine::Handle<BaseTableItem> cellHandle = *h;
  m_cellNodeMap.erase(row);
  BaseTableItem* cell = cellHandle.Get();
  if (!cell) return;
  cell->gameObject().SetActive(false);
  m_cellNodePool[cell->type()].push_back(cellHandle);
}

// ---------------------------------------------------------------- the window

void BaseTableView::onEventScroll(engine::Vector2) { _updateTableView(); }

void BaseTableView::_updateTableView() {
  // Each pass moves either end by at most one row, so a long jump takes many passes. The loop ends
  // when a pass neither returns nor places a cell.
  while (_updateStep()) {
  }
}

// The return tests run before the placing tests, so a cell freed at one end can serve the other
// end in the same pass. On a jump past the whole window, one end drops a row while the other adds
// one, and the window walks to its new place. With adjoining rows a newly placed cell borders the
// old end cell and so does not meet the return test at once, which keeps the loop from swinging
// back and forth.
bool BaseTableView::_updateStep() {
  BaseTableItem* first = ShownCell(m_minCellIdx);
  BaseTableItem* last = ShownCell(m_maxCellIdx);
  if (!first || !last) return false;
  engine::RectTransform* frt = first->rectTransform();
  engine::RectTransform* lrt = last->rectTransform();
  if (!frt || !lrt) return false;
  const engine::Vector2 fp = frt->anchoredPosition(), lp = lrt->anchoredPosition();
  const engine::Rect fr = frt->rect(), lr = lrt->rect();
  const engine::Vector2 view = ViewportSize();
  const int rows = RowCount();
  bool changed = false;
  if (!IsHorizontal()) {
    const float pos = getScrollPosY();
    // With the scroll position at -350 and a viewport of 300, the band runs from -250 down to
    // -750. For rows 100 tall, row 1 (bottom at -200) is returned and row 2 (bottom at -300)
    // stays; at the other end row 7 (top at -700) stays and row 8 (top at -800) is returned.
    const float bandTop = pos + kBand, bandBottom = pos - view.y - kBand;
    if (fp.y - fr.height > bandTop) {
      _putCell(m_minCellIdx);
      ++m_minCellIdx;
      changed = true;
    }
    if (lp.y < bandBottom) {
      _putCell(m_maxCellIdx);
      --m_maxCellIdx;
      changed = true;
    }
    if (fp.y < bandTop) {
      if (--m_minCellIdx < 0) {
        // At the first row the index is put back and changed stays false; reporting a change here
        // would keep _updateTableView looping.
        m_minCellIdx = 0;
      } else if (_setCellData(m_minCellIdx)) {
        changed = true;
      }
    }
    if (lp.y - lr.height > bandBottom) {
      if (++m_maxCellIdx >= rows) {
        m_maxCellIdx = rows - 1;
      } else if (_setCellData(m_maxCellIdx)) {
        changed = true;
      }
    }
  } else {
    const float pos = getScrollPosX();
    // The scroll position is negated because cell x grows to the right while the position falls:
    // at -350 with a viewport of 300 the band runs from 250 to 750.
    const float bandLeft = -pos - kBand, bandRight = -pos + view.x + kBand;
    if (fp.x + fr.width < bandLeft) {
      _putCell(m_minCellIdx);
      ++m_minCellIdx;
      changed = true;
    }
    if (lp.x > bandRight) {
      _putCell(m_maxCellIdx);
      --m_maxCellIdx;
      changed = true;
    }
    if (fp.x > bandLeft) {
      if (--m_minCellIdx < 0) {
        m_minCellIdx = 0;
      } else if (_setCellData(m_minCellIdx)) {
        changed = true;
      }
    }
    if (lp.x + lr.width < bandRight) {
      if (++m_maxCellIdx >= rows) {
        m_maxCellIdx = rows - 1;
      } else if (_setCellData(m_maxCellIdx)) {
        changed = true;
      }
    }
  }
  return changed;
}

// ---------------------------------------------------------------- scrolling

float BaseTableView::getScrollPosX() const {
  engine::ScrollRect* s = m_scrollView.Get();
  if (!s) return 0;
  return -(ContentSize().x - ViewportSize().x) * s->horizontalNormalizedPosition();
}

float BaseTableView::getScrollPosY() const {
  engine::ScrollRect* s = m_scrollView.Get();
  if (!s) return 0;
  // The vertical normalized position is 1 at the top, hence the inversion. With content 1000 and
  // viewport 300, 700 units are hidden: 1 gives 0, 0.5 gives -350 and 0 gives -700.
  return -(ContentSize().y - ViewportSize().y) * (1 - s->verticalNormalizedPosition());
}

void BaseTableView::setScrollPosX(float posX) {
  engine::ScrollRect* s = m_scrollView.Get();
  const float hidden = ContentSize().x - ViewportSize().x;
  // Content exactly as long as the viewport cannot scroll; the division would give NaN.
  if (!s || hidden == 0) return;
  s->set_horizontalNormalizedPosition(-posX / hidden);
}

void BaseTableView::setScrollPosY(float posY) {
  engine::ScrollRect* s = m_scrollView.Get();
  const float hidden = ContentSize().y - ViewportSize().y;
  if (!s || hidden == 0) return;
  // The inverse of getScrollPosY: with 700 units hidden, -350 gives (700 - 350) / 700 = 0.5.
  s->set_verticalNormalizedPosition((hidden + posY) / hidden);
}

void BaseTableView::scrollToCellByIndex(int index, engine::Vector2 pos) {
  engine::ScrollRect* s = m_scrollView.Get();
  if (!s || index < 0 || index >= static_cast<int>(m_cellPosArr.size()) || index >= RowCount()) {
    engine::Debug::LogError("BaseTableView.scrollToCellByIndex: no row " + std::to_string(index));
    return;
  }
  const engine::Vector2 cell = m_cellPosArr[index];
  const auto& row = (*m_cellDataList)[index];
  const engine::Vector2 size = row ? row->size : engine::Vector2{};
  const engine::Vector2 content = ContentSize(), view = ViewportSize();
  if (s->vertical) {
    // Content no longer than the viewport has nothing to scroll, and equal lengths would make the
    // divisor below zero-valued.
    if (!(content.y > view.y)) return;
    // Aims the row's top edge at the middle of the viewport, moved by pos.y. A row at -400 in
    // content of 1000 with a viewport of 300 gives y = 250, so the normalized position is 1 - 250
    // / 700, about 0.64.
    float y = -cell.y - view.y / 2 - pos.y;
    if (y < 0) {
      y = 0;
    } else if (content.y - y < view.y / 2) {
      y = content.y - view.y / 2;
    }
    s->set_verticalNormalizedPosition(1 - y / (content.y - view.y));
  } else if (s->horizontal) {
    if (!(content.x > view.x)) return;
    float x = cell.x + size.x - view.x / 2 - pos.x;
    if (x < 0) {
      x = 0;
    } else if (content.x - x < view.x / 2) {
      x = content.x - view.x / 2;
    }
    s->set_horizontalNormalizedPosition(x / (content.x - view.x));
  }
}

engine::Vector2 BaseTableView::getContentOffset() const {
  engine::RectTransform* c = Content();
  return c ? c->anchoredPosition() : engine::Vector2{};
}

// ---------------------------------------------------------------- cell lists

std::vector<BaseTableItem*> BaseTableView::GetAllTableItemList() const {
  std::vector<BaseTableItem*> out;
  for (const auto& [row, h] : m_cellNodeMap)
    if (BaseTableItem* cell = h.Get()) out.push_back(cell);
  return out;
}

std::vector<BaseTableItem*> BaseTableView::CellsInRowOrder() const {
  std::vector<std::pair<int, BaseTableItem*>> pairs;
  // Destroyed cells stay in as null, unlike in GetAllTableItemList, so the result keeps one entry
  // per mapped row.
  for (const auto& [row, h] : m_cellNodeMap) pairs.emplace_back(row, h.Get());
  std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<BaseTableItem*> out;
  out.reserve(pairs.size());
  for (const auto& p : pairs) out.push_back(p.second);
  return out;
}

}  // namespace Orv
