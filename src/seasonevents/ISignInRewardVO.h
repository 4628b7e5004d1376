#pragma once
// A row of the sign-in reward table "SignInReward", keyed by ID. For now it holds the fields the core
// services read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class ISignInRewardVO {
 public:
  int32_t ID = 0;

  YELVO_RECORD(ISignInRewardVO, ID)
};
