#pragma once
// A queued score fly-out of a challenge level: where it starts, the points and the delay before it shows.
#include <cstdint>

#include "engine/scene/MathTypes.h"

class CollectNumberInfo {
 public:
  engine::Vector3 starPos{};
  int32_t num = 0;
  float delay = 0;
};
