#pragma once
// The town camera. So far it keeps the camera it moves (made by the story manager as "town_camera"), the
// map's movement rectangle and zoom limit, and the focus on the player's character, which notes itself in
// Orv::CallTrace ("TownCamera.FocusToCharacter"). Drag, zoom and focus moves come with the town's touch.
// One instance for the run; the engine reset discards it.
#include "engine/render/Camera.h"
#include "engine/scene/MathTypes.h"

class TownCamera {
 public:
  static TownCamera& Instance();
  void FocusToCharacter();
  // A factor of the initial orthographic size (larger shows more of the map).
  void SetCameraScale(float scale);
  int focusRequests = 0;

  engine::Handle<engine::Camera> camera;
  engine::Rect moveRect{0, 0, 32.7f, 22};
  float maxCameraScale = 0.8f;
  float cameraScale = 1;
  float initOrthographicSize = 3.2f;
};
