/*
 * Maps an item id to a sprite name through two separate switches, one per icon size. The id sets
 * differ: 1002 has just a small icon and 1009 just a big one, so a hit in one table promises
 * nothing about the other.
 */
#include "home/RewardVO.h"

std::optional<std::string> RewardVO::getFileName(int rId) {
  switch (rId) {
    case 1001: return "common_gold_small_new";
    case 1002: return "ui_common_star";
    case 1004: return "ui_commo_small_diamond";
    case 1011: return "uimain_prosperityicon1";
    case 1014: return "icon_easter_eggs";
    case 2001: return "ui_fire";
    case 2002: return "dengpao";
    case 2003: return "shouzhi";
    default: return std::nullopt;
  }
}

std::optional<std::string> RewardVO::getFileBigName(int rId) {
  switch (rId) {
    case 1001: return "ui_common_BigGoldMore";
    case 1004: return "ui_common_BigGemMore";
    case 1009: return "NotEnough_Leaf";
    case 1019: return "ui_richman_playIcon2";
    case 2001: return "ui_common_BigLightning";
    case 2002: return "ui_common_BigHint";
    case 2003: return "ui_common_BigRocket";
    default: return std::nullopt;
  }
}
