#pragma once
// What draws one cell of a board page: its map row, its reward row (path cells only) and whether the
// board's tutorial runs. `isDouble` is set when the cell is drawn: the gold road was active then.
#include <optional>

#include "minigames/diceboard/RichmanMapVO.h"
#include "minigames/diceboard/RichmanRewardVO.h"
#include "ui/ViewData.h"

class RichmanMapCellData : public Orv::ViewData {
 public:
  RichmanMapVO tileMapVo;
  std::optional<RichmanRewardVO> rewardVo;  // a copy of its reward row (tables may be reloaded); none off the path
  bool isDouble = false;
  bool isGuide = false;
};
