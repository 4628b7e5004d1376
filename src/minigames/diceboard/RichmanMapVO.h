#pragma once
// A row of the dice board's page layout "RichmanMap", the same for every page. The first 30 rows are the
// page's path cells in path order (`idx` 1 to 30); the rest are decorations.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class RichmanMapVO {
 public:
  int32_t idx = 0;        // a path cell's 1-based place on the page's path
  std::string mapId;      // grid place "row,column": row 1–18 from the bottom, column 1–4
  int32_t mapType = 0;    // 0 nothing, 1 path cell, 2 decoration picture, 3 decoration template
  int32_t posX = 0;       // a decoration's local position
  int32_t posY = 0;
  std::string img;        // sprite (2) or stored template (3)
  int32_t flip = 0;       // -1 mirrors the decoration left to right

  YELVO_RECORD(RichmanMapVO, idx, mapId, mapType, posX, posY, img, flip)
};
