#include "engine/anim/skeletal/SkeletonGraphic.h"

#include "engine/scene/RectTransform.h"

namespace engine::skeletal {

void SkeletonGraphic::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  if (!overrideTexture.empty() && overrideTextureSize.x > 0 && overrideTextureSize.y > 0) {
    rt->set_sizeDelta(overrideTextureSize);
    return;
  }
  const SkeletonData& d = skeletonData();
  rt->set_sizeDelta({d.width, d.height});
}

void SkeletonGraphic::PopulateMesh(VertexHelper&) const {}

}  // namespace engine::skeletal
