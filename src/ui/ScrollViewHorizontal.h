#pragma once
// A ScrollViewBase along x: the content's anchored x is 0 at the start and negative when scrolled on;
// the grid's constraint count is the number of rows.
#include "ui/ScrollViewBase.h"

namespace Orv {

class ScrollViewHorizontal : public ScrollViewBase {
 public:
  void UpdateMaxCount(int initialCount, int maxCount) override;
  void SetContentRectPos() override;
  void ValueChanged(engine::Vector2 value) override;
  void StartScrollView(bool isUpOrLeft, int startIndex) override;
  // Before UpdateMaxCount: shows the content's children from the old row count on when there are more
  // rows, hides them from the last down to maxCount when there are fewer.
  void ShowItem(int maxCount);
};

}  // namespace Orv
