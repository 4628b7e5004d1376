#pragma once
// When a home pop-up was last shown (milliseconds since 1970 by the device clock, 0 not marked) and the
// main-line level at which a level-bound pop-up was last shown (0 never).
#include <cstdint>

#include "core/BaseVO.h"

class MainPopVo : public Orv::BaseVO {
 public:
  int64_t time = 0;
  int32_t level = 0;

  YELVO_FIELDS(MainPopVo, Orv::BaseVO, time, level)
};
