/*
 * Resolves each axis's fit mode to a size from LayoutUtility and writes it to the object's own
 * rectangle. The signature and fingerprint methods only record what that result depends on, and
 * change nothing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

float ContentSizeFitter::Target(int axis) const {
  RectTransform* rt = rectTransform();
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  // Zero stands for "no target" here; Fit tests the same conditions first, so it never applies
  // this zero as a size.
  if (!rt || mode == FitMode::Unconstrained) return 0;
  return mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
}

void ContentSizeFitter::BuildSignature(int axis, std::vector<double>& out) const {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  out.push_back(static_cast<int>(mode));
  out.push_back(Target(axis));
  if (RectTransform* rt = rectTransform()) {
    Rect r = rt->rect();
    // The current size is part of the signature, so a resize from elsewhere alters it even when
    // the target stays the same.
    out.push_back(axis == 0 ? r.width : r.height);
  }
}

void ContentSizeFitter::AddFingerprint(LayoutFingerprint& out) const {
  out.Add(static_cast<int>(horizontalFit));
  out.Add(static_cast<int>(verticalFit));
  RectTransform* rt = rectTransform();
  // Recorded before the early return, so gaining or losing the rectangle shows up too.
  out.Add(rt != nullptr);
  if (!rt) return;
  Rect r = rt->rect();
  out.Add(r.width);
  out.Add(r.height);
  LayoutUtility::AddLayoutInputs(gameObject(), out);
}

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rt = rectTransform();
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (!rt || mode == FitMode::Unconstrained) return;
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, Target(axis));
}

}  // namespace engine
