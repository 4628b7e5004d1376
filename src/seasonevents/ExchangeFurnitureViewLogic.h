#pragma once
// The exchange event's furniture offer: a product whose special rewards are building-slot skins, listed
// in the view and previewable on the town (the view comes back when the preview ends). Opening it
// starts the double-collect offer while the event runs.
#include "seasonevents/ExchangeFurnitureViewData.h"
#include "seasonevents/ExchangeOfferViewBase.h"
#include "ui/CircularListView.h"
#include "ui/PrefabPath.h"

class ExchangeFurnitureViewLogic : public ExchangeOfferViewBase {
  YELVO_PREFAB_PATH("Prefab/Exchange/ExchangeFurnitureView")

 public:
  engine::Handle<Orv::CircularListView> scrollView;
  std::shared_ptr<ExchangeFurnitureViewData> Data;
  std::optional<ShopVO> furniturePro;
  bool isPopNext = true;

  void OnClickCloseBtn() override;
  void OnClickLookBtn();
  void _showSlotReward();

  YELVO_FIELDS(ExchangeFurnitureViewLogic, ExchangeOfferViewBase, scrollView)

 protected:
  int GiftType() const override { return 18; }
  int GiftNumber() const override { return 1; }
  const ShopVO* Product(ExchangeModel& model) const override;
  std::optional<ShopVO>& OfferProduct() override { return furniturePro; }
  int64_t StartTime(const NoviceExchangeShopVO& shop) const override;
  int64_t Duration(const INoviceExchangeVO& row) const override;
  void SetStage(ExchangeModel& model, int stage) const override;
  std::string TitleKey() const override { return "Exchange_cosplay_title"; }
  int ReadState() override;
  void BeforeProduct(ExchangeModel& model) override;
  void InitView() override { _showSlotReward(); }
  void AfterOpened() override;
  void AfterPurchase() override { isPopNext = false; }
  void AfterPurchaseClose() override;
  bool PopNext() const override { return isPopNext; }
};
