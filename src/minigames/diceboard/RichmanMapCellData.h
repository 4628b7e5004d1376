#pragma once
// What draws one cell of a board page: its map row, its reward row (path cells only) and whether the
// board's tutorial runs. `isDouble` is set when the cell is drawn: the gold road was active then.
#include "minigames/diceboard/RichmanMapVO.h"
#include "minigames/diceboard/RichmanRewardVO.h"
#include "ui/ViewData.h"

class RichmanMapCellData : public Orv::ViewData {
 public:
  RichmanMapVO tileMapVo;
  const RichmanRewardVO* rewardVo = nullptr;  // a row of the loaded reward table; null off the path
  bool isDouble = false;
  bool isGuide = false;
};
