/*
 * Writes the sweep's offset each frame from the source that m_type selects, a curve over game time
 * or a plain value.
 */
#include "ui/OffsetLightDriver.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/EffectMaterial.h"

namespace Orv {

void OffsetLightDriver::Start() { image = TakeOwnImage(*this, DriverName()); }

void OffsetLightDriver::Update() {
  engine::Image* img = image.Get();
  if (!img) return;
  if (m_type == type1::curve) {
    // An empty curve writes nothing, so the material keeps its present offset.
    if (!curve.keys.empty()) EffectMaterial(*img).SetFloat("_Offset", curve.Evaluate(engine::Time::time()));
  } else if (m_type == type1::animation) {
    EffectMaterial(*img).SetFloat("_Offset", ani);
  }
}

}  // namespace Orv
