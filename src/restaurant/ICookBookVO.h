#pragma once
// A row of the recipe table "CookBook", keyed by ID. For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class ICookBookVO {
 public:
  int32_t ID = 0;
  std::string PicName;
  std::string EnName;  // text key of the recipe's name

  YELVO_RECORD(ICookBookVO, ID, PicName, EnName)
};
