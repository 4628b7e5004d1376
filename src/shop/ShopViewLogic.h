#pragma once
// The shop screen. Least form until the shop's screen comes: an opening is noted in Orv::CallTrace
// ("ShopViewLogic.Open(<enterWay>)").
#include <memory>
#include <string>

#include "core/CallTrace.h"
#include "ui/ViewData.h"

enum class EnterShopViewWay : int { Initiative_Enter = 1, MoneyNotEnough = 2, CoinNotEnough = 3 };

class ShopViewData : public Orv::ViewData {
 public:
  EnterShopViewWay enterWay = EnterShopViewWay::Initiative_Enter;
};

class ShopViewLogic {
 public:
  static void Open(const std::shared_ptr<ShopViewData>& data) {
    Orv::CallTrace::Record("ShopViewLogic.Open(" +
                           std::to_string(static_cast<int>(data ? data->enterWay : EnterShopViewWay::Initiative_Enter)) + ")");
  }
};
