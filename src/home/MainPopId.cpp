/*
 * Gives a pop-up id its readable name for logs and trace notes by scanning a fixed table, and
 * falls back to the number.
 */
#include "home/MainPopId.h"

#include <array>
#include <utility>

std::string MainPopIdName(MainPopId id) {
  // The size has to match the rows: the values 0 to 48 are 49, less the unused 37 and 43, which
  // makes 47. A new id needs a row here and a larger size.
  static const std::array<std::pair<int, const char*>, 47> kNames{{
      {0, "None"}, {1, "SIGN"}, {2, "ICE_GIFT"}, {3, "PIG_BANK"}, {4, "PUSH_NOTICE"}, {5, "RATE"},
      {6, "HOT_REWARD"}, {7, "RANKING"}, {8, "EXCHANGE"}, {9, "TASK"}, {10, "WHEEL"}, {11, "BOOMING"},
      {12, "REMOVE_ADS"}, {13, "FURNITURE"}, {14, "COMMON_GOLD_GIFT"}, {15, "COMMON_DIAMOND_GIFT"},
      {16, "COMMON_PROP_GIFT"}, {17, "COMMON_MIXTURE_GIFT"}, {18, "VERSION_UPDATE"}, {19, "OFFLINEINCOME"},
      {20, "HALLOWEEN"}, {21, "HALLOWEEN_GIFT"}, {22, "FBBindFail"}, {23, "FBLoginView"}, {24, "HALLOWEEN_HOT"},
      {25, "WeekendGoLevel_preHot"}, {26, "WeekendGoLevel"}, {27, "DINING_CAR"}, {28, "CHRISTMAS"},
      {29, "CHRISTMAS_GIFT"}, {30, "NEW_YEARS_DAY"}, {31, "PUZZLE_VIEW"}, {32, "PREFERENTIAL_GIFT_GEM"},
      {33, "PREFERENTIAL_GIFT_GOLD"}, {34, "EASTER"}, {35, "EASTER_PREHEAT"}, {36, "EASTER_GIFT"},
      {38, "EXCHANGE_FURNITURE"}, {39, "EXCHANGE_DOUBLE"}, {40, "EXCHANGE_LEAF"}, {41, "TAKEAWAY"},
      {42, "REMOVE_ADS_LimitedGift"}, {44, "RICHMAN"}, {45, "PRIVACY_NOTICE"}, {46, "CHALLENGE_LEVEL"},
      {47, "Challenge_Unlock_Stage"}, {48, "SLOTMACHINE"},
  }};
  for (const auto& [value, name] : kNames)
    if (value == static_cast<int>(id)) return name;
  // An id without a row, such as 37, comes out as "37", so a bad table value can still be read in
  // a log.
  return std::to_string(static_cast<int>(id));
}
