/*
 * Compares speed_x with the last written value each frame, so an unchanged speed costs no material
 * access.
 */
#include "ui/MoveLightControl.h"

#include "engine/scene/GameObject.h"
#include "ui/EffectMaterial.h"

namespace Orv {

void MoveLightControl::Start() { image = TakeOwnImage(*this, "MoveLightControl"); }

void MoveLightControl::Update() {
  engine::Image* img = image.Get();
  if (!img || speed_x == lastSpeed) return;
  EffectMaterial(*img).SetFloat("_Speed_x", speed_x);
  lastSpeed = speed_x;
}

}  // namespace Orv
