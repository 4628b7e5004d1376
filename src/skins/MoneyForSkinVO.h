#pragma once
// A row of the decoration shop table "MoneyForSkin": one theme, its skins in the theme's own order and
// the task whose town area gates it. reward: entries joined by ';', each "type|slot|skin,item|price".
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class MoneyForSkinVO {
 public:
  int32_t id = 0;
  std::string reward;
  int32_t task = 0;

  YELVO_RECORD(MoneyForSkinVO, id, reward, task)
};
