/*
 * Shows a long list with few cell objects by giving a cell only to rows in view. Init measures the
 * cell template and viewport and listens to the scroll area; ShowList then gives each row a
 * position in m_CellInfos and a cell if it is visible. On scrolling, UpdateCheck moves cells
 * between rows and the idle stack poolsObj. A cell carries its row in its object name, which Func
 * reads to call the per-cell callback.
 */
#include "ui/UICircularScrollView.h"

#include <algorithm>
#include <string>

#include "core/ComponentUtil.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "ui/ScrollAnchors.h"

namespace Orv {
void UICircularScrollView::Init(CellCallback callBack) { Init(std::move(callBack), {}); }

void UICircularScrollView::Init(CellCallback callBack, ClickCallback onClickCallBack) {
  // Must come before the callbacks are stored, because it clears both of them.
  DisposeAll();
  m_FuncCallBackFunc = std::move(callBack);
  if (onClickCallBack) m_FuncOnClickCell = std::move(onClickCallBack);
  // A repeated Init only swaps the callbacks and drops the cells; measurements and listeners stay
  // from the first one. m_isInited marks this set-up, while m_IsInited marks the first ShowList.
  if (m_isInited) return;

  m_ScrollRect = GetComponent<engine::ScrollRect>();
  engine::ScrollRect* scroll = m_ScrollRect.Get();
  engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  if (!content) {
    engine::Debug::LogError("UICircularScrollView on " + gameObject().Path() + ": no scroll area with a content");
    return;
  }
  m_Content = &content->gameObject();
  engine::GameObject* cell = m_CellGameObject.Get();
  engine::RectTransform* cellRect = cell ? cell->rectTransform() : nullptr;
  if (!cellRect) {
    engine::Debug::LogError("UICircularScrollView on " + gameObject().Path() + ": no cell template");
    return;
  }
  // With the pivot at the top left, a cell's position is its top-left corner, which GridPosition
  // and IsOutRange count from.
  cellRect->set_pivot({0, 1});
  // The hook may change the cell's size, so it has to run before the size is read below.
  AlterItemSize(*cellRect);
  CheckAnchor(*cellRect, Vertical());
  cellRect->set_anchoredPosition({0, 0});
  m_CellObjectWidth = cellRect->rect().width;
  m_CellObjectHeight = cellRect->rect().height;

  rectTrans = rectTransform();
  // Reads rectTrans, and UpdateArrows needs the viewport size it stores.
  UpdateSize();
  m_ContentRectTrans = content;
  m_ContentWidth = content->rect().width;
  m_ContentHeight = content->rect().height;
  content->set_pivot({0, 1});
  CheckAnchor(*content, Vertical());

  // Removes listeners others added before, so code wanting its own must add it after Init.
  scroll->onValueChanged.RemoveAllListeners();
  scroll->onValueChanged.AddListener(engine::Bind(this, &UICircularScrollView::ScrollRectListener));
  if (m_PointingFirstArrow.Get() || m_PointingEndArrow.Get()) {
    scroll->onValueChanged.AddListener(engine::Bind(this, &UICircularScrollView::OnArrowScroll));
    UpdateArrows();
  }
  m_isInited = true;
}

void UICircularScrollView::UpdateSize() {
  if (engine::RectTransform* rt = rectTrans.Get()) viewport_ = {rt->rect().width, rt->rect().height};
}

int UICircularScrollView::PerLine() const { return m_Row > 0 ? m_Row : 1; }

engine::Vector3 UICircularScrollView::GridPosition(int i) const {
  const int line = i / PerLine();
  const int place = i % PerLine();
  const float w = m_CellObjectWidth + m_Spacing, h = m_CellObjectHeight + m_Spacing;
  if (Vertical()) return {static_cast<float>(place) * w, -static_cast<float>(line) * h, 0};
  return {static_cast<float>(line) * w, -static_cast<float>(place) * h, 0};
}

bool UICircularScrollView::IsOutRange(float p) const {
  const engine::RectTransform* content = m_ContentRectTrans.Get();
  if (!content) return true;
  if (Vertical()) {
    // q is the cell's top edge relative to the viewport's top. With cells 100 high and p = -220, a
    // content offset of 330 gives q = 110, so the cell has left at the top; below the negated
    // viewport height it is past the bottom.
    const float q = content->anchoredPosition().y + p;
    return q > m_CellObjectHeight || q < -viewport_.y;
  }
  const float q = content->anchoredPosition().x + p;
  return q < -m_CellObjectWidth || q > viewport_.x;
}

void UICircularScrollView::ShowList(int num) {
  engine::RectTransform* content = m_ContentRectTrans.Get();
  if (!m_isInited || !content) {
    engine::Debug::LogError("UICircularScrollView on " + gameObject().Path() + ": ShowList before set-up");
    return;
  }
  num = std::max(num, 0);
  if (m_Row < 1) engine::Debug::LogError("UICircularScrollView on " + gameObject().Path() + ": m_Row below 1, using 1");
  // Rounds up, so a partly filled line counts: 7 rows at 3 per line make 3 lines.
  const int lines = (num + PerLine() - 1) / PerLine();
  if (Vertical()) {
    m_ContentHeight = (m_Spacing + m_CellObjectHeight) * static_cast<float>(lines);
    m_ContentWidth = content->sizeDelta().x;
    // The content is never shorter than the viewport, but m_ContentHeight keeps the true length,
    // which UpdateArrows compares.
    content->set_sizeDelta({m_ContentWidth, std::max(m_ContentHeight, viewport_.y)});
  } else {
    m_ContentWidth = (m_Spacing + m_CellObjectWidth) * static_cast<float>(lines);
    m_ContentHeight = content->sizeDelta().y;
    content->set_sizeDelta({std::max(m_ContentWidth, viewport_.x), m_ContentHeight});
  }
  // A changed count goes back to the start, an equal one keeps the scroll position. This precedes
  // the loop below because IsOutRange reads the content's position.
  if (num != m_MaxCount) {
    engine::Vector2 p = content->anchoredPosition();
    (Vertical() ? p.y : p.x) = 0;
    content->set_anchoredPosition(p);
  }

  int keep = 0;
  if (!m_IsInited) {
    AlterInitContentPos(num);
  } else {
    // Rows in both the old and the new list keep their cells. Going from 10 rows to 6 returns the
    // cells of rows 6 to 9 to the idle stack; m_IsClearList returns them all.
    keep = m_IsClearList ? 0 : std::min(num, m_MaxCount);
    for (size_t i = static_cast<size_t>(keep); i < m_CellInfos.size(); ++i) SetPoolsObj(m_CellInfos[i].obj.Get());
  }
  std::vector<CellInfo> old = std::move(m_CellInfos);
  m_CellInfos.assign(static_cast<size_t>(num), CellInfo{});
  for (int i = 0; i < num; ++i) {
    CellInfo& info = m_CellInfos[static_cast<size_t>(i)];
    const bool kept = i < keep && m_MaxCount != -1 && static_cast<size_t>(i) < old.size();
    info.pos = kept ? old[static_cast<size_t>(i)].pos : GridPosition(i);
    const float p = Vertical() ? info.pos.y : info.pos.x;
    engine::GameObject* cell = kept ? old[static_cast<size_t>(i)].obj.Get() : nullptr;
    if (IsOutRange(p)) {
      // A kept cell may now be out of view; the new entry holds no handle to it, so it belongs to
      // the idle stack alone.
      SetPoolsObj(cell);
      continue;
    }
    if (!cell) cell = GetPoolsObj();
    if (!cell) continue;
    if (engine::RectTransform* rt = cell->rectTransform()) rt->set_anchoredPosition({info.pos.x, info.pos.y});
    // Has to precede Func, which finds the row through this name.
    cell->set_name(std::to_string(i));
    cell->SetActive(true);
    info.obj = cell;
    // Kept cells get the callback too, so calling ShowList with the same count refreshes the
    // visible rows.
    Func(cell);
  }
  m_IsInited = true;
  m_MaxCount = num;
  UpdateArrows();
}

// Expects the cell to be named already. The row passed on counts from 0, unlike the one UpdateCell
// takes.
void UICircularScrollView::Func(engine::GameObject* cell) {
  if (!cell) return;
  int index = 0;
  engine::Strings::TryParse(cell->name(), index);
  m_FuncCallBackFunc(cell, index);
}

void UICircularScrollView::UpdateList() {
  for (const CellInfo& info : m_CellInfos)
    if (engine::GameObject* cell = info.obj.Get(); cell && !IsOutRange(Vertical() ? info.pos.y : info.pos.x))
      Func(cell);
}

void UICircularScrollView::UpdateCell(int row) {
  const int i = row - 1;
  if (i < 0 || i >= static_cast<int>(m_CellInfos.size())) return;
  const CellInfo& info = m_CellInfos[static_cast<size_t>(i)];
  // A row out of view needs nothing now: the callback runs for it when it next gets a cell.
  if (engine::GameObject* cell = info.obj.Get(); cell && !IsOutRange(Vertical() ? info.pos.y : info.pos.x)) Func(cell);
}

void UICircularScrollView::ScrollRectListener(engine::Vector2) { UpdateCheck(); }

void UICircularScrollView::UpdateCheck() {
  // Runs from the first row to the last, so scrolling forward frees cells before later rows ask
  // for them, while scrolling back asks first and may create a few more.
  for (size_t i = 0; i < m_CellInfos.size(); ++i) {
    CellInfo& info = m_CellInfos[i];
    const bool out = IsOutRange(Vertical() ? info.pos.y : info.pos.x);
    engine::GameObject* cell = info.obj.Get();
    // Rows whose state hasn't changed are left alone, so scrolling runs the callback only for rows
    // that come into view.
    if (!out && !cell) {
      cell = GetPoolsObj();
      if (!cell) continue;
      cell->transform().set_localPosition(info.pos);
      cell->set_name(std::to_string(i));
      info.obj = cell;
      Func(cell);
    } else if (out && cell) {
      SetPoolsObj(cell);
      info.obj = {};
    }
  }
}

engine::GameObject* UICircularScrollView::GetPoolsObj() {
  engine::GameObject* cell = nullptr;
  // Idle handles whose object has been destroyed are dropped on the way.
  while (!cell && !poolsObj.empty()) {
    cell = poolsObj.back().Get();
    poolsObj.pop_back();
  }
  engine::GameObject* content = m_Content.Get();
  if (!cell) {
    engine::GameObject* tpl = m_CellGameObject.Get();
    if (!tpl || !content) return nullptr;
    cell = &engine::Instantiate(*tpl, &content->transform());
    // DisposeAll destroys what this list holds, so each new cell must be entered here.
    m_CellList.emplace_back(cell);
  }
  if (content) cell->transform().SetParent(&content->transform(), false);
  // Only the transform and the active state are reset; a reused cell still shows its former row
  // until the callback fills it.
  cell->transform().set_localPosition({0, 0, 0});
  cell->transform().set_localRotation(engine::Quaternion::identity());
  cell->transform().set_localScale({1, 1, 1});
  ComponentUtil::SetSelfActive(cell, true);
  return cell;
}

// Doesn't check for duplicates: the caller must drop its own handle, or one cell could serve two
// rows.
void UICircularScrollView::SetPoolsObj(engine::GameObject* cell) {
  if (!cell) return;
  poolsObj.emplace_back(cell);
  cell->SetActive(false);
}

float UICircularScrollView::AxisPosition() const {
  engine::ScrollRect* s = m_ScrollRect.Get();
  if (!s) return 0;
  return Vertical() ? s->verticalNormalizedPosition() : s->horizontalNormalizedPosition();
}

void UICircularScrollView::SetAxisPosition(float v) const {
  engine::ScrollRect* s = m_ScrollRect.Get();
  if (!s) return;
  if (Vertical()) s->set_verticalNormalizedPosition(v);
  else s->set_horizontalNormalizedPosition(v);
}

void UICircularScrollView::UpdateArrows() {
  if (!m_PointingFirstArrow.Get() && !m_PointingEndArrow.Get()) return;
  const float t = AxisPosition();
  const float d = Vertical() ? m_ContentHeight - viewport_.y : m_ContentWidth - viewport_.x;
  // The difference is negative for a list shorter than the viewport (330 - 500 = -170), and less
  // than 10 units of overflow counts as nothing to scroll.
  if (d < 10) {
    ComponentUtil::SetSelfActive(m_PointingFirstArrow, false);
    ComponentUtil::SetSelfActive(m_PointingEndArrow, false);
  } else if (t >= 0.9f) {
    ComponentUtil::SetSelfActive(m_PointingFirstArrow, false);
    ComponentUtil::SetSelfActive(m_PointingEndArrow, true);
  } else {
    ComponentUtil::SetSelfActive(m_PointingFirstArrow, true);
    ComponentUtil::SetSelfActive(m_PointingEndArrow, t > 0.1f);
  }
}

void UICircularScrollView::DisposeAll() {
  m_FuncCallBackFunc = {};
  m_FuncOnClickCell = {};
  // Every cell ever made is in the created list, idle or shown.
  for (const auto& h : m_CellList)
    if (engine::GameObject* cell = h.Get()) engine::Destroy(cell);
  m_CellList.clear();
  // The destroys land at the end of the frame: forget the cells now so that none is handed out again.
  poolsObj.clear();
  // Positions and row count stay; the next ShowList gives visible rows fresh cells.
  for (CellInfo& info : m_CellInfos) info.obj = {};
}

void UICircularScrollView::OnDestroy() { DisposeAll(); }

}  // namespace Orv
