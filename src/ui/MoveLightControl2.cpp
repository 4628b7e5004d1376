/*
 * Samples a curve by game time each frame and writes the result to the image's material.
 */
#include "ui/MoveLightControl2.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/EffectMaterial.h"

namespace Orv {

void MoveLightControl2::Start() { image = TakeOwnImage(*this, "MoveLightControl2"); }

void MoveLightControl2::Update() {
  engine::Image* img = image.Get();
  // An empty curve leaves the material untouched.
  if (!img || Curve_X.keys.empty()) return;
  EffectMaterial(*img).SetFloat(speed, Curve_X.Evaluate(engine::Time::time()));
}

}  // namespace Orv
