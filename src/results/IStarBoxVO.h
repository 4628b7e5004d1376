#pragma once
// A row of the star box table "CoinBox": the amount that fills a box (main-line wins on the results
// screen, combo stars in the word-game-only build) and its reward ("id|count;id|count").
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "player/ItemVO.h"

class IStarBoxVO {
 public:
  int32_t id = 0;
  int32_t Count = 0;
  std::string reward;

  // Every entry of exactly two "|"-fields, in order (a field that is not a number reads 0).
  std::vector<ItemVO> GetRewardList() const;

  YELVO_RECORD(IStarBoxVO, id, Count, reward)
};
