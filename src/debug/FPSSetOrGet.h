#pragma once
// The frame-rate overlay of the debug build: measures the frame rate over half-second windows. It
// switches itself off unless the build mode is debug. For now it only measures; the corner text comes
// with the debug tools.
#include "engine/scene/Component.h"

class FPSSetOrGet : public engine::Component {
 public:
  float fps = 0;  // the last measured rate

  YELVO_NO_FIELDS(FPSSetOrGet, engine::Component)

 protected:
  void Awake() override;
  void Update() override;

 private:
  float elapsed_ = 0;
  int frames_ = 0;
};
