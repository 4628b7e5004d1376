#pragma once
// A row of the decoration reward table "CosplayReward": for one decoration area and one player tag, the
// progress that opens each of the area's two reward boxes and the boxes' rewards. needNumber2 is also the
// area's full progress. An award text is an item id and a count joined by ";", or empty.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

class ItemVO;

class CosplayRewardVO {
 public:
  int32_t areaID = 0;
  int32_t UserTag = 0;  // the number of a UserTag value
  int32_t needNumber1 = 0;
  std::string award1_1;
  std::string award1_2;
  std::string award1_3;
  int32_t needNumber2 = 0;
  std::string award2_1;
  std::string award2_2;
  std::string award2_3;

  int MaxPro() const { return needNumber2; }
  static constexpr int RewardCount() { return 2; }
  // The rewards of box 1 or 2: every award text that reads as exactly two whole numbers; other texts are
  // skipped, another box number gives none.
  std::vector<ItemVO> GetItemList(int box) const;

  YELVO_RECORD(CosplayRewardVO, areaID, UserTag, needNumber1, award1_1, award1_2, award1_3, needNumber2, award2_1,
               award2_2, award2_3)
};
