#pragma once
// SkeletonGraphic: the UI variant of SkeletonAnimation, a graphic of its canvas (colour, raycast
// target, rect). The stand-in draws nothing of its own; it may carry a texture override (a picture
// shown by the animation) and takes the definition's size as its native size.
#include <string>

#include "engine/anim/skeletal/SkeletonBehaviour.h"
#include "engine/ui/Graphic.h"

namespace engine::skeletal {

class SkeletonGraphic : public SkeletonBehaviour<Graphic> {
 public:
  std::string overrideTexture;  // the texture's name, "" for none
  Vector2 overrideTextureSize{};

  // The override texture's size when one is set, else the definition's width and height.
  void SetNativeSize() override;
  void PopulateMesh(VertexHelper& vh) const override;

  YELVO_FIELDS(SkeletonGraphic, SkeletonBehaviour<Graphic>, overrideTexture, overrideTextureSize)
};

}  // namespace engine::skeletal
