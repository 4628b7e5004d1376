#pragma once
// The skin carousel of the chooser: on its scroll area it lays out one card per skin of a slot along the
// scroll direction, creates the cards of the visible window and reuses those that leave it (a row that
// fits without scrolling never recycles), keeps the selected card and announces the selected skin
// (COSPLAY_PREVIEW with the skin id).
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/RectTransform.h"
#include "skins/CommonTableCellLogic.h"

class CommonTableCellLogic;
class ITownCosplayItem;
class ResLoader;
namespace engine {
class ScrollRect;
}

enum class ViewDirection : int { Horizontal = 0, Vertical = 1 };

class CommonTableViewLogic : public engine::Component {
 public:
  std::vector<const ITownCosplayItem*> m_dataList;
  int m_selectIndex = -1;
  float cellInterval = 10;
  float cellIntervalHead = 1;
  float cellScalNum = 1;
  engine::Handle<engine::GameObject> m_cell;  // the card template

  float m_totalViewSize = 0;
  float m_visibleViewSize = 0;
  float m_cellSize = 0;
  float m_cellInterval = 0;
  float m_totalScrollDistance = 0;
  int m_totalCellCount = 0;
  bool m_isSizeEnough = true;
  int m_startIndex = 0, m_endIndex = 0;
  engine::Vector2 m_contentOffset{0, 0};
  std::map<int, engine::Handle<CommonTableCellLogic>> m_cells;
  std::vector<engine::Handle<CommonTableCellLogic>> m_reUseCellList;
  ViewDirection m_currentDir = ViewDirection::Horizontal;
  engine::Vector2 m_lastScrollFactor{1, 1};
  engine::ScrollRect* m_scrollRect = nullptr;
  engine::RectTransform* m_rectTransform = nullptr;
  engine::RectTransform* m_contentRectTransform = nullptr;
  ResLoader* resLoader = nullptr;

  void InitData(std::vector<const ITownCosplayItem*> skins, ResLoader* loader);
  // Bound to the scroll area's value change (normalised position).
  void OnScrollValueChanged(engine::Vector2 normalized);
  void OnCellClick(int cardNumber);
  bool SetSelectLogic(int index);
  void UpdatePreview();
  const ITownCosplayItem* getDataByIndex(int index) const;
  void SetNormalizedPosition(bool horizontal, int index);
  // Where card i stands in the content (the content's anchored coordinates).
  engine::Vector2 CellPosition(int index) const;

  YELVO_FIELDS(CommonTableViewLogic, engine::Component, cellInterval, cellIntervalHead, cellScalNum, m_cell)

 private:
  void InitComponents();
  void InitSizes();
  void InitLayout();
  void CreateCell(int index);
  bool listening_ = false;
};
