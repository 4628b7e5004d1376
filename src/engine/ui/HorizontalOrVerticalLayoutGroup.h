#pragma once
// Children in a row (horizontal) or a column (vertical) with `spacing` between them. With
// childControlWidth / Height the group sizes the children from their min / preferred / flexible sizes
// (extra space goes to flexible children; childForceExpand makes every child flexible); without, it keeps
// their sizes and only places them, aligning each in its cell.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

  YELVO_FIELDS(HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing, childForceExpandWidth, childForceExpandHeight,
               childControlWidth, childControlHeight)

 protected:
  void AppendSettings(std::vector<double>& out) const override;
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  // Sizes of child `index` as measured by the input pass, made flexible when force-expanding.
  void GetChildSizes(int axis, size_t index, bool forceExpand, float& min, float& preferred, float& flexible) const;
};

}  // namespace engine
