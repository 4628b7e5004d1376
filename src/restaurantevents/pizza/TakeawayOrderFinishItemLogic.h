#pragma once
// A reward of a finished order in its head's reward flight: icon and count, counts already multiplied by
// the double-reward mark. A clone set up by InitItemData.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"

class TakeawayOrderFinishItemLogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Image> ImgIcon;
  engine::Handle<engine::Text> LabNum;

  void InitItemData(const ItemVO& item, bool isDouble);

 private:
  engine::Vector2 iconBox{};

  YELVO_FIELDS(TakeawayOrderFinishItemLogic, Orv::BaseViewLogic, ImgIcon, LabNum)
};
