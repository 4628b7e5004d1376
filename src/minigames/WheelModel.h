#pragma once
#include "activities/ActivityBaseDataModel.h"

// The model of the daily lucky wheel. For now it holds nothing of its own; it grows with its feature. It
// starts through the shared start-up of its base.
class WheelModel : public ActivityBaseDataModel {};
