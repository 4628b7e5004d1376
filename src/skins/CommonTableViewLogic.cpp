/*
 * Lays the skins out as a row or column of cards and, once the player scrolls, recycles the cards
 * that leave the view. InitData finds the components, measures the content and creates a card for
 * each skin; scroll events then trim m_cells to the visible window, and CreateCell takes released
 * cards back from m_reUseCellList. A tap reaches OnCellClick, which marks the selection and
 * announces the skin. Indices here are 0-based, while cards are numbered from 1.
 */
#include "skins/CommonTableViewLogic.h"

#include <algorithm>
#include <cmath>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "town/ITownCosplayItem.h"

// The order matters: the sizes are read through the components found first, and the layout needs
// the sizes.
void CommonTableViewLogic::InitData(std::vector<const ITownCosplayItem*> skins, ResLoader* loader) {
  m_dataList = std::move(skins);
  resLoader = loader;
  InitComponents();
  InitSizes();
  InitLayout();
}

void CommonTableViewLogic::InitComponents() {
  m_scrollRect = gameObject().GetComponent<engine::ScrollRect>();
  m_rectTransform = gameObject().GetComponent<engine::RectTransform>();
  m_contentRectTransform = m_scrollRect ? m_scrollRect->content.Get() : nullptr;
  // listening_ keeps a repeated InitData from adding a second listener, which would handle each
  // scroll change twice.
  if (m_scrollRect && !listening_) {
    listening_ = true;
    const engine::Handle<CommonTableViewLogic> self(this);
    m_scrollRect->onValueChanged.AddListener([self](engine::Vector2 p) {
      if (CommonTableViewLogic* table = self.Get()) table->OnScrollValueChanged(p);
    });
  }
}

void CommonTableViewLogic::InitSizes() {
  m_cells.clear();
  m_reUseCellList.clear();
  m_lastScrollFactor = {1, 1};
  m_contentOffset = {0, 0};
  m_totalCellCount = static_cast<int>(m_dataList.size());
  m_cellInterval = cellInterval;
  m_currentDir = m_scrollRect && m_scrollRect->vertical ? ViewDirection::Vertical : ViewDirection::Horizontal;
  const bool vertical = m_currentDir == ViewDirection::Vertical;
  const engine::Rect own = m_rectTransform ? m_rectTransform->rect() : engine::Rect{};
  m_visibleViewSize = vertical ? own.height : own.width;
  const engine::RectTransform* cell = m_cell.Get() ? m_cell->GetComponent<engine::RectTransform>() : nullptr;
  const engine::Vector2 cellSize = cell ? cell->sizeDelta() : engine::Vector2{0, 0};
  m_cellSize = vertical ? cellSize.y : cellSize.x;
  const float g = m_cellInterval, s = m_cellSize, n = static_cast<float>(m_totalCellCount);
  // With cards of 100, a gap of 10 and 3 skins, a column measures 10 + 110 * 3 = 340, including a
  // gap at both ends; a row measures 10 * 2 + 300 + 2 * 1 = 322, its ends padded by
  // cellIntervalHead (1) instead.
  if (m_totalCellCount == 0)
    m_totalViewSize = 0;
  else if (vertical)
    m_totalViewSize = g + (g + s) * n;
  else
    m_totalViewSize = g * (n - 1) + s * n + 2 * cellIntervalHead;
  m_totalScrollDistance = m_totalViewSize - m_visibleViewSize;
}

void CommonTableViewLogic::InitLayout() {
  if (engine::RectTransform* content = m_contentRectTransform) {
    const engine::Vector2 size = content->sizeDelta();
    if (m_currentDir == ViewDirection::Vertical) {
      content->set_anchorMin({0.5f, 1});
      content->set_anchorMax({0.5f, 1});
      content->set_pivot({0.5f, 1});
      content->set_sizeDelta({size.x, m_totalViewSize});
    } else {
      // The row starts at the view's left edge, also when it is shorter than the view.
      content->set_anchorMin({0, 0.5f});
      content->set_anchorMax({0, 0.5f});
      content->set_pivot({0, 0.5f});
      content->set_sizeDelta({m_totalViewSize, size.y});
    }
    content->set_anchoredPosition({0, 0});
  }
  // Content shorter than the view turns windowing off in OnScrollValueChanged, so all cards
  // created below stay.
  if (m_totalViewSize < m_visibleViewSize) m_isSizeEnough = false;
  for (int i = 0; i < m_totalCellCount; ++i) CreateCell(i);
}

// Must match the anchors and pivots CreateCell sets: top edge for a column, centre for a row. In
// the 322 wide row of 100 wide cards, card 0 stands at 1 + 50 - 161 = -110, which puts its left
// edge 1 inside the content; in a column, card 1 stands at -(10 * 2 + 100) = -120.
engine::Vector2 CommonTableViewLogic::CellPosition(int i) const {
  const float g = m_cellInterval, s = m_cellSize, fi = static_cast<float>(i);
  if (m_currentDir == ViewDirection::Vertical) return {0, -(g * (fi + 1) + s * fi)};
  return {cellIntervalHead + (fi + 0.5f) * s + g * fi - m_totalViewSize / 2, 0};
}

void CommonTableViewLogic::CreateCell(int index) {
  CommonTableCellLogic* cell = nullptr;
  while (!cell && !m_reUseCellList.empty()) {
    cell = m_reUseCellList.front().Get();
    m_reUseCellList.erase(m_reUseCellList.begin());
  }
  if (!cell) {
    const engine::GameObject* templ = m_cell.Get();
    if (!templ || !m_contentRectTransform) return;
    engine::GameObject& made = engine::Instantiate(*templ, m_contentRectTransform);
    cell = made.GetComponent<CommonTableCellLogic>();
    if (!cell) return;
    const engine::Handle<CommonTableViewLogic> self(this);
    // Set only on a new card; a reused one keeps this callback and gets its new number through
    // setData.
    cell->setClickCall([self](int n) {
      if (CommonTableViewLogic* table = self.Get()) table->OnCellClick(n);
    });
  }
  engine::GameObject& go = cell->gameObject();
  if (m_contentRectTransform) go.transform().SetParent(m_contentRectTransform, false);
  go.transform().set_localScale({cellScalNum, cellScalNum, 1});
  if (auto* r = go.GetComponent<engine::RectTransform>()) {
    const engine::Vector2 anchor = m_currentDir == ViewDirection::Vertical ? engine::Vector2{0.5f, 1} : engine::Vector2{0.5f, 0.5f};
    r->set_anchorMin(anchor);
    r->set_anchorMax(anchor);
    r->set_pivot(anchor);
    r->set_anchoredPosition(CellPosition(index));
  }
  cell->setData(index + 1, getDataByIndex(index), resLoader);
  go.SetActive(true);
  go.transform().SetAsLastSibling();
  m_cells[index] = cell;
}

void CommonTableViewLogic::OnScrollValueChanged(engine::Vector2 p) {
  if (!m_isSizeEnough) return;
  // The vertical normalised position is 1 at the top, so it is inverted to make the offset grow
  // downwards.
  m_contentOffset = {m_totalScrollDistance * p.x, (1 - p.y) * m_totalScrollDistance};
  const float offset = m_currentDir == ViewDirection::Vertical ? m_contentOffset.y : m_contentOffset.x;
  const float step = m_cellSize + m_cellInterval;
  if (step <= 0) return;
  // Ten cards of 100 with gaps of 10 in a view of 300: an offset of 150 gives 150 / 110 = 1 as
  // first and 450 / 110 = 4 as last card. The clamps keep the window inside the list when dragged
  // past an end.
  m_startIndex = std::max(0, static_cast<int>(std::floor(offset / step)));
  m_endIndex = std::min(m_totalCellCount - 1,
                        static_cast<int>(std::floor(std::min(m_totalViewSize, offset + m_visibleViewSize) / step)));
  // Release comes before creation so that CreateCell can reuse these cards in the same pass.
  for (auto it = m_cells.begin(); it != m_cells.end();) {
    if (it->first < m_startIndex || it->first > m_endIndex) {
      m_reUseCellList.push_back(it->second);
      it = m_cells.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = m_startIndex; i <= m_endIndex; ++i)
    if (!m_cells.contains(i)) CreateCell(i);
}

void CommonTableViewLogic::OnCellClick(int cardNumber) {
  SetSelectLogic(cardNumber - 1);
  UpdatePreview();
}

// An index that matches no key, such as -1, deselects every card in m_cells.
bool CommonTableViewLogic::SetSelectLogic(int index) {
  m_selectIndex = index;
  for (auto& [i, cell] : m_cells)
    if (CommonTableCellLogic* c = cell.Get()) c->SetSelectIconVisible(i == m_selectIndex, true);
  return true;
}

void CommonTableViewLogic::UpdatePreview() {
  const ITownCosplayItem* skin = getDataByIndex(m_selectIndex);
  if (!skin) return;
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::COSPLAY_PREVIEW, skin->id);
}

const ITownCosplayItem* CommonTableViewLogic::getDataByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_dataList.size())) return nullptr;
  return m_dataList[static_cast<size_t>(index)];
}

void CommonTableViewLogic::SetNormalizedPosition(bool horizontal, int index) {
  // The empty check also protects the division below.
  if (!m_scrollRect || m_cells.empty()) return;
  const float p = static_cast<float>(index + 1) / static_cast<float>(m_cells.size());
  if (horizontal)
    m_scrollRect->set_horizontalNormalizedPosition(p);
  else
    m_scrollRect->set_verticalNormalizedPosition(p);
}
