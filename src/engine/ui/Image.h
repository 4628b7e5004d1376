#pragma once
// A sprite drawn in a rectangle: simple (stretched, or fitted with preserveAspect), sliced (nine parts by
// the sprite's borders), tiled (drawn as simple here) or filled (horizontal, vertical or radial, by
// fillAmount from fillOrigin). With no sprite it is a plain rectangle of `color`. Its preferred size is the
// sprite's size in pixels, so SetNativeSize and layout groups size it like the original.
#include <memory>

#include "engine/render/Pictures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // fillOrigin values per method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Sprite sprite;
  Sprite overrideSprite;  // drawn instead of `sprite` while set (transitions)
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  bool fillClockwise = true;
  int fillOrigin = 0;
  float alphaHitTestMinimumThreshold = 0;

  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
  const Sprite& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  bool hasBorder() const;
  // Sprite pixels per canvas unit (sprite pixels per unit over the canvas's reference pixels per unit).
  float pixelsPerUnit() const;

  void SetNativeSize() override;
  void PopulateMesh(VertexHelper& vh) const override;
  // The picture of the active sprite, held by this image from its first drawing until its sprite shows
  // another picture or the image is destroyed; null for none or an unknown sprite.
  const std::shared_ptr<Texture2D>& DrawnPicture() const;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  void AddLayoutInputs(LayoutFingerprint& out) const override;

  YELVO_NAMED_FIELDS(Image, Graphic, (sprite, sprite), (type, type), (preserveAspect, preserveAspect),
                     (fillCenter, fillCenter), (fillMethod, fillMethod), (fillAmount, fillAmount_),
                     (fillClockwise, fillClockwise), (fillOrigin, fillOrigin))

 private:
  void AddSimple(VertexHelper& vh, Rect r) const;
  void AddSliced(VertexHelper& vh, Rect r) const;
  void AddFilled(VertexHelper& vh, Rect r) const;
  float fillAmount_ = 1;
  mutable Pictures::Holder picture_;
};

}  // namespace engine
