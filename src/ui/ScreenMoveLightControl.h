#pragma once
// The screen-wide sweep's "_Offset" driver (see OffsetLightDriver).
#include "ui/OffsetLightDriver.h"

namespace Orv {

class ScreenMoveLightControl : public OffsetLightDriver {
 public:
  YELVO_NO_FIELDS(ScreenMoveLightControl, OffsetLightDriver)

 protected:
  const char* DriverName() const override { return "ScreenMoveLightControl"; }
};

}  // namespace Orv
