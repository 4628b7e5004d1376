#pragma once
// Sprites by name. A Sprite is a small value holding the sprite's name; its size, pivot and borders
// are looked up lazily in the SpriteCatalog, so a layout can say "sprite": "btn_green" before any art is
// loaded and the renderer draws the picture when data/ has it. A Sprite with an empty name is "none";
// one whose name the catalog does not know still counts as set (views behave the same without art) and
// measures 0 x 0.
#include <string>

#include "engine/render/Geometry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"

namespace engine {

struct SpriteInfo {
  int width = 0;            // sprite rectangle in pixels
  int height = 0;
  Vector2 pivot{0.5f, 0.5f};  // normalised within the rectangle
  Vector4 border{};           // left, bottom, right, top, in pixels (sliced drawing)
  float pixelsPerUnit = 100;
  std::string texture;      // the picture that holds it (a file path or an atlas name), for the renderer
  Rect textureRect;         // where the sprite lies in that picture, in pixels (origin bottom-left)
};

class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Sprite&) const = default;

  // Catalog entry; null for none or an unknown name.
  const SpriteInfo* info() const;
  bool IsKnown() const { return info() != nullptr; }
  // The sprite rectangle in pixels (x, y from its picture).
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // The pivot in pixels from the rectangle's bottom-left corner.
  Vector2 pivot() const;
  Vector4 border() const;
  float pixelsPerUnit() const;
  // Local bounds in world units, as a sprite renderer draws it.
  Bounds bounds() const;

 private:
  std::string name_;
};

// Layouts and records store a sprite as its name.
void VisitCustomField(FieldVisitor& v, const char* name, Sprite& s);

}  // namespace engine
