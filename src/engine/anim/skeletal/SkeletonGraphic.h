#pragma once
// SkeletonGraphic: the UI variant of SkeletonAnimation, a graphic of its canvas (colour, raycast
// target, rect). It draws no bones: while an animation that names pictures is posed (the highest
// such track), it draws that animation's current picture over its rect, scaled about its pivot and
// faded by the animation's pulse; with none it draws nothing. It may carry a texture override (a
// picture shown by the animation) and takes the definition's size as its native size.
#include <memory>
#include <string>

#include "engine/anim/skeletal/SkeletonBehaviour.h"
#include "engine/render/Pictures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::skeletal {

class SkeletonGraphic : public SkeletonBehaviour<Graphic> {
 public:
  std::string overrideTexture;  // the texture's name, "" for none
  Vector2 overrideTextureSize{};

  // The override texture's size when one is set, else the definition's width and height.
  void SetNativeSize() override;
  void PopulateMesh(VertexHelper& vh) const override;

  // What the posed animations show now: the picture of the highest track whose animation names
  // pictures, with its pulse; no picture when none does.
  AnimationData::Look CurrentLook() const;
  // The sprite of the current picture (none when nothing is shown), and its picture, held by this
  // graphic from its first drawing until it shows another or is destroyed.
  Sprite DrawnSprite() const;
  const std::shared_ptr<Texture2D>& DrawnPicture() const;

  YELVO_FIELDS(SkeletonGraphic, SkeletonBehaviour<Graphic>, overrideTexture, overrideTextureSize)

 private:
  mutable Pictures::Holder picture_;
};

}  // namespace engine::skeletal
