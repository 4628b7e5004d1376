/*
 * Decides when a line of a vertical list must move to the other end of the content. Scrolling down
 * lowers the normalized value while the anchored y grows, so ValueChanged reads the direction from
 * one and the distance from the other, and StartScrollView calls the base's MoveOneLine with axis
 * 1.
 */
#include "ui/ScrollViewVertical.h"

#include "engine/base/Log.h"

namespace Orv {

void ScrollViewVertical::UpdateMaxCount(int initialCount, int maxCount) {
  ScrollViewBase::UpdateMaxCount(initialCount, maxCount);
  SetContentRectPos();
  // The vertical normalized position is 1 at the top, so this rewinds the list.
  if (engine::ScrollRect* s = scrollRect.Get()) s->set_verticalNormalizedPosition(1);
}

void ScrollViewVertical::SetContentRectPos() {
  engine::RectTransform* rt = contentRect.Get();
  if (!rt || !gridLayoutGroup.Get()) return;
  rt->set_sizeDelta({0, spaceBetweenY * static_cast<float>(LineCount())});
}

void ScrollViewVertical::ValueChanged(engine::Vector2 value) {
  engine::RectTransform* rt = contentRect.Get();
  if (!rt) {
    engine::Debug::Log("....contentRect==null....");
    return;
  }
  const float y = rt->anchoredPosition().y;
  if (value.y < tempRecordFoward) {
    if (currentindex >= maxChildCount - 1) return;
    // With spacing 80 and recordCount 3, a y above 240 moves child 0 on; in the other direction a
    // y below 160 moves the last child back.
    if (y > spaceBetweenY * static_cast<float>(recordCount)) StartScrollView(true, 0);
  } else {
    if (value.y > 1) return;
    if (y < spaceBetweenY * static_cast<float>(recordCount - 1)) StartScrollView(false, childCount - 1);
  }
  tempRecordFoward = value.y;
}

void ScrollViewVertical::StartScrollView(bool isUpOrLeft, int startIndex) {
  MoveOneLine(isUpOrLeft, startIndex, 1, spaceBetweenY);
}

}  // namespace Orv
