#pragma once
// Scales a sprite background so that it covers the whole view of a camera (cut on one axis), once,
// when it starts.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Orv {

class FitScreen3D : public engine::Component {
 public:
  engine::Handle<engine::Camera> Camera3D;

  void Fit();

  YELVO_FIELDS(FitScreen3D, engine::Component, Camera3D)

 protected:
  void Start() override { Fit(); }
};

}  // namespace Orv
