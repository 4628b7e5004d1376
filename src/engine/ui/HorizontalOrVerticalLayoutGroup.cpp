/*
 * Measures and places children that follow one another along one axis and share the space on the
 * other. CalcAlongAxis measures the children and folds their sizes into the group's minimum,
 * preferred and flexible totals; SetChildrenAlongAxis reads those totals back to share out the
 * real size. For each axis the first must therefore run before the second. Both serve rows and
 * columns, told apart by isVertical.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<double>& out) const {
  out.push_back(spacing);
  out.push_back(childForceExpandWidth);
  out.push_back(childForceExpandHeight);
  out.push_back(childControlWidth);
  out.push_back(childControlHeight);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(int axis, size_t index, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
  // The index counts in the order of GatheredChildren, and the sizes are those of the last
  // measurement on this axis. Forced expansion lifts flexible to at least 1 but keeps a larger
  // value, so such a child still gets a bigger share.
  const ChildSizes& c = MeasuredSizes(axis)[index];
  min = c.min;
  preferred = c.preferred;
  flexible = c.flexible;
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis crosses the stacking direction: height in a row (false, axis 1) or width in
  // a column (true, axis 0).
  bool alongOtherAxis = isVertical ^ (axis == 1);
  MeasureChildren(axis, controlSize);
  const std::vector<RectTransform*>& children = GatheredChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    float mn, pref, flex;
    GetChildSizes(axis, i, forceExpand, mn, pref, flex);
    if (alongOtherAxis) {
      // Across the stacking direction the largest child decides, while along it the sizes and gaps
      // add up.
      totalMin = std::max(mn + combinedPadding, totalMin);
      totalPreferred = std::max(pref + combinedPadding, totalPreferred);
      totalFlexible = std::max(flex, totalFlexible);
    } else {
      totalMin += mn + spacing;
      totalPreferred += pref + spacing;
      totalFlexible += flex;
    }
  }
  // Each child added a gap but the last has none after it: minimums 20 and 30 with spacing 10 come
  // to 70, then 60. An empty group keeps just its padding.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  Rect r = OwnRect();
  float size = axis == 0 ? r.width : r.height;
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  const std::vector<RectTransform*>& children = GatheredChildren();
  // The loops below index the measured sizes by child, so a list of another length is measured
  // again first.
  if (MeasuredSizes(axis).size() != children.size()) MeasureChildren(axis, controlSize);
  if (alongOtherAxis) {
    float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    for (size_t i = 0; i < children.size(); ++i) {
      RectTransform* child = children[i];
      float mn, pref, flex;
      GetChildSizes(axis, i, forceExpand, mn, pref, flex);
      // The child fills the inner size, within limits. With size 200, inner 180, minimum 20 and
      // preferred 50, an inflexible child gets 50 and a flexible one 180. The inner max keeps the
      // upper limit from falling below the minimum, as std::clamp requires.
      float required = std::clamp(inner, mn, std::max(mn, flex > 0 ? size : pref));
      float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        // The child keeps its own size and the alignment splits the slack: a cell of 100, a child
        // of 60 and alignment 0.5 move it by 20.
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // With nobody to take the surplus, the children move together as one aligned block. The
    // preferred total includes padding, which is taken off here because the offset is asked for
    // the content alone.
    if (GetTotalFlexibleSize(axis) == 0) {
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    } else if (GetTotalFlexibleSize(axis) > 0) {
      // Space per unit of flexibility: a surplus of 100 over a total of 2 gives 50, so a child
      // with flexible 1 grows by 50.
      flexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  // How far the children get from minimum to preferred size. A group with minimum 100, preferred
  // 200 and size 150 gives 0.5, so a child of 20 to 60 gets 40. Below the group's minimum it stays
  // 0 and the children run past the end. Equal totals skip the division by zero.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* child = children[i];
    float mn, pref, flex;
    GetChildSizes(axis, i, forceExpand, mn, pref, flex);
    float childSize = mn + (pref - mn) * minMaxLerp + flex * flexMultiplier;
    if (controlSize) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    // Moves on by the cell's size even when the child kept its own, so the cells stay evenly
    // spaced.
    pos += childSize + spacing;
  }
}

}  // namespace engine
