#pragma once
// Drives a light sweep's "_Offset" every frame: with m_type curve, `curve` at the time since the game started (when it has keys);
// with m_type animation, the value `ani`, which the object's own animation moves. The drivers built on it differ only in
// the name layouts know them by.
#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Orv {

class OffsetLightDriver : public engine::Component {
 public:
  enum class type1 { curve = 0, animation = 1 };

  engine::Handle<engine::Image> image;
  type1 m_type = type1::curve;
  engine::AnimationCurve curve;
  float ani = 0;

  YELVO_FIELDS(OffsetLightDriver, engine::Component, image, m_type, curve, ani)

 protected:
  // The name the missing-image error gives.
  virtual const char* DriverName() const = 0;
  void Start() override;
  void Update() override;
};

}  // namespace Orv
