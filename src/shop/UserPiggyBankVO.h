#pragma once
// The saved piggy bank ("USER_PIGGYBANK"): whether a bank is open, since when, its coins, whether the
// player ever bought one, where the last one closed, whether the offer is due at home again, and a
// full copy of the table row the bank works from (a row with Id 0 counts as none).
#include <cstdint>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "shop/IPiggyBankVO.h"

class UserPiggyBankVO : public Orv::BaseVO {
 public:
  bool isOpen = false;
  int64_t openTime = -1;  // game-clock Unix seconds
  int32_t CurPiggyBankCoin = 0;
  bool hadBuy = false;
  int64_t startTime = -1;
  int32_t LastOverPiggyBankLevel = -9999;  // main-line level id
  bool isAutoOpenView = false;
  IPiggyBankVO CurrentPBVo;

  YELVO_FIELDS(UserPiggyBankVO, Orv::BaseVO, isOpen, openTime, CurPiggyBankCoin, hadBuy, startTime,
               LastOverPiggyBankLevel, isAutoOpenView, CurrentPBVo)
};
