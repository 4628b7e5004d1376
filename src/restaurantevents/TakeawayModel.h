#pragma once
#include "activities/ActivityBaseDataModel.h"

// The model of the pizza-delivery event. It starts through the shared start-up of its base. For now it
// holds only the double offer's multiple the results screen reads (2 while the offer runs, else 1);
// the rest grows with its feature.
class TakeawayModel : public ActivityBaseDataModel {
 public:
  int GetDoubleItemMultiple() const { return doubleItemMultiple; }
  int doubleItemMultiple = 1;
};
