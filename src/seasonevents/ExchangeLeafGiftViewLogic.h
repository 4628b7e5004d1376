#pragma once
// The exchange event's leaf gift, sold in the showing phase: a product whose rewards hold an amount of
// the event's collect item, shown in RewardNum.
#include "seasonevents/ExchangeLeafGiftViewData.h"
#include "seasonevents/ExchangeOfferViewBase.h"
#include "ui/PrefabPath.h"

class ExchangeLeafGiftViewLogic : public ExchangeOfferViewBase {
  YELVO_PREFAB_PATH("Prefab/Exchange/ExchangeLeafGiftView")

 public:
  engine::Handle<engine::Text> RewardNum;
  std::shared_ptr<ExchangeLeafGiftViewData> Data;
  std::optional<ShopVO> leafGiftVo;

  YELVO_FIELDS(ExchangeLeafGiftViewLogic, ExchangeOfferViewBase, RewardNum)

 protected:
  int GiftType() const override { return 20; }
  int GiftNumber() const override { return 3; }
  const ShopVO* Product(ExchangeModel& model) const override;
  std::optional<ShopVO>& OfferProduct() override { return leafGiftVo; }
  int64_t StartTime(const NoviceExchangeShopVO& shop) const override;
  int64_t Duration(const INoviceExchangeVO& row) const override;
  void SetStage(ExchangeModel& model, int stage) const override;
  std::string TitleKey() const override { return "Exchange_leaf_title"; }
  int ReadState() override;
  void AfterPrice() override;
};
