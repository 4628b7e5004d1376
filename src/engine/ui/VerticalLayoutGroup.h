/*
 * Leaves the layout work to the base class: each override passes its axis, 0 for horizontal and 1
 * for vertical, with the same true as second argument.
 */
#pragma once
// Children top to bottom in sibling order.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
  YELVO_NO_FIELDS(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
};

}  // namespace engine
