#pragma once
// The in-level wheel's saved spin counts ("LevelWheelData"): the local day (day of the year and year) on
// which the day count started, the spins of that day and the spins since the last won level. A record
// written before the year was kept has Year 0 and counts as this year's.
#include <cstdint>

#include "core/BaseVO.h"

class GameWheelData : public Orv::BaseVO {
 public:
  int32_t Date = 0;
  int32_t TodaySpinTime = 0;
  int32_t LevelSpinTime = 0;
  int32_t Year = 0;
  YELVO_FIELDS(GameWheelData, Orv::BaseVO, Date, TodaySpinTime, LevelSpinTime, Year)
};
