#pragma once
#include "activities/ActivityBaseDataModel.h"

// The model of the dice board. For now it holds nothing of its own; it grows with its feature. It starts
// through the shared start-up of its base.
class RichmanModel : public ActivityBaseDataModel {
 public:
  // Answer for the home pop-up queue and icons (settable until the event comes).
  bool checkOpen = false;
  bool CheckOpen() const { return checkOpen; }
};
