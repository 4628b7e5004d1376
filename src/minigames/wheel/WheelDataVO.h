#pragma once
// The saved record of the daily lucky wheel ("WHEEL_DATA_KEY"): today's spins, when the day last
// started, today's slot set, the slot of a spin not yet granted and the day of the last automatic
// pop-up. Written as one JSON object in this order; the cached slot as {"RewardObtain": text} or null.
#include <cstdint>
#include <optional>
#include <string>

#include "minigames/wheel/WheelVO.h"

class WheelDataVO {
 public:
  int32_t intradayWheelCount = 0;
  int64_t wheelTimeStamp = 0;  // milliseconds of the game clock at the last day reset
  int32_t rewardListIndex = 0;
  std::optional<WheelVO> cacheRewardItem;
  std::string autoPopDayID;  // "yyyyMMdd"

  std::string ToJson() const;
  // Reads the members the text names over a new record; none (with an error naming `key`) when the text
  // is not an object or a member has the wrong type.
  static std::optional<WheelDataVO> FromJson(const std::string& text, const std::string& key);
};
