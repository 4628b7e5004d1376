#pragma once
// One sign-in reward: an item and an amount, or a building-slot skin (ID the slot, Num the skin). Also a
// row of the table "SignInReward", keyed by ID, which no sign-in rule reads.
#include <cstdint>

#include "engine/scene/Fields.h"

enum class SignInRewardType : int { None = 0, ItemProp = 1, Cosplay = 2 };

class ISignInRewardVO {
 public:
  int32_t ID = 0;
  SignInRewardType Type = SignInRewardType::None;
  int32_t Num = 0;

  YELVO_RECORD(ISignInRewardVO, ID, Type, Num)
};
