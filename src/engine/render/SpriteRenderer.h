#pragma once
// Draws a sprite in the world: its size is the sprite's pixels / pixels per unit (100), centred on the
// sprite's pivot, tinted by `color`, sorted by the renderer's sorting layer and order.
#include <memory>

#include "engine/render/NamedFields.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;

  // World-unit size: the sprite's own in Simple mode, the set size in Sliced and Tiled modes.
  Vector2 size() const;
  void set_size(Vector2 s) { size_ = s; }

  Bounds LocalBounds() const override;
  // The sprite's picture, held from the first drawing until the sprite shows another picture or the
  // renderer is destroyed; null for none or an unknown sprite.
  const std::shared_ptr<Texture2D>& DrawnPicture() const;

  YELVO_NAMED_FIELDS(SpriteRenderer, Renderer, (sprite, sprite), (color, color), (flipX, flipX), (flipY, flipY),
                     (drawMode, drawMode), (size, size_))

 private:
  Vector2 size_{1, 1};
  mutable Pictures::Holder picture_;
};

}  // namespace engine
