/*
 * Feeds two material speeds on each fixed step, either from one vector or from a pair of curves.
 */
#include "ui/MoveLightControl3.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/EffectMaterial.h"

namespace Orv {

void MoveLightControl3::Start() { image = TakeOwnImage(*this, "MoveLightControl3"); }

void MoveLightControl3::FixedUpdate() {
  engine::Image* img = image.Get();
  if (!img) return;
  if (AniOrCurve) {
    engine::Material& m = EffectMaterial(*img);
    m.SetFloat("_Speed_X", speed_XY.x);
    m.SetFloat("_Speed_Y", speed_XY.y);
  } else if (!Curve_X.keys.empty()) {
    // Both curves are sampled at the same time value, so the axes stay in step; Curve_X's keys
    // alone decide whether either is written.
    const float t = engine::Time::time();
    engine::Material& m = EffectMaterial(*img);
    m.SetFloat("_Speed_X", Curve_X.Evaluate(t));
    m.SetFloat("_Speed_Y", Curve_Y.Evaluate(t));
  }
}

}  // namespace Orv
