/*
 * Lines the numbered award columns up as two parallel arrays and drops incomplete pairs, so pairs
 * 1 and 3 alone give two items.
 */
#include "tasks/taskline/ITaskGiftItem.h"

std::vector<ItemVO> ITaskGiftItem::GetAwardList() const {
  const int32_t ids[] = {AwardId1, AwardId2, AwardId3, AwardId4};
  const int32_t counts[] = {AwardNumber1, AwardNumber2, AwardNumber3, AwardNumber4};
  std::vector<ItemVO> out;
  for (int i = 0; i < 4; ++i)
    if (ids[i] > 0 && counts[i] > 0) out.emplace_back(ids[i], counts[i]);
  return out;
}
