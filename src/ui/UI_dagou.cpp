/*
 * Takes the object's image at Start and rewrites its material values on each fixed step, so field
 * changes show without a further call.
 */
#include "ui/UI_dagou.h"

#include "engine/scene/GameObject.h"
#include "ui/EffectMaterial.h"

namespace Orv {

void UI_dagou::Start() { image = TakeOwnImage(*this, "UI_dagou"); }

void UI_dagou::FixedUpdate() {
  engine::Image* img = image.Get();
  if (!img) return;
  engine::Material& m = EffectMaterial(*img);
  m.SetVector(speed, {speed_XY.x, speed_XY.y, 0, 0});
  m.SetFloat("_Clip", ClipN);
}

}  // namespace Orv
