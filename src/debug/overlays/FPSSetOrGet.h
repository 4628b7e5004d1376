#pragma once
// The frame-rate overlay: measures the frame rate over windows of 1.5 seconds and, while ShowFPS is on
// (the debug option "设置FPS"), prints "FPS:" and the last window's rate in the screen's top-left area
// through the immediate-mode GUI pass. The scene entry adds it in every build mode; outside the debug
// mode it switches itself off when it wakes, so it neither measures nor draws.
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

class FPSSetOrGet : public engine::Component {
 public:
  static inline bool ShowFPS = false;

  float fpsByDeltaTime = 1.5f;  // one measuring window, seconds
  float passedTime = 0;
  int frameCount = 0;
  float realtimeFPS = 0;        // the last finished window's rate; 0 until the first
  engine::Rect rect{200, 150, 300, 200};  // screen pixels from the top-left

  YELVO_NO_FIELDS(FPSSetOrGet, engine::Component)

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnGUI();
};
