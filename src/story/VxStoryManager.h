#pragma once
// The story manager, one per game. Only its camera exists so far (the camera that shows the town and
// the story scene; the canvas conversions project through it).
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

class TownViewLogic;

class VxStoryManager {
 public:
  static VxStoryManager& Instance();
  static bool Exists();

  engine::Handle<engine::Camera> mCamera;
  // The town camera object of the story session (none until the story engine comes); switched off before
  // the first level.
  engine::Handle<engine::GameObject> m_townCamera;
  // True while a story plays (set by the story engine when it comes; tests set it).
  bool isStorying = false;

  // Creates, once, the town camera object "town_camera" (orthographic, drawing the "TownView" layer over
  // the game camera and under the UI) with the town camera's limits of the current map.
  void Init();
  // Stores the town view and fits the camera's movable rectangle to its "TownBackground" sprite.
  void SetTownView(TownViewLogic* view);
  // Gives the town camera the map's movement rectangle and zoom limit ((0, 0, 32.7, 22) and 0.8 without).
  void SetMoveRect(engine::Rect rect, float maxCameraScale);
  TownViewLogic* townView = nullptr;
};
