/*
 * Answers whether a mask lets a raycast through, for both Mask and RectMask2D, by testing the
 * screen point against the mask's rectangle. The graphic plays no part in that test, it matters to
 * MaskEnabled alone.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Graphic* Mask::graphic() const { return FindComponent<Graphic>(gameObject()); }

bool Mask::MaskEnabled() const { return isActiveAndEnabled() && graphic() != nullptr; }

bool Mask::IsRaycastLocationValid(Vector2 sp, const Camera* cam) const {
  // A mask that is off or has no rectangle blocks nothing.
  if (!isActiveAndEnabled() || !rectTransform()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), sp, cam);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 sp, const Camera* cam) const {
  if (!isActiveAndEnabled() || !rectTransform()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), sp, cam);
}

void RectMask2D::GetWorldCorners(Vector3 out[4]) const {
  if (RectTransform* rt = rectTransform()) {
    rt->GetWorldCorners(out);
  } else {
    // Without a rectangle the four corners coincide, giving an area of zero.
    for (int i = 0; i < 4; ++i) out[i] = transform().position();
  }
}

}  // namespace engine
