#pragma once
// A row of the dice board's reward table "RichmanReward": one cell of the path, in path order (the row
// at position i has Id i + 1; the last row is the destination). A reward text is entries "id|count"
// joined by ","; empty pays nothing. The display kinds are those of the cell views (0 and 1 plain,
// 2–4 coin and gem icons, 5–7 boxes, 8 the destination).
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class RichmanRewardVO {
 public:
  int32_t Id = 0;
  int32_t RewardType = 0;
  std::string Reward;
  int32_t Weight = 0;  // landing weight of the roll
  int32_t GoldType = 0;
  std::string GoldReward;  // paid instead of Reward while the gold road is active

  YELVO_RECORD(RichmanRewardVO, Id, RewardType, Reward, Weight, GoldType, GoldReward)
};
