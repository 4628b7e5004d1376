#pragma once
// A row of the staff shop table "NpcShop": an NPC for sale, its price (item id and count) and whether the
// shop shows it (IsShow 1).
#include <cstdint>

#include "engine/scene/Fields.h"

class INPCEmployShopVO {
 public:
  static constexpr int32_t ShowInShop = 1;

  int32_t ID = 1;
  int32_t NpcID = 1;
  int32_t ConsumeType = 1001;
  int32_t ConsumeNum = 100;
  int32_t IsShow = 0;
  int32_t Task = 1;

  // Whether the player owns the offer's NPC.
  bool isNpcUnlock() const;
  // Whether the offer may be listed: always for an NPC of the shop's NPC list, else once the
  // downloadable assets are complete.
  bool isTaskUnlock() const;

  YELVO_RECORD(INPCEmployShopVO, ID, NpcID, ConsumeType, ConsumeNum, IsShow, Task)
};
