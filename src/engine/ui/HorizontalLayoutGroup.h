/*
 * Sends the four layout passes to the shared base code with isVertical false, so axis 0 adds up
 * the children's widths and axis 1 fits each child to the row's height.
 */
#pragma once
// Children left to right in sibling order.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
  YELVO_NO_FIELDS(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
};

}  // namespace engine
