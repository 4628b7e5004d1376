#pragma once
// A recycling list or grid over the scroll area on the same object: ShowList lays the rows out
// (m_Row cells per line across m_Direction, m_Spacing between cells, the size of the cell template)
// and gives cells only to the rows in view; every scroll change returns the cells of rows that left
// the viewport to an idle stack and gives rows that came in a cell from it (or a new one). The row of
// a cell is its object name. Optional first and last arrows show whether there is more to scroll.
// Derived lists fill the empty hooks (drags, page selection, initial position, cell size).
//
// A cell counts as out of view once it lies wholly outside the viewport. Set-up (Init) must come
// before ShowList. Main thread only; the cells live under the scroll area's content.
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

namespace Orv {

enum class e_Direction : int { Horizontal = 0, Vertical = 1 };

class UICircularScrollView : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
 public:
  using CellCallback = engine::Callback<void(engine::GameObject*, int)>;
  using ClickCallback = engine::Callback<void(engine::GameObject*)>;

  struct CellInfo {
    engine::Vector3 pos;
    engine::Handle<engine::GameObject> obj;
  };

  virtual void Init(CellCallback callBack);
  virtual void Init(CellCallback callBack, ClickCallback onClickCallBack);
  // Calls the per-cell callback again for every shown cell in view.
  virtual void UpdateList();
  virtual void ShowList(int num);
  virtual void ScrollRectListener(engine::Vector2 value);
  virtual engine::GameObject* GetPoolsObj();
  virtual void SetPoolsObj(engine::GameObject* cell);
  virtual void OnClickCell(engine::GameObject*) {}
  virtual void OnClickExpand(engine::GameObject*) {}
  virtual void SetToPageIndex(int) {}
  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData&) override {}
  virtual void AlterInitContentPos(int) {}
  virtual void AlterItemSize(engine::RectTransform&) {}

  // Row counted from 1.
  void UpdateCell(int row);
  void UpdateSize();
  // Drops both callbacks and destroys every cell made so far, idle or shown.
  void DisposeAll();
  const std::vector<engine::Handle<engine::GameObject>>& GetItemList() const { return m_CellList; }
  // Whether a row whose coordinate along the scroll direction is p lies out of view now.
  bool IsOutRange(float p) const;
  int IdleCount() const { return static_cast<int>(poolsObj.size()); }

  engine::Handle<engine::GameObject> m_PointingFirstArrow;
  engine::Handle<engine::GameObject> m_PointingEndArrow;
  e_Direction m_Direction = e_Direction::Horizontal;
  int m_Row = 1;
  float m_Spacing = 0;
  engine::Handle<engine::GameObject> m_CellGameObject;
  CellCallback m_FuncCallBackFunc;
  ClickCallback m_FuncOnClickCell;
  engine::Handle<engine::RectTransform> rectTrans;
  float m_ContentWidth = 0;
  float m_ContentHeight = 0;
  float m_CellObjectWidth = 0;
  float m_CellObjectHeight = 0;
  engine::Handle<engine::GameObject> m_Content;
  engine::Handle<engine::RectTransform> m_ContentRectTrans;
  bool m_isInited = false;
  std::vector<CellInfo> m_CellInfos;
  bool m_IsInited = false;
  engine::Handle<engine::ScrollRect> m_ScrollRect;
  int m_MaxCount = -1;
  bool m_IsClearList = false;
  std::vector<engine::Handle<engine::GameObject>> m_CellList;
  std::vector<engine::Handle<engine::GameObject>> poolsObj;

  YELVO_FIELDS(UICircularScrollView, engine::Component, m_PointingFirstArrow, m_PointingEndArrow, m_Direction, m_Row,
               m_Spacing, m_CellGameObject, m_IsClearList)

 protected:
  void OnDestroy() override;

  bool Vertical() const { return m_Direction == e_Direction::Vertical; }
  // The scroll area's normalised position along the scroll direction (0 without one).
  float AxisPosition() const;
  void SetAxisPosition(float v) const;
  // Names the cell with its row (decimal) and calls the per-cell callback with the row read back.
  void Func(engine::GameObject* cell);

 private:
  void UpdateCheck();
  void UpdateArrows();
  void OnArrowScroll(engine::Vector2) { UpdateArrows(); }
  int PerLine() const;
  engine::Vector3 GridPosition(int i) const;

  engine::Vector2 viewport_;
};

}  // namespace Orv
