#pragma once
// One reward cell of the mail view: its icon, count and scale, and for a limited item its hours, for a
// skin the skin's picture.
#include <string>

#include "engine/scene/MathTypes.h"

class ResLoader;

struct MailRewardBaseData {
  ResLoader* resLoader = nullptr;
  std::string iconName;
  int itemNum = 0;
  float iconScale = 0.6f;
  engine::Vector3 iconVec3{};
  bool isLimitedItem = false;
  int limitedHour = 0;
  bool isCosplay = false;
  std::string cosplayName;
};
