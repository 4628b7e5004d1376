#pragma once
// A row of the star box table "CoinBox": the wins that fill a box and its reward
// ("id|count;id|count"). For now it holds the fields the core services read; its feature adds the
// rest.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IStarBoxVO {
 public:
  int32_t id = 0;
  int32_t Count = 0;
  std::string reward;

  YELVO_RECORD(IStarBoxVO, id, Count, reward)
};
