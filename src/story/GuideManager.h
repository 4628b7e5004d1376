#pragma once
// The tutorial manager, one per game. Only what the view framework reads exists so far: whether a
// guide is open (views then announce the end of their opening) and the object that hosts views opened
// into the guide layer (may be missing: such views stay unparented).
#include "engine/scene/GameObject.h"

class GuideManager {
 public:
  static GuideManager& Instance();

  bool mIsOpenGuide = false;
  engine::Handle<engine::GameObject> mGuideLayer;
};

