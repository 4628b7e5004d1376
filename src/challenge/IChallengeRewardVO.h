#pragma once
// A row of the challenge reward table "ChallengeRewardList". For now it holds the fields the core
// services read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IChallengeRewardVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(IChallengeRewardVO, id)
};
