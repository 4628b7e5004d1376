#pragma once
// One entry of the board list: a page (its map rows, its reward rows and its page index 0 at the bottom
// to 9 at the top), the header above the pages or the footer below them.
#include <cstdint>
#include <vector>

#include "minigames/diceboard/RichmanMapVO.h"
#include "minigames/diceboard/RichmanRewardVO.h"
#include "ui/TableCellData.h"

class RichmanItemDataVO : public Orv::TableCellData {
 public:
  int32_t cellType = 0;  // 0 page, 1 header, 2 footer
  const std::vector<RichmanMapVO>* mapVoList = nullptr;        // the loaded tables; pages only
  const std::vector<RichmanRewardVO>* rewardVoList = nullptr;
  int32_t rewardIdx = 0;
  bool isGuide = false;
};
