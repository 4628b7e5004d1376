#pragma once
// A row of the table "UserTagNoVideo": after level `level` is won, a player who watched fewer than
// `videoNums` rewarded videos becomes interstitial.
#include <cstdint>

#include "engine/scene/Fields.h"

class IUserTagNoVideo {
 public:
  int32_t id = 1;
  int32_t level = 1;
  int32_t videoNums = 10;

  YELVO_RECORD(IUserTagNoVideo, id, level, videoNums)
};
