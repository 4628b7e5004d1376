#pragma once
// A month-card page of the sign-in view's banner: the card's face as the shop banner draws it (grade look,
// claim state, days left, daily rewards, ad-free note, skin and its preview), in the sign-in's own
// compact layout. The banner holds only month cards; any other product leaves the page empty (logged).
#include "shop/MonthCardShopItemLogic.h"

class MonthCardViewItemLogic : public MonthCardShopItemLogic {
 public:
  void UpdateView() override;

  YELVO_NO_FIELDS(MonthCardViewItemLogic, MonthCardShopItemLogic)
};
