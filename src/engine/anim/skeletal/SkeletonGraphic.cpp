/*
 * Draws a skeleton in the UI as one picture: the look comes from the pose the animation state last
 * applied, then becomes a sprite, a texture and a quad. Drawing does not initialise the component,
 * so before that nothing shows, whereas SetNativeSize may initialise it to learn the size.
 */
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

AnimationData::Look SkeletonGraphic::CurrentLook() const {
  const Skeleton* skeleton = posedSkeleton();
  if (!skeleton) return {};
  const std::vector<Skeleton::TrackPose>& pose = skeleton->Pose();
  // Searched from the highest track down, so an upper track's pictures hide those below; tracks
  // whose clip names no pictures are passed over.
  for (auto it = pose.rbegin(); it != pose.rend(); ++it) {
    if (it->animation.empty()) continue;
    const AnimationData* a = skeleton->Data().FindAnimation(it->animation);
    if (a && !a->pictures.empty()) return a->LookAt(it->time);
  }
  return {};
}

Sprite SkeletonGraphic::DrawnSprite() const {
  const AnimationData::Look look = CurrentLook();
  return look.picture ? Sprite(*look.picture) : Sprite();
}

const std::shared_ptr<Texture2D>& SkeletonGraphic::DrawnPicture() const {
  const SpriteInfo* info = DrawnSprite().info();
  return picture_.For(info ? info->texture : std::string());
}

void SkeletonGraphic::PopulateMesh(VertexHelper& vh) const {
  const AnimationData::Look look = CurrentLook();
  RectTransform* rt = rectTransform();
  if (!look.picture || !rt) return;
  Rect r = rt->rect();
  // Scaled about the pivot, as a bone scaled at the skeleton's root would.
  const Vector2 pivot{r.x + r.width * rt->pivot().x, r.y + r.height * rt->pivot().y};
  // A rect from -50 to 50 with a centred pivot and scale 1.2 becomes -60 to 60.
  r = {pivot.x + (r.x - pivot.x) * look.scale, pivot.y + (r.y - pivot.y) * look.scale, r.width * look.scale,
       r.height * look.scale};
  Color c = color;
  c.a *= look.alpha;
  AddRectQuad(vh, r, c, {0, 0, 1, 1});
}

}  // namespace engine::skeletal
