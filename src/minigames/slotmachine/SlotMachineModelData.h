#pragma once
// The slot machine's saved counters of the period ("KEY_SLOTMACHINE_DATA").
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/OrderedDict.h"

class SlotMachineModelData {
 public:
  int32_t times = 0;       // spins since the last pair or three-equal result (the win spin counts 1)
  double freeTime = 0;     // UTC milliseconds of the last free spin on the device clock; 0 none this period
  int32_t tenTimes = 0;    // step 1 .. 10 of a running ten-spin series; 0 none
  int32_t totalTimes = 0;  // spins this period
  int32_t totalMoney = 0;  // coins paid for spins this period
  int32_t totalReward = 0; // coins and diamonds won, plus 240 per completed skin or clothing
  engine::OrderedDict<int32_t, int32_t> slotChipDic;  // reward id → chips collected

  void Clear();
  // The chips of a reward; a reward without an entry gets one of 0.
  int32_t GetNowNumById(int32_t id);
  // Chips 0 or more are added (the entry made when missing); a negative value removes an entry holding
  // chips.
  void SetNowNumById(int32_t id, int32_t chips);

  // One JSON object with the seven fields; the chips as an object keyed by the reward id in decimal.
  std::string ToJson() const;
  // None (with an error naming the save) when the text is not such an object.
  static std::optional<SlotMachineModelData> FromJson(const std::string& text);
};
