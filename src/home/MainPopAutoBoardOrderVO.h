#pragma once
// A row of the home pop-up order table "AutoBoardOrder". For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class MainPopAutoBoardOrderVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(MainPopAutoBoardOrderVO, id)
};
