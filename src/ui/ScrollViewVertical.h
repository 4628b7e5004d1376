#pragma once
// A ScrollViewBase along y: the content's anchored y is 0 at the top and positive when scrolled down;
// the grid's constraint count is the number of columns.
#include "ui/ScrollViewBase.h"

namespace Orv {

class ScrollViewVertical : public ScrollViewBase {
 public:
  void UpdateMaxCount(int initialCount, int maxCount) override;
  void SetContentRectPos() override;
  void ValueChanged(engine::Vector2 value) override;
  void StartScrollView(bool isUpOrLeft, int startIndex) override;
};

}  // namespace Orv
