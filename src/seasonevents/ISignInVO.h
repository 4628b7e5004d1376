#pragma once
// A row of the sign-in table "EveryDaySign". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class ISignInVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(ISignInVO, id)
};
