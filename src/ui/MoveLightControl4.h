#pragma once
// A light sweep's "_Offset" driver (see OffsetLightDriver).
#include "ui/OffsetLightDriver.h"

namespace Orv {

class MoveLightControl4 : public OffsetLightDriver {
 public:
  YELVO_NO_FIELDS(MoveLightControl4, OffsetLightDriver)

 protected:
  const char* DriverName() const override { return "MoveLightControl4"; }
};

}  // namespace Orv
