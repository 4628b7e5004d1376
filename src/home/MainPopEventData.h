#pragma once
// The payload of MAIN_AUTO_POP_SHOW: isUpdata asks the home screen to evaluate every condition again,
// isFromSuccessView marks the return from a won level's results; isDelay is carried but not read. On the
// bus it travels as the list [isDelay, isUpdata, isFromSuccessView].
#include "engine/scene/EventData.h"

class MainPopEventData {
 public:
  bool isDelay = false;
  bool isUpdata = false;
  bool isFromSuccessView = false;

  engine::EventData ToEventData() const;
  // A missing payload or one of another shape gives all flags false.
  static MainPopEventData FromEventData(const engine::EventData& data);
};
