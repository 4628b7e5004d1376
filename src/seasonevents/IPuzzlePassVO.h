#pragma once
// A row of the season pass table "PuzzlePass". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IPuzzlePassVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(IPuzzlePassVO, id)
};
