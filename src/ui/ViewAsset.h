#pragma once
// An asset a view or the view manager keeps count of: a sprite (by name), a sprite atlas or a picture.
// The loaders own the assets; this is only their identity, compared by kind and object (sprites by name).
#include <string>

#include "engine/render/Sprite.h"

class AtlasAsset;
namespace engine {
class Texture2D;
}

namespace Orv {

class ViewAsset {
 public:
  enum class Kind { None, Sprite, Atlas, Texture };

  ViewAsset() = default;
  ViewAsset(const engine::Sprite& s) : kind_(s ? Kind::Sprite : Kind::None), sprite_(s) {}  // NOLINT
  ViewAsset(const AtlasAsset* a) : kind_(a ? Kind::Atlas : Kind::None), ptr_(a) {}  // NOLINT
  ViewAsset(const engine::Texture2D* t) : kind_(t ? Kind::Texture : Kind::None), ptr_(t) {}  // NOLINT

  Kind kind() const { return kind_; }
  bool empty() const { return kind_ == Kind::None; }
  const engine::Sprite& sprite() const { return sprite_; }
  const AtlasAsset* atlas() const { return kind_ == Kind::Atlas ? static_cast<const AtlasAsset*>(ptr_) : nullptr; }
  const engine::Texture2D* texture() const {
    return kind_ == Kind::Texture ? static_cast<const engine::Texture2D*>(ptr_) : nullptr;
  }
  bool operator==(const ViewAsset& o) const {
    return kind_ == o.kind_ && ptr_ == o.ptr_ && sprite_.name() == o.sprite_.name();
  }

 private:
  Kind kind_ = Kind::None;
  const void* ptr_ = nullptr;
  engine::Sprite sprite_;
};

}  // namespace Orv
