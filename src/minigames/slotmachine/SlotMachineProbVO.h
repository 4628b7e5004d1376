#pragma once
// A row of the slot machine probability table "SlotMachine". The first row drawn decides the result's
// grade (1 three different rewards, 2 a pair, otherwise three equal symbols); its weight is taken from
// the column of the current streak.
#include <array>
#include <cstdint>

#include "core/IRandomObject.h"
#include "engine/scene/Fields.h"

class SlotMachineProbVO : public IRandomObject {
 public:
  int32_t id = 0;
  int32_t grade = 0;
  int32_t type = 0;  // groups the rows that share a removed row's weight
  int32_t rewardId = 0;
  float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0, weight4 = 0, weight5 = 0, weight6 = 0, weight7 = 0,
        weight8 = 0, weight9 = 0, weight10 = 0, weight50 = 0;
  // The weight of the current draw, copied from one of the columns (not in the table).
  float currentWeight = 0;

  float Weight() const override { return currentWeight; }

  // The twelve columns in streak order: weight0 .. weight10, then weight50.
  std::array<float*, 12> Columns() {
    return {&weight0, &weight1, &weight2, &weight3, &weight4, &weight5,
            &weight6, &weight7, &weight8, &weight9, &weight10, &weight50};
  }
  // The column of a streak value 0 .. 10 or 50; others read weight50.
  float Column(int32_t n) const {
    const float all[] = {weight0, weight1, weight2, weight3, weight4, weight5,
                         weight6, weight7, weight8, weight9, weight10};
    return n >= 0 && n <= 10 ? all[n] : weight50;
  }

  YELVO_RECORD(SlotMachineProbVO, id, grade, type, rewardId, weight0, weight1, weight2, weight3, weight4, weight5,
               weight6, weight7, weight8, weight9, weight10, weight50)
};
