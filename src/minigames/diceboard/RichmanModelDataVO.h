#pragma once
// The dice board's saved record ("KEY_RICHMAN_DATA"): the general dice owned (never below 0), the
// token's cell (index into the reward table) and the cells it landed on, in landing order.
#include <cstdint>
#include <vector>

#include "core/BaseVO.h"

class RichmanModelDataVO : public Orv::BaseVO {
 public:
  int32_t countGeneral = 0;
  int32_t currentIdx = 0;
  std::vector<int32_t> recordList;

  YELVO_FIELDS(RichmanModelDataVO, Orv::BaseVO, countGeneral, currentIdx, recordList)
};

// The end conversion of the remaining general dice: `ratio` dice per unit of item `itemId`.
struct RichmanModelConversionData {
  int32_t ratio = 0;
  int32_t itemId = 0;
};
