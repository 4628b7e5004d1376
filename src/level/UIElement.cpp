/*
 * Finds the image on its own object on first use and keeps the handle, so later calls skip the
 * lookup; without an image the call ends before loading.
 */
#include "level/UIElement.h"

#include "boot/res/ResLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void UIElement::setIcon(const std::string& val) {
  if (!icon.Get()) icon = gameObject().GetComponent<engine::Image>();
  engine::Image* img = icon.Get();
  if (!img) return;
  const engine::Sprite* s = resLoader ? resLoader->LoadSync<engine::Sprite>(val) : nullptr;
  if (!s) {
    engine::Debug::LogWarning("UIElement: no sprite '" + val + "'");
    return;
  }
  img->sprite = *s;
  img->SetNativeSize();
  transform().set_localScale(engine::Vector3::one());
}
