#pragma once
// One reward cell of the slot machine's reward panel: a turning glow, the backdrop of a skin or
// clothing reward, the reward's picture, the amount of coins and diamonds, the chip badge.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"

class SlotMachineRewardItem : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::GameObject> effect, cosplayBg, cosplayNum;
  engine::Handle<engine::Image> rewardImg;
  engine::Handle<engine::Text> rewardNum;

  YELVO_FIELDS(SlotMachineRewardItem, Orv::BaseViewLogic, effect, cosplayBg, cosplayNum, rewardImg, rewardNum)
};
