#pragma once
// What the decoration shop shows of one theme: the row, its parsed entries in shop order and the count
// of its slot skins already owned; and one parsed entry.
#include <vector>

#include "skins/MoneyForSkinVO.h"

struct MoneyForSkinSmallCellData {
  int rewardIdx = 0;  // position in the row's reward text, from 0
  int rewardType = 0;  // 2: a building-slot skin
  int slotId = 0;
  int skinId = 0;
  int needItemId = 0;
  int price = 0;
};

struct MoneyForSkinCellData {
  MoneyForSkinVO dataVO;
  std::vector<MoneyForSkinSmallCellData> rewardList;
  int unLockCount = 0;
};
