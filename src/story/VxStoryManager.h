#pragma once
// The story manager, one per game. Only its camera exists so far (the camera that shows the town and
// the story scene; the canvas conversions project through it).
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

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
};

