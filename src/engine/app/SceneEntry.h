#pragma once
// The component the engine calls when the scene starts, once per frame with the frame time (before
// other components update), and when the app is paused or resumed.
#include "engine/scene/Component.h"

namespace engine {

class SceneEntry : public Component {
 public:
  virtual void OnSceneStart() {}
  virtual void OnFrame(float dt) { (void)dt; }
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}
};

}  // namespace engine
