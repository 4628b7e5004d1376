/*
 * Answers geometry questions by looking the name up again on each call, so a catalog change shows
 * at the next one.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteCatalog.h"

namespace engine {

const SpriteInfo* Sprite::info() const { return name_.empty() ? nullptr : SpriteCatalog::Find(name_); }

Rect Sprite::rect() const {
  const SpriteInfo* i = info();
  if (!i) return {};
  return {i->textureRect.x, i->textureRect.y, static_cast<float>(i->width), static_cast<float>(i->height)};
}

Vector2 Sprite::pivot() const {
  const SpriteInfo* i = info();
  if (!i) return {};
  return {i->pivot.x * static_cast<float>(i->width), i->pivot.y * static_cast<float>(i->height)};
}

Vector4 Sprite::border() const {
  const SpriteInfo* i = info();
  return i ? i->border : Vector4{};
}

// The fallback of 100 also covers entries of zero or less, so bounds() can divide by the result.
float Sprite::pixelsPerUnit() const {
  const SpriteInfo* i = info();
  return i && i->pixelsPerUnit > 0 ? i->pixelsPerUnit : 100.0f;
}

// The centre is measured from the pivot: 200 x 100 pixels at 100 per unit with pivot (0.5, 0) give
// size (2, 1) and centre (0, 0.5).
Bounds Sprite::bounds() const {
  const SpriteInfo* i = info();
  if (!i) return {};
  float ppu = pixelsPerUnit();
  Vector3 size{static_cast<float>(i->width) / ppu, static_cast<float>(i->height) / ppu, 0};
  Vector3 center{(0.5f - i->pivot.x) * size.x, (0.5f - i->pivot.y) * size.y, 0};
  return Bounds(center, size);
}

void VisitCustomField(FieldVisitor& v, const char* name, Sprite& s) {
  std::string n = s.name();
  v.Field(name, n);
  if (n != s.name()) s = Sprite(n);
}

}  // namespace engine
