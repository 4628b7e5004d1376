#pragma once
// A row of the shop order table "ShopRank": for one segmentation tag and page type (1000 the main
// page, 2000 the "more" page) the platform-neutral shop ids in display order, joined by ";".
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IShopRankVO {
 public:
  int32_t id = 0;
  std::string userTag;
  int32_t Type = 0;
  std::string Rank;

  YELVO_RECORD(IShopRankVO, id, userTag, Type, Rank)
};
