#pragma once
// The tutorial manager, one per game. Only what the view framework reads exists so far: whether a
// guide is open (views then announce the end of their opening) and the object that hosts views opened
// into the guide layer (may be missing: such views stay unparented).
#include <string>

#include "engine/scene/GameObject.h"
#include "story/GuideModel.h"

class GuideManager {
 public:
  static GuideManager& Instance();

  // Loads the tutorial progress and the guide table for the build type; for now it notes itself in
  // Orv::CallTrace ("GuideManager.Init") until the tutorial comes.
  void Init();
  bool isInit = false;

  bool mIsOpenGuide = false;
  engine::Handle<engine::GameObject> mGuideLayer;

  // The level views while a level is open (the tutorial points into them); null otherwise.
  engine::Handle<engine::GameObject> mGameViewLogic;
  engine::Handle<engine::GameObject> mGameUIViewLogic;
  // Whether a swiped word is the one an open guide waits for; without guides every word is.
  bool CrossWordValid(const std::string&) const { return true; }
  // Whether a function (booster "2001" lightning, "2002" hint, "2003" finger) is unlocked; the guide
  // table comes with the tutorial, until then every function is open.
  bool GetOpenState(const std::string&) const { return true; }
  GuideModel mGuideModel;
  // Whether a guide is open or one is playing; the home screen and its pop-up queue wait for both.
  bool mIsPlayGuide = false;
  bool HasOpenGuide() const { return mIsOpenGuide; }
  bool IsPlayGuide() const { return mIsPlayGuide; }
  // The slot-skin feature's flags that the task line sets once unlock condition 3 holds (kept in memory
  // until the tutorial's progress comes).
  bool isOpenCosplay = false;
  bool finishCosplayAnim = false;
  bool IsOpenCosplay() const { return isOpenCosplay; }
  void SetCosplayOpenState(bool open) { isOpenCosplay = open; }
  void SetFinishCosplayAnim(bool finished) { finishCosplayAnim = finished; }
};

