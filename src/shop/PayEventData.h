#pragma once
// A purchase result, raised with EVENT_PURCHASE_COMPLETE as its JSON text (the bus carries plain data).
// payCallbackData.reStored is "0" for a purchase made now.
#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "shop/PayCallbackData.h"
#include "shop/ShopVO.h"

class PayEventData : public Orv::BaseVO {
 public:
  bool hasShopVO = false;
  ShopVO shopVO;
  bool isSuccess = false;
  bool hasPayCallbackData = false;
  PayCallbackData payCallbackData;

  YELVO_FIELDS(PayEventData, Orv::BaseVO, hasShopVO, shopVO, isSuccess, hasPayCallbackData, payCallbackData)
};

// The purchase form of a reward screen: anything but NONE restarts the home pop-up queue at its close.
enum class ProductBuyType : int { NONE = 0, ICE_GIFT = 1, PIGGY_BANK = 2 };
