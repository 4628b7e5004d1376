#pragma once
// The activity types the server lists; a record names its type as decimal text ("1007").
#include <string>

enum class ActivityTypeID {
  Wheel = 1005,
  CommonGoldGift = 1007,
  CommonDiamondGift = 1008,
  CommonPropGift = 1009,
  CommonMixtureGift = 1010,
  WeekendGoLevel = 1011,
  DiningCar = 1015,
  CommonStrategyGiftDiamond = 1020,
  CommonStrategyGiftGold = 1021,
  Takeaway = 1022,
  Richman = 1023,
  SlotMachine = 1024,
};

inline std::string ActivityTypeText(ActivityTypeID id) { return std::to_string(static_cast<int>(id)); }
