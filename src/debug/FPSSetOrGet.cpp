/*
 * Counts frames against unscaled time and publishes their rate each half second: 30 frames in 0.5
 * seconds give 60.
 */
#include "debug/FPSSetOrGet.h"

#include "core/GameConst.h"
#include "engine/base/Time.h"

void FPSSetOrGet::Awake() {
  if (GameConst::GAME_MODE != GameConstMode::DEBUG) set_enabled(false);
}

void FPSSetOrGet::Update() {
  elapsed_ += engine::Time::unscaledDeltaTime();
  ++frames_;
  if (elapsed_ >= 0.5f) {
    fps = static_cast<float>(frames_) / elapsed_;
    elapsed_ = 0;
    frames_ = 0;
  }
}
