/*
 * Fills the icon and count by passing its own widgets to TakeawayAwardItemLogic, which holds the
 * drawing code.
 */
#include "restaurantevents/pizza/TakeawayOrderFinishItemLogic.h"

#include "restaurantevents/pizza/TakeawayAwardItemLogic.h"

void TakeawayOrderFinishItemLogic::InitItemData(const ItemVO& item, bool isDouble) {
  TakeawayAwardItemLogic::ShowItem(*this, ImgIcon.Get(), LabNum.Get(), item, isDouble, 1.0f,
                                   TakeawayAwardItemLogic::IconBox(ImgIcon.Get(), iconBox));
}
