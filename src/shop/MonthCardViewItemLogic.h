#pragma once
// A month-card page of the sign-in view's banner: the card's face drawn by the same steps as the shop
// banner's page (grade look, claim state, days left, daily rewards, ad-free note, skin and its preview),
// in the sign-in's own compact layout. The banner holds only month cards.
#include "shop/MonthCardShopItemLogic.h"

class MonthCardViewItemLogic : public MonthCardShopItemLogic {
 public:
  YELVO_NO_FIELDS(MonthCardViewItemLogic, MonthCardShopItemLogic)
};
