#pragma once
#include "activities/ActivityBaseDataModel.h"
#include "core/CallTrace.h"

// The model of the weekend level event. For now it holds nothing of its own; it grows with its feature. It
// starts through the shared start-up of its base.
class WeekendGoLevelModel : public ActivityBaseDataModel {
 public:
  // A won level; noted in Orv::CallTrace until the event counts it.
  void AddWeekendGoLevelNum() { Orv::CallTrace::Record("WeekendGoLevelModel.AddWeekendGoLevelNum"); }
};
