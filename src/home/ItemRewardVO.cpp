/*
 * Copies a more-reward row into this entry in place; the row's type picks which of id, num,
 * itemType and itemValue are written, and a field its case leaves out keeps the value it had
 * before.
 */
#include "home/ItemRewardVO.h"

#include "activities/AMoreRewardData.h"

void ItemRewardVO::MoreRewardDataChangeItemVO(const AMoreRewardData& moreRewardData) {
  switch (moreRewardData.reward_Type) {
    case EMoreRewardType::Item:
      id = moreRewardData.reward_id;
      num = moreRewardData.reward_num;
      break;
    case EMoreRewardType::CosPlay:
      id = moreRewardData.reward_id;
      itemType = ItemRewardType::Cosplay;
      itemValue = moreRewardData.reward_num;
      break;
    case EMoreRewardType::ADS:
      id = moreRewardData.reward_id;
      num = moreRewardData.reward_num;
      itemValue = moreRewardData.reward_num;
      itemType = ItemRewardType::Ads;
      break;
    default:
      break;
  }
}
