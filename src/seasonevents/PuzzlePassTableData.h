#pragma once
#include "ui/TableCellData.h"

class IPuzzlePassVO;

// One level cell's data: its row, whether it is the last list cell (its line segment hides) and whether
// it is the big-reward slot below the list.
class PuzzlePassTableData : public Orv::TableCellData {
 public:
  IPuzzlePassVO* puzzlePassVO = nullptr;
  bool isLastOne = false;
  bool isBigRewardShow = false;
};
