#pragma once
// A paged list: the scroll range is divided into pages one row apart (m_OnePageCount rows show at
// once, so there are rows − m_OnePageCount + 1 pages, page k at normalised position k / last page).
// On release it turns one page toward where the finger left it (or, with m_IsMaxRange, snaps to the
// nearest page) and glides there at m_MoveSpeed normalised units per second; FlipPageLeftRight turns
// pages from code. Optional indicator dots (one per row) sit under m_PointParent. Pages are counted
// from 0 inside and from 1 towards callers: the page-change callback gets the page from 1.
//
// Rows reach the cells through their IListItem<T, U> component (UpdateList). Main thread only.
#include <any>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/IListItem.h"
#include "ui/UICircularScrollView.h"

namespace Orv {

class FlipPageListView : public UICircularScrollView {
 public:
  using PageCallback = engine::Callback<void(int)>;

  // Binds the rows to the cells and shows the list at `initPage` (from 0; −1 for the first page).
  template <class T, class U>
  void UpdateList(const std::vector<T>& list, const U& owner, int initPage = -1);
  // Turns one page (page −1) or goes to a page (from 1), clamped to the pages there are, animated.
  void FlipPageLeftRight(bool isLeft, int page);
  // Makes page (from 1) current and the target, updates the dots and announces it. A page outside
  // 1 … last page + 1 changes nothing and logs an error. The glide starts only with isMoving.
  void SetToPageIndex(int page) override;
  void SetOnClickCallBack(PageCallback callBack);
  // Read by the set-up, so it must come before the first UpdateList.
  void SetUpdateItemSize(engine::Vector2 size) { m_UpdateItemSize = size; }
  int GetCurPageIndex() const { return m_NowIndex; }
  bool GetDragStatus() const { return m_IsDrag; }

  void ShowList(int num) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void AlterInitContentPos(int num) override;
  void AlterItemSize(engine::RectTransform& rect) override;

  int m_OnePageCount = 1;
  float m_MoveSpeed = 1.5f;
  bool m_IsMaxRange = false;
  bool m_IsOpenNavIcon = false;
  float m_IconSpacing = 5;
  engine::Sprite m_SelectIcon;
  engine::Sprite m_NormalIcon;
  engine::Handle<engine::Transform> m_PointParent;
  int m_AllPageCount = 0;
  int m_NowIndex = 0;
  int m_LastIndex = -1;
  bool m_IsDrag = false;
  float m_TargetPos = 0;
  std::vector<float> m_ListPageValue{0};
  std::vector<engine::Handle<engine::GameObject>> m_NavigationList;
  int m_InitPageIdx = -1;
  engine::Vector2 m_UpdateItemSize;
  PageCallback m_FuncOnClickCallBack;
  std::any listData;
  std::any parentData;
  bool isInit = false;
  bool isAdd = false;
  bool isMoving = false;

  YELVO_FIELDS(FlipPageListView, UICircularScrollView, m_OnePageCount, m_MoveSpeed, m_IsMaxRange, m_IsOpenNavIcon,
               m_IconSpacing, m_SelectIcon, m_NormalIcon, m_PointParent)

 protected:
  void Update() override;

 private:
  void ListPageValueInit();
  // The page values for `rows` rows into m_ListPageValue and m_AllPageCount.
  void BuildPageValues(int rows);
  void UpdateDots();
  void Announce(int pageFromOne);
};

template <class T, class U>
void FlipPageListView::UpdateList(const std::vector<T>& list, const U& owner, int initPage) {
  m_InitPageIdx = initPage;
  listData = list;
  parentData = owner;
  if (!isInit) {
    Init(CellCallback::Owned(this, "FlipPageListView.bind", [this](engine::GameObject* cell, int index) {
      if (!cell) return;
      auto* item = cell->GetComponent<IListItem<T, U>>();
      if (!item) {
        engine::Debug::LogError("item 没有实现 IListItem 接口");
        return;
      }
      const auto* rows = std::any_cast<std::vector<T>>(&listData);
      const auto* parent = std::any_cast<U>(&parentData);
      if (!rows || !parent || index < 0 || index >= static_cast<int>(rows->size())) {
        engine::Debug::LogError("FlipPageListView on " + gameObject().Path() + ": no row " + std::to_string(index) +
                                " of the bound list");
        return;
      }
      item->set_data((*rows)[static_cast<size_t>(index)]);
      item->set_parentLogic(*parent);
      cell->SetActive(true);
      item->Init();
    }));
    isInit = true;
  }
  ShowList(static_cast<int>(list.size()));
}

}  // namespace Orv
