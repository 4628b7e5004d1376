#pragma once
// The tutorial manager, one per game. Only what the view framework reads exists so far: whether a
// guide is open (views then announce the end of their opening) and the object that hosts views opened
// into the guide layer (may be missing: such views stay unparented).
#include "engine/scene/GameObject.h"

class GuideManager {
 public:
  static GuideManager& Instance();

  // Loads the tutorial progress and the guide table for the build type; for now it notes itself in
  // Orv::CallTrace ("GuideManager.Init") until the tutorial comes.
  void Init();
  bool isInit = false;

  bool mIsOpenGuide = false;
  engine::Handle<engine::GameObject> mGuideLayer;
  // Whether a guide is open or one is playing; the home screen and its pop-up queue wait for both.
  bool mIsPlayGuide = false;
  bool HasOpenGuide() const { return mIsOpenGuide; }
  bool IsPlayGuide() const { return mIsPlayGuide; }
};

