#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "activities/IceBreakerGiftVO.h"
#include "core/BaseModel.h"
#include "engine/scene/Callback.h"
#include "shop/ShopVO.h"

// The ice-breaker gift: a chain of one-off offers (shop products of type 1 for the player's tag,
// numbered by `order`) for players in their first levels. The first opens inside an early level for a
// player short of coins who stopped touching; the next ones at home once the player advanced far enough
// past the level where the last one closed. Buying any offer, or the last offer closing, ends the chain.
class SpecialGiftModel : public Orv::BaseModel {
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

  // The ice-breaker products: type 1 of the full catalogue, in list order; the largest `order` of the
  // player's tag (compared without case, 0 without one) and the first product of an order for the tag.
  static std::vector<ShopVO> GetIceShopVos();
  static int32_t GetIceMaxIndex();
  static std::optional<ShopVO> GetIceShopVo(int32_t index);
  // The platform-neutral product id kept in the record (iOS ids are the Android ids + 1000).
  static int32_t NeutralGiftId(const ShopVO& product);

  static constexpr const char* userIceSpecialGiftKey = "USER_ICE_SPECIALGIFT_KEY";
  SpecialGiftVO iceSpecialGiftVO;
  // The running offer's product (also the last one's after a restart, found again by giftId).
  std::optional<ShopVO> iceGiftShopVO;
  std::vector<ShopVO> iceShopVos;
  // Latched once the main-line level reached maxLevelLimit; not saved.
  mutable bool isReachOpening = false;

  SpecialGiftModel();
  ~SpecialGiftModel() override;
  // Reloads the offers and finds the running one's product again (after the server's product list).
  void UpdateIceSpecialGiftVO(int tag, const engine::EventData& data);
  bool GetReachOpening() const;
  // Whether the home pop-up queue may offer the gift; whether the in-level trigger may run.
  bool GetIceCanOpen() const;
  bool IsCheckIceGift() const;
  // Opens the first offer and its pop-up (the in-level trigger); opens the next offer without a pop-up
  // (the pop-up calls it when it opens); closes the running offer.
  void OpenIceView();
  void OpenIceActivity();
  void CloseIceActivity(bool isBuy);
  void SaveIceData();
  bool GetIceGiftOpenState() const { return iceSpecialGiftVO.isOpen && iceGiftShopVO.has_value(); }
  const ShopVO* GetIceGiftBagProduct() const { return iceGiftShopVO ? &*iceGiftShopVO : nullptr; }
  int64_t GetIceOpenTime() const { return iceSpecialGiftVO.openTime; }
  // Seconds the running offer has left (negative once over); 0 without an offer.
  int64_t IceSecondsLeft() const;
  int GetIceQuality() const { return iceGiftShopVO ? iceGiftShopVO->order : 1; }
  bool HaveLightning() const;
  // The shop's purchase of a type-1 product in the shop screen ("g_gift_buy", scene 5).
  void OnIceAnalytic(const ShopVO& product, int giftType);
  // A verified purchase of the running offer's product ends the chain.
  void VerifyOrderCallback(const ShopVO& product);
  void OnPurchaseComplete(int tag, const engine::EventData& data);

 private:
  // The guards shared by the two openers; the offer of `order` for the player's tag made the running one.
  bool IceMayOpen() const;
  void StartOffer(const ShopVO& product, int32_t order);
  bool shopListening_ = false;
};
