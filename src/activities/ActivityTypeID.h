#pragma once
// The activity types the server lists; a record names its type as decimal text ("1007").
#include <string>

enum class ActivityTypeID {
  ICE = 1001,
  PIGGY = 1002,
  RANKING = 1003,
  WHEEL = 1005,
  EXCHANGE = 1006,
  COMMON_GOLD_GIFT = 1007,
  COMMON_DIAMOND_GIFT = 1008,
  COMMON_PROP_GIFT = 1009,
  COMMON_MIXTURE_GIFT = 1010,
  WEEKEND_GO_LEVEL = 1011,
  HALLOWEEN_PREHEAT = 1012,
  HALLOWEEN = 1013,
  CHRISTMAS_PREHEAT = 1014,
  DINING_CAR = 1015,
  CHRISTMAS = 1016,
  NEW_YEAR = 1017,
  EASTER_PREHEAT = 1018,
  EASTER = 1019,
  PREFERENTIAL_GIFT_GEM = 1020,
  PREFERENTIAL_GIFT_GOLD = 1021,
  TAKEAWAY = 1022,
  RICHMAN = 1023,
  SLOTMACHINE = 1024,
};

inline std::string ActivityTypeText(ActivityTypeID id) { return std::to_string(static_cast<int>(id)); }
