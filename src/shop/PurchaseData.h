#pragma once
// The purchase payload written into a store order's developerPayload; the game reads back its `id`
// and `shopItemId` to find the product an answer belongs to.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class PurchaseData {
 public:
  std::string name;
  std::string productId;
  int64_t time = 0;
  std::string group;
  std::string shopItemId;
  std::string consumable;
  int32_t id = 0;

  YELVO_RECORD(PurchaseData, name, productId, time, group, shopItemId, consumable, id)
};
