#pragma once
// A row of the piggy bank table "PiggyBank". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IPiggyBankVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(IPiggyBankVO, id)
};
