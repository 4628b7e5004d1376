/*
 * Chooses between the sprite's own measures (Simple) and the set size (other modes).
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
  if (drawMode != SpriteDrawMode::Simple) return size_;
  float ppu = sprite.pixelsPerUnit();
  Vector2 px = sprite.size();
  return {px.x / ppu, px.y / ppu};
}

const std::shared_ptr<Texture2D>& SpriteRenderer::DrawnPicture() const {
  const SpriteInfo* info = sprite.info();
  return picture_.For(info ? info->texture : std::string());
}

// Outside Simple mode the pivot still shifts the box: size_ (4, 2) with pivot (0, 0.5) is centred
// at (2, 0).
Bounds SpriteRenderer::LocalBounds() const {
  if (drawMode == SpriteDrawMode::Simple) return sprite.bounds();
  Vector2 pivot{0.5f, 0.5f};
  if (const SpriteInfo* i = sprite.info()) pivot = i->pivot;
  return Bounds({(0.5f - pivot.x) * size_.x, (0.5f - pivot.y) * size_.y, 0}, {size_.x, size_.y, 0});
}

}  // namespace engine
