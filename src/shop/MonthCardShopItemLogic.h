#pragma once
// A page of the shop's banner: one offer of the banner list, with its limited-time face (the open
// ice-breaker gift with its count-down) or its daily-pack face; its buy button buys the offer.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopVO.h"
#include "ui/IListItem.h"

class ShopViewLogic;

class MonthCardShopItemLogic : public engine::Component, public Orv::IListItem<ShopVO, engine::Handle<ShopViewLogic>> {
 public:
  engine::Handle<engine::GameObject> limitedTimeFace, dailyPackFace;
  engine::Handle<engine::Text> titleText, priceText, countDownText, discountText;
  engine::Handle<engine::Image> rewardIcon;

  void Init() override;
  void OnClickBuyBtn();
  void RefreshCountDown();

  YELVO_FIELDS(MonthCardShopItemLogic, engine::Component, limitedTimeFace, dailyPackFace, titleText, priceText,
               countDownText, discountText, rewardIcon)

 protected:
  void Update() override;

 private:
  float tick_ = 0;
};
