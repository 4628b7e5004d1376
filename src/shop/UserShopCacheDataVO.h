#pragma once
// The shop's saved day mark ("USER_SHOP_CACHE_DATA_KEY"): when the daily pack's purchase mark was last
// cleared, in Unix milliseconds.
#include <cstdint>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"

class UserShopCacheDataVO : public Orv::BaseVO {
 public:
  int64_t lastOpenShopMilliTime = 0;

  YELVO_FIELDS(UserShopCacheDataVO, Orv::BaseVO, lastOpenShopMilliTime)
};
