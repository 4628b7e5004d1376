#pragma once
// The decoration shop's icon in the home screen's left column: shown while the shop is open; a tap with
// at most one finger opens the shop.
#include "home/MainUIButtonLogic.h"

class MoneyForSkinIconUIViewLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::GameObject> redPoint;  // kept hidden: the shop has no news to mark

  void init() override;
  void OnClickUI();

  YELVO_FIELDS(MoneyForSkinIconUIViewLogic, MainUIButtonLogic, redPoint)
};
