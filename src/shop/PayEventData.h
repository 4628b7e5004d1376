#pragma once
// A finished purchase as the purchase flow reports it: the bought product. On the bus it travels as
// the product id.
#include "shop/ShopVO.h"

class PayEventData {
 public:
  ShopVO shopVO;
};

// The purchase form of a reward screen: anything but NONE restarts the home pop-up queue at its close.
enum class ProductBuyType : int { NONE = 0, ICE_GIFT = 1, PIGGY_BANK = 2 };
