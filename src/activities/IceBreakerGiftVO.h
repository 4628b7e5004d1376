#pragma once
// The ice-breaker chain's saved record ("USER_ICE_SPECIALGIFT_KEY"): whether an offer runs, the order
// of the last opened offer (0 none yet), its product id in platform-neutral form, whether the chain is
// over, when the running offer opened (game-clock Unix seconds) and the main-line level id at which the
// last offer closed.
#include <cstdint>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"

class SpecialGiftVO : public Orv::BaseVO {
 public:
  bool isOpen = false;
  int32_t giftIndex = 0;
  int32_t giftId = 0;
  bool isEnd = false;
  int64_t openTime = -1;
  int32_t LastOverLevel = -9999;

  YELVO_FIELDS(SpecialGiftVO, Orv::BaseVO, isOpen, giftIndex, giftId, isEnd, openTime, LastOverLevel)
};
