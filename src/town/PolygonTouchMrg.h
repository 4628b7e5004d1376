#pragma once
// The town's touch picking. Only the camera that renders the UI canvas exists so far.
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

class PolygonTouchMrg {
 public:
  static PolygonTouchMrg& Instance();
  static bool Exists();

  engine::Handle<engine::Camera> uiCamea;
};
