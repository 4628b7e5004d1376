#pragma once
// The ids of the automatic home pop-ups (37 and 43 are not used) and the kinds of their requests.
#include <string>

enum class MainPopId : int {
  None = 0,
  SIGN = 1,
  ICE_GIFT = 2,
  PIG_BANK = 3,
  PUSH_NOTICE = 4,
  RATE = 5,
  HOT_REWARD = 6,
  RANKING = 7,
  EXCHANGE = 8,
  TASK = 9,
  WHEEL = 10,
  BOOMING = 11,
  REMOVE_ADS = 12,
  FURNITURE = 13,
  COMMON_GOLD_GIFT = 14,
  COMMON_DIAMOND_GIFT = 15,
  COMMON_PROP_GIFT = 16,
  COMMON_MIXTURE_GIFT = 17,
  VERSION_UPDATE = 18,
  OFFLINEINCOME = 19,
  HALLOWEEN = 20,
  HALLOWEEN_GIFT = 21,
  FBBindFail = 22,
  FBLoginView = 23,
  HALLOWEEN_HOT = 24,
  WeekendGoLevel_preHot = 25,
  WeekendGoLevel = 26,
  DINING_CAR = 27,
  CHRISTMAS = 28,
  CHRISTMAS_GIFT = 29,
  NEW_YEARS_DAY = 30,
  PUZZLE_VIEW = 31,
  PREFERENTIAL_GIFT_GEM = 32,
  PREFERENTIAL_GIFT_GOLD = 33,
  EASTER = 34,
  EASTER_PREHEAT = 35,
  EASTER_GIFT = 36,
  EXCHANGE_FURNITURE = 38,
  EXCHANGE_DOUBLE = 39,
  EXCHANGE_LEAF = 40,
  TAKEAWAY = 41,
  REMOVE_ADS_LimitedGift = 42,
  RICHMAN = 44,
  PRIVACY_NOTICE = 45,
  CHALLENGE_LEVEL = 46,
  Challenge_Unlock_Stage = 47,
  SLOTMACHINE = 48,
};

// The kind of a request; a forced request of another kind than the last counted one makes its id due
// once more.
enum class MainPopType : int { DEFALUT = 0, TIME = 1, UNLOCK_ALL = 2 };

// The enumeration name ("SIGN"); the number for a value without a name.
std::string MainPopIdName(MainPopId id);
