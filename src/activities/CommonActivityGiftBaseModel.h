#pragma once
// The base of the gift-pack activities and the strategy gift offers. They start through the activity
// base with their own type ids. Whether an offer is on sale, its product and whether a strategy offer
// could start are held here; the offer rules that fill them grow with the offers.
#include <optional>

#include "activities/ActivityBaseDataModel.h"
#include "shop/ShopVO.h"

class CommonActivityGiftBaseModel : public ActivityBaseDataModel {
 public:
  // Whether the offer is on sale, for the status asked.
  bool giftSysOpen = false;
  bool JudgeCommonGiftSysOpen(int status) const { return (void)status, giftSysOpen; }

  // The offer's product, bound from the record (packs) or found by type (strategy offers).
  std::optional<ShopVO> shopVO;
  const ShopVO* GetShopVO() const { return shopVO ? &*shopVO : nullptr; }
  // The product's pop order (its thousands name the pop-up group), 0 without a product.
  int32_t GetPopOrder() const { return shopVO ? shopVO->poptype : 0; }

  // A strategy offer: whether a device-made period could start now, and starting it (true when a period
  // was started, which puts the offer on sale).
  bool canInitStrategy = false;
  bool CheckCanInitStrategyGiftLocalData() const { return canInitStrategy && !giftSysOpen; }
  bool InitStrategyGiftLocalData();
};
