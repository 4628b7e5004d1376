/*
 * Decides when a line of a sideways list must move to the other end of the content. ValueChanged
 * takes the direction from the last stored scroll value and the distance from the content's
 * anchored x; StartScrollView then hands the move to the base's MoveOneLine with axis 0 and the x
 * spacing. UpdateMaxCount resizes and rewinds the content whenever the counts change.
 */
#include "ui/ScrollViewHorizontal.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Orv {

void ScrollViewHorizontal::UpdateMaxCount(int initialCount, int maxCount) {
  ScrollViewBase::UpdateMaxCount(initialCount, maxCount);
  SetContentRectPos();
  // Comes after the resize, since a normalized position is a fraction of the scrollable width.
  if (engine::ScrollRect* s = scrollRect.Get()) s->set_horizontalNormalizedPosition(0);
}

void ScrollViewHorizontal::SetContentRectPos() {
  engine::RectTransform* rt = contentRect.Get();
  if (!rt || !gridLayoutGroup.Get()) return;
  rt->set_sizeDelta({spaceBetweenX * static_cast<float>(LineCount()), 0});
}

void ScrollViewHorizontal::ValueChanged(engine::Vector2 value) {
  engine::RectTransform* rt = contentRect.Get();
  if (!rt) {
    engine::Debug::Log("....contentRect==null....");
    return;
  }
  const float x = rt->anchoredPosition().x;
  if (value.x > tempRecordFoward) {
    if (currentindex >= maxChildCount - 1) return;
    // With spacing 100 and recordCount 2, an x of -250 is past -200 and moves child 0 on; going
    // back, an x of -50 is above -100 and moves the last child.
    if (x < -(spaceBetweenX * static_cast<float>(recordCount))) StartScrollView(true, 0);
  } else {
    // A negative value means the content is pulled past its start, where no line is left to bring
    // back.
    if (value.x < 0) return;
    if (x > -(spaceBetweenX * static_cast<float>(recordCount - 1))) StartScrollView(false, childCount - 1);
  }
  tempRecordFoward = value.x;
}

void ScrollViewHorizontal::StartScrollView(bool isUpOrLeft, int startIndex) {
  MoveOneLine(isUpOrLeft, startIndex, 0, spaceBetweenX);
}

void ScrollViewHorizontal::ShowItem(int maxCount) {
  engine::Transform* c = content.Get();
  if (!c) return;
  const int children = static_cast<int>(c->childCount());
  if (maxCount > maxChildCount) {
    // The clamp keeps a negative old count from becoming a huge index in the size_t cast.
    for (int i = std::max(maxChildCount, 0); i < children; ++i) c->GetChild(static_cast<size_t>(i))->gameObject().SetActive(true);
  } else if (maxCount < maxChildCount) {
    for (int i = children - 1; i >= std::max(maxCount, 0); --i)
      c->GetChild(static_cast<size_t>(i))->gameObject().SetActive(false);
  }
}

}  // namespace Orv
