#pragma once
#include <cstdint>
#include <optional>

#include "core/BaseModel.h"
#include "shop/ShopVO.h"
#include "shop/VerifiedOrderLog.h"

// The model of the ice-breaker and special gift offers. Least form so far: the level range, coin and
// idle limits the level screen's offer check reads, a settable answer for whether the offer may still
// be shown (off until the offers exist), and OpenIceView noted in Orv::CallTrace
// ("GiftOfferModel.OpenIceView"). It notes its start-up there too ("GiftOfferModel.InitModel").
class GiftOfferModel : public Orv::BaseModel {
 public:
  void InitModel() override;

  int32_t minLevelLimit = 0;
  int32_t maxLevelLimit = 0;
  int32_t coinLimit = 0;  // offered below this many coins
  int32_t timeLimit = 0;  // seconds without a touch
  bool checkIceGift = false;

  bool IsCheckIceGift() const { return checkIceGift; }
  void OpenIceView();
 public:
  // Answers for the home pop-up queue and icons (settable until the offer comes).
  bool iceCanOpen = false;
  bool iceGiftOpenState = false;
  bool GetIceCanOpen() const { return iceCanOpen; }
  bool GetIceGiftOpenState() const { return iceGiftOpenState; }
 public:
  // What the shop reads of the ice-breaker gift (settable until the offer comes): its product, when it
  // opened (game-clock Unix seconds), its quality (the product's order, 1 without one) and whether its
  // rewards hold the lightning booster (item 2001).
  std::optional<ShopVO> iceGiftShopVO;
  int64_t iceOpenTime = 0;
  int64_t GetIceOpenTime() const { return iceOpenTime; }
  int GetIceQuality() const { return iceGiftShopVO ? iceGiftShopVO->order : 1; }
  bool HaveLightning() const { return iceGiftShopVO && iceGiftShopVO->GetItemNum(2001) > 0; }
  // A replayed order of the gift's product closes the gift as bought (recorded until the offer comes).
  void VerifyOrderCallback(const ShopVO& product) { verifiedOrders.Note("GiftOfferModel", product); }
  VerifiedOrderLog verifiedOrders;
  void OnIceAnalytic(const ShopVO& product, int giftType) {
    Orv::CallTrace::Record("GiftOfferModel.OnIceAnalytic(" + std::to_string(product.id) + "," + std::to_string(giftType) + ")");
  }
};
