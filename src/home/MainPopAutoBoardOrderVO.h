#pragma once
// A row of the home pop-up order table "AutoBoardOrder": the place's pop-up id (BoardId, a MainPopId
// value) and where it may show (Screen: 0 anywhere, 1 outside the challenge scene, 2 inside it). The
// queue reads the rows in table order; Id is not used.
#include <cstdint>

#include "engine/scene/Fields.h"

class MainPopAutoBoardOrderVO {
 public:
  int32_t Id = 0;
  int32_t BoardId = 0;
  int32_t Screen = 0;

  YELVO_RECORD(MainPopAutoBoardOrderVO, Id, BoardId, Screen)
};
