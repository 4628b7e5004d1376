#pragma once
// One reward row of the mail, season-pass and wheel tables: what it gives (an item, a building skin,
// ad-free days, …), which one and how many. Read by ItemRewardVO::MoreRewardDataChangeItemVO.
#include <cstdint>

#include "engine/scene/Fields.h"

enum class EMoreRewardType : int { None = 0, Item = 1, CosPlay = 2, NPC = 3, ADS = 4, Cloth = 5 };

class AMoreRewardData {
 public:
  EMoreRewardType reward_Type = EMoreRewardType::None;
  int32_t reward_id = 0;
  int32_t reward_num = 0;
  int32_t gameItemType = 0;
  int32_t weight = 0;
  float ad_reward_rate = 0;

  YELVO_RECORD(AMoreRewardData, reward_Type, reward_id, reward_num, gameItemType, weight, ad_reward_rate)
};
