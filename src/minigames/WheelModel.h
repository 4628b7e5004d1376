#pragma once
#include <cstdint>

#include "activities/ActivityBaseDataModel.h"
#include "core/CallTrace.h"

// The model of the daily lucky wheel. For now it holds nothing of its own; it grows with its feature. It
// starts through the shared start-up of its base.
class WheelModel : public ActivityBaseDataModel {
 public:
  int64_t LastShowGameWheelBtnTime = 0;  // Unix seconds: when the in-level wheel button was last shown
  int ErrorTime = 0;
  // A won level counts towards the in-level wheel; noted in Orv::CallTrace until the wheel comes.
  void GameWheelPassLevel() { Orv::CallTrace::Record("WheelModel.GameWheelPassLevel"); }  // wrong swipes in a row on the board; a board word sets it back to 0
};
