#pragma once
// One reward cell of the mail view: an item with its count (a limited item also with its hours), a skin
// on its frame, or the single gift box of a replacement-order mail.
#include "activities/MailRewardBaseData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"

class MailRewardBaseLogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::GameObject> limitedBg, limitedClock;
  engine::Handle<engine::Text> limitedNum, lbNum;
  MailRewardBaseData Data;

  void Init(const MailRewardBaseData& data);
  void OnlyShowSingleGift(ResLoader* loader);

  YELVO_FIELDS(MailRewardBaseLogic, Orv::BaseViewLogic, icon, limitedBg, limitedClock, limitedNum, lbNum)
};
