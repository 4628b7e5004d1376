#pragma once
// A row of the piggy bank table "PiggyBank": for a buyer kind (type 1 never bought a bank, 2 bought one)
// and tag, the shop product that sells the bank (StoreId), how long a bank stays open, the coins a won
// level adds and the bank's start and capacity in coins.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IPiggyBankVO {
 public:
  int32_t id = 0;
  int32_t Id = 0;
  int32_t type = 0;
  std::string userTag;
  int32_t StoreId = -1;
  int32_t RemainTime = 0;
  int32_t Coefficient = 0;
  int32_t MinCollectCoin = 0;
  int32_t MaxCollectCoin = 0;

  YELVO_RECORD(IPiggyBankVO, id, Id, type, userTag, StoreId, RemainTime, Coefficient, MinCollectCoin, MaxCollectCoin)
};
