/*
 * ShowList rebuilds the page positions and the dots for the current row count. Releasing a drag or
 * turning a page from code then picks m_NowIndex, takes its position as m_TargetPos and sets
 * isMoving, and Update glides there. m_LastIndex holds the page last settled on, so a release on
 * the same page is not announced again.
 */
#include "ui/FlipPageListView.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

namespace Orv {

// An empty callback is ignored and the previous one stays.
void FlipPageListView::SetOnClickCallBack(PageCallback callBack) {
  if (callBack) m_FuncOnClickCallBack = std::move(callBack);
}

void FlipPageListView::Announce(int pageFromOne) { m_FuncOnClickCallBack(pageFromOne); }

// m_AllPageCount is the index of the last page, not the number of pages. Five rows with two shown
// give 3 and the positions 0, 1/3, 2/3, 1. With fewer rows than fit it goes negative, while the
// list still holds the single position 0.
void FlipPageListView::BuildPageValues(int rows) {
  m_ListPageValue.assign(1, 0.0f);
  m_AllPageCount = rows - m_OnePageCount;
  if (rows != 0 && m_AllPageCount > 0)
    for (int k = 1; k <= m_AllPageCount; ++k)
      m_ListPageValue.push_back(static_cast<float>(k) / static_cast<float>(m_AllPageCount));
}

void FlipPageListView::ShowList(int num) {
  UICircularScrollView::ShowList(num);
  if (m_IsInited) ListPageValueInit();
}

void FlipPageListView::ListPageValueInit() {
  // Both the dots made here earlier and any children the layout put under the parent are removed.
  for (const auto& h : m_NavigationList)
    if (engine::GameObject* dot = h.Get()) engine::Destroy(dot);
  m_NavigationList.clear();
  if (engine::Transform* parent = m_PointParent.Get())
    for (size_t i = 0; i < parent->childCount(); ++i) engine::Destroy(&parent->GetChild(i)->gameObject());

  BuildPageValues(m_MaxCount);
  m_NowIndex = 0;

  if (m_IsOpenNavIcon && m_MaxCount > 1) {
    if (!m_PointParent.Get()) m_PointParent = transform().Find("m_PointParent");
    engine::Transform* parent = m_PointParent.Get();
    if (!parent) {
      engine::Debug::LogError("FlipPageListView on " + gameObject().Path() + ": no child m_PointParent for the dots");
    } else {
      const int n = m_MaxCount;
      const float s = m_IconSpacing;
      // Centres the row of dots on the parent. With spacing 5, three dots have offset 5 and sit at
      // −5, 0, 5; four have 10 − 2.5 = 7.5 and sit at −7.5, −2.5, 2.5, 7.5.
      float offset = s * static_cast<float>(n / 2);
      if (n % 2 == 0) offset -= s / 2;
      const int selected = std::max(m_NowIndex, 0);
      for (int i = 0; i < n; ++i) {
        engine::GameObject& dot = engine::GameObject::Create("icon" + std::to_string(i), parent, true);
        auto* img = dot.GetComponent<engine::Image>();
        if (!img) img = &dot.AddComponent<engine::Image>();
        img->sprite = i == selected ? m_SelectIcon : m_NormalIcon;
        img->SetNativeSize();
        dot.transform().set_localScale({1, 1, 1});
        dot.transform().set_localPosition({s * static_cast<float>(i) - offset, 0, 0});
        m_NavigationList.emplace_back(&dot);
      }
    }
  }

  // Without a starting page the first page is announced on every rebuild, while a given page is
  // announced only if it differs from the last one. A page past the end leaves the list on page 0
  // and announces nothing.
  if (m_InitPageIdx < 1) {
    Announce(m_NowIndex + 1);
  } else if (m_InitPageIdx <= m_AllPageCount) {
    m_NowIndex = m_InitPageIdx;
    m_TargetPos = m_ListPageValue[static_cast<size_t>(m_NowIndex)];
    if (m_NowIndex != m_LastIndex) Announce(m_NowIndex + 1);
    UpdateDots();
  }
  m_LastIndex = m_NowIndex;
}

// Puts the content straight at the starting page, with no glide. It builds the positions from
// `num` itself, so it does not depend on ListPageValueInit having run.
void FlipPageListView::AlterInitContentPos(int num) {
  if (num < 2 || m_InitPageIdx <= 0 || m_InitPageIdx >= num) return;
  BuildPageValues(num);
  if (m_InitPageIdx > m_AllPageCount) return;
  m_TargetPos = m_ListPageValue[static_cast<size_t>(m_InitPageIdx)];
  SetAxisPosition(m_TargetPos);
}

// A zero or negative component leaves that axis at its own size.
void FlipPageListView::AlterItemSize(engine::RectTransform& rect) {
  if (m_UpdateItemSize.x > 0) rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, m_UpdateItemSize.x);
  if (m_UpdateItemSize.y > 0) rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_UpdateItemSize.y);
}

void FlipPageListView::UpdateDots() {
  for (size_t i = 0; i < m_NavigationList.size(); ++i) {
    engine::GameObject* dot = m_NavigationList[i].Get();
    auto* img = dot ? dot->GetComponent<engine::Image>() : nullptr;
    if (!img) continue;
    img->sprite = static_cast<int>(i) == m_NowIndex ? m_SelectIcon : m_NormalIcon;
    img->SetNativeSize();
  }
}

void FlipPageListView::OnBeginDrag(engine::PointerEventData&) { m_IsDrag = true; }

void FlipPageListView::OnDrag(engine::PointerEventData&) {}

void FlipPageListView::OnEndDrag(engine::PointerEventData&) {
  isMoving = true;
  m_IsDrag = false;
  if (m_ListPageValue.size() <= 1) return;
  const float t = AxisPosition();
  const int last = static_cast<int>(m_ListPageValue.size()) - 1;
  if (m_IsMaxRange) {
    int best = 0;
    // The strict comparison keeps the lower page on a tie.
    for (int k = 1; k <= last; ++k)
      if (std::fabs(m_ListPageValue[static_cast<size_t>(k)] - t) < std::fabs(m_ListPageValue[static_cast<size_t>(best)] - t))
        best = k;
    m_NowIndex = best;
  } else {
    // Only the side of the current page counts, not the distance. With positions 0, 0.5, 1 and
    // page 1 current, a release at 0.51 and one at 0.9 both go to page 2.
    const int now = std::clamp(m_NowIndex, 0, last);
    const float current = m_ListPageValue[static_cast<size_t>(now)];
    if (t > current) {
      isAdd = true;
      m_NowIndex = now + 1;
    } else if (t < current) {
      isAdd = false;
      m_NowIndex = now - 1;
    }
    m_NowIndex = std::clamp(m_NowIndex, 0, last);
  }
  m_TargetPos = m_ListPageValue[static_cast<size_t>(m_NowIndex)];
  if (m_NowIndex != m_LastIndex) Announce(m_NowIndex + 1);
  m_LastIndex = m_NowIndex;
  UpdateDots();
}

void FlipPageListView::FlipPageLeftRight(bool isLeft, int page) {
  if (page == -1) {
    isAdd = !isLeft;
    // `page` counts from 1 and m_NowIndex from 0, so m_NowIndex is already the previous page's
    // number. On the third page (index 2), left gives 2 and right gives 4.
    page = isLeft ? m_NowIndex : m_NowIndex + 2;
  }
  const int lastPage = m_AllPageCount + 1;
  // Clamping needs an upper bound of at least 1, which too few rows would not give.
  if (lastPage < 1) return;
  page = std::clamp(page, 1, lastPage);
  if (page != m_NowIndex + 1) {
    isMoving = true;
    SetToPageIndex(page);
  }
}

void FlipPageListView::SetToPageIndex(int page) {
  if (page < 1 || page > m_AllPageCount + 1 || page > static_cast<int>(m_ListPageValue.size())) {
    engine::Debug::LogError("FlipPageListView on " + gameObject().Path() + ": no page " + std::to_string(page) +
                            " (pages 1 to " + std::to_string(m_AllPageCount + 1) + ")");
    return;
  }
  m_NowIndex = page - 1;
  m_IsDrag = false;
  m_TargetPos = m_ListPageValue[static_cast<size_t>(m_NowIndex)];
  // Keeps a later release on this page from announcing it twice. The announcement comes last, so
  // the callback already sees the new state.
  m_LastIndex = m_NowIndex;
  UpdateDots();
  Announce(page);
}

void FlipPageListView::Update() {
  if (!isMoving || m_IsDrag || !m_ScrollRect.Get()) return;
  const float step = engine::Time::deltaTime() * m_MoveSpeed;
  float v = AxisPosition() + (isAdd ? step : -step);
  // Stops exactly on the target instead of overshooting. At speed 1.5 a 0.02 s frame steps 0.03,
  // so from 0.48 toward 0.5 the value 0.51 becomes 0.5 and the glide ends.
  if (isAdd ? v >= m_TargetPos : v <= m_TargetPos) {
    v = m_TargetPos;
    isMoving = false;
  }
  SetAxisPosition(v);
}

}  // namespace Orv
