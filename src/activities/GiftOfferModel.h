#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/BaseModel.h"
#include "shop/ShopVO.h"
#include "shop/VerifiedOrderLog.h"

// The model of the ice-breaker gift offers. Built so far: the level range, coin and idle limits the
// level screen's offer check reads (from the configuration), the level spacing between offers and the
// look-ups of the offers by order for the player's tag. The chain's state is still settable answers
// for the queue, icons and shop, and OpenIceView is noted in Orv::CallTrace ("GiftOfferModel.OpenIceView").
// It notes its start-up there too ("GiftOfferModel.InitModel").
class GiftOfferModel : public Orv::BaseModel {
 public:
  void InitModel() override;

  // The in-level trigger's limits, from "Specialgift_openConfig" ("min;max;coins;seconds"): each part
  // that is a number replaces its default, a missing or other part keeps it.
  int32_t minLevelLimit = 2;
  int32_t maxLevelLimit = 15;
  int32_t coinLimit = 120;  // offered below this many coins
  int32_t timeLimit = 30;   // seconds without a touch
  // Levels to advance after an offer closes before the next may open ("specialgift_levelConfig").
  int32_t levelSpacing = 25;
  void ReadIceConfig();
  bool checkIceGift = false;

  // The ice-breaker products: type 1 of the full catalogue, in list order; the largest `order` of the
  // player's tag (compared without case, 0 without one) and the first product of an order for the tag.
  static std::vector<ShopVO> GetIceShopVos();
  static int32_t GetIceMaxIndex();
  static std::optional<ShopVO> GetIceShopVo(int32_t index);
  // The platform-neutral product id kept in the record (iOS ids are the Android ids + 1000).
  static int32_t NeutralGiftId(const ShopVO& product);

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
