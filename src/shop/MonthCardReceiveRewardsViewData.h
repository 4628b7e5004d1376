#pragma once
// What the receive view after a live month-card purchase shows and grants.
#include "engine/scene/Object.h"
#include "shop/ShopVO.h"
#include "ui/ViewData.h"

namespace Orv {
class BaseViewLogic;
}

class MonthCardReceiveRewardsViewData : public Orv::ViewData {
 public:
  MonthCardReceiveRewardsViewData() = default;
  MonthCardReceiveRewardsViewData(ShopVO shop, bool purchase, bool daily, engine::Handle<Orv::BaseViewLogic> from)
      : shopInfo(std::move(shop)), purchaseReward(purchase), dailyReward(daily), fromViewLogic(from) {}

  ShopVO shopInfo;
  bool purchaseReward = false;  // show the purchase reward
  bool dailyReward = false;     // grant and show the first day's reward
  engine::Handle<Orv::BaseViewLogic> fromViewLogic;  // the view the card was bought from
};
