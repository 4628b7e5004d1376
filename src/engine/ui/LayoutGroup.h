#pragma once
// Base of layout groups: arranges the object's active children that have a RectTransform and do not
// ignore layout, in sibling order, inside its rectangle less `padding`, aligned by childAlignment. It is
// also a layout element: its min / preferred / flexible sizes are those of its arrangement.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  YELVO_RECORD(RectOffset, left, right, top, bottom)
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController, public DrivenLayout {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The children it arranges, in sibling order (looked up now).
  std::vector<RectTransform*> rectChildren() const;

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  void CalculateInput(int axis) override;
  void ApplyAxis(int axis) override;
  void BuildSignature(int axis, std::vector<double>& out) const override;
  void AddFingerprint(LayoutFingerprint& out) const override;

  YELVO_FIELDS(LayoutGroup, Component, padding, childAlignment)

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Settings of the kind that change the arrangement (spacing, cell size …).
  virtual void AppendSettings(std::vector<double>& out) const { (void)out; }
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // Places a child along an axis from the left (x) or top (y) edge, keeping or setting its size.
  void SetChildAlongAxis(RectTransform& rect, int axis, float pos) const;
  void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) const;
  Rect OwnRect() const;

  // The children gathered by the last horizontal input pass (gathered again if one has gone since).
  const std::vector<RectTransform*>& GatheredChildren();
  void GatherChildren();
  // Records each gathered child's min / preferred / flexible size along the axis (from its layout
  // elements when `measure`, else its own size); SetLayout and the pass's change check read them.
  struct ChildSizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  void MeasureChildren(int axis, bool measure);
  const std::vector<ChildSizes>& MeasuredSizes(int axis) const { return sizes_[axis]; }

 private:
  std::vector<ObjectId> gatheredIds_;
  std::vector<RectTransform*> gathered_;
  std::vector<ChildSizes> sizes_[2];
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
