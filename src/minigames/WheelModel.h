#pragma once
#include <cstdint>

#include "activities/ActivityBaseDataModel.h"

// The model of the daily lucky wheel. For now it holds nothing of its own; it grows with its feature. It
// starts through the shared start-up of its base.
class WheelModel : public ActivityBaseDataModel {
 public:
  int64_t LastShowGameWheelBtnTime = 0;  // Unix seconds: when the in-level wheel button was last shown
  int ErrorTime = 0;
  // False makes the finger target view hide its close button once (a finger won on the in-level wheel).
  bool ShowFingerClose = true;
  // The level screen checks the in-level wheel offer only while this is set.
  static inline bool CanCheckWheel = true;  // wrong swipes in a row on the board; a board word sets it back to 0
};
