/*
 * Reads the camera's orthographic view and the sprite's own size, then sets one uniform scale on
 * this object. Without a sprite renderer or camera, or with an empty size, the scale stays as it
 * was.
 */
#include "ui/FitScreen3D.h"

#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/NumberFormat.h"

namespace Orv {

void FitScreen3D::Fit() {
  auto* sr = gameObject().GetComponent<engine::SpriteRenderer>();
  engine::Camera* cam = Camera3D.Get();
  if (!sr || !cam) return;
  using engine::NumberFormat;
  engine::Debug::Log("qvo--:FitScreen3D:" + NumberFormat::ToString(cam->pixelWidth()) + ":" +
                     NumberFormat::ToString(cam->pixelHeight()) + ":" + NumberFormat::ToString(cam->scaledPixelWidth()) +
                     ":" + NumberFormat::ToString(cam->scaledPixelHeight()) + ":" +
                     NumberFormat::ToString(engine::Screen::width()) + ":" +
                     NumberFormat::ToString(engine::Screen::height()) + ":" + NumberFormat::ToString(cam->sensorSize.x) +
                     ":" + NumberFormat::ToString(cam->sensorSize.y));
  const engine::Vector2 size = sr->size();
  // These values are divisors below.
  if (size.x <= 0 || size.y <= 0 || engine::Screen::width() <= 0) return;
  const float rScreen = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  const float rSprite = size.y / size.x;
  const float v = 2.0f * cam->orthographicSize;
  // The view is v high and v / rScreen wide. With orthographicSize 5, a 1080×2160 screen and a
  // 10×15 sprite, rScreen 2 exceeds 1.5, so the scale is 10 / 15: the height fits exactly and the
  // width, 6.67, covers the view's 5.
  const float scale = rScreen > rSprite ? v / size.y : (v / rScreen) / size.x;
  transform().set_localScale({scale, scale, scale});
}

}  // namespace Orv
