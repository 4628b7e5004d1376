/*
 * Start looks the image up once; without one, or after it is destroyed, the fixed steps do
 * nothing.
 */
#include "ui/EffectUIColor.h"

#include "engine/scene/GameObject.h"
#include "ui/EffectMaterial.h"

namespace Orv {

void EffectUIColor::Start() { image = TakeOwnImage(*this, "EffectUIColor"); }

void EffectUIColor::FixedUpdate() {
  if (engine::Image* img = image.Get()) EffectMaterial(*img).SetColor("_Color", img->color);
}

}  // namespace Orv
