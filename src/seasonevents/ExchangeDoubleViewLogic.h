/*
 * Supplies the double-collect offer's answers to the hooks of ExchangeOfferViewBase, which leaves
 * this class little beyond a content label, the view data and a product slot.
 */
#pragma once
// The exchange event's double-collect offer: once bought, every main-line level won while the event runs
// pays its collect item twice.
#include "seasonevents/ExchangeDoubleViewData.h"
#include "seasonevents/ExchangeOfferViewBase.h"
#include "ui/PrefabPath.h"

class ExchangeDoubleViewLogic : public ExchangeOfferViewBase {
  YELVO_PREFAB_PATH("Prefab/Exchange/ExchangeDoubleView")

 public:
  engine::Handle<engine::Text> ContentText;
  // Null until ReadState has run, which takes it from the view or creates a default.
  std::shared_ptr<ExchangeDoubleViewData> Data;
  std::optional<ShopVO> doubleLeafVo;

  void SetLocalization(int tag, const engine::EventData& data) override;

  YELVO_FIELDS(ExchangeDoubleViewLogic, ExchangeOfferViewBase, ContentText)

 protected:
  int GiftType() const override { return 19; }
  int GiftNumber() const override { return 2; }
  const ShopVO* Product(ExchangeModel& model) const override;
  // Returned by reference, so the base class works directly on the slot held here and not on a
  // copy.
  std::optional<ShopVO>& OfferProduct() override { return doubleLeafVo; }
  int64_t StartTime(const NoviceExchangeShopVO& shop) const override;
  int64_t Duration(const INoviceExchangeVO& row) const override;
  void SetStage(ExchangeModel& model, int stage) const override;
  std::string TitleKey() const override { return "Exchange_double_title"; }
  int ReadState() override;
};
