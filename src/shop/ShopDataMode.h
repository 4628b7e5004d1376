#pragma once
// The shop model: the catalogue the game offers and the road of one purchase.
//
// Catalogue: the full list (server configuration, else the saved "DBShopVOList", else the local table
// "shop", or the review table "CheckShop"), the list of the player's segmentation tag (rebuilt when
// empty or marked), the shop list (platform, ice-breaker gift, permanent ad-free, the daily pack with
// its day mark "USER_SHOP_CACHE_DATA_KEY", month cards), the rank order of "ShopRank", the banner and
// the two show lists with their marker rows. Shop ids in configuration are platform-neutral; on iOS
// every lookup adds 1000 (GetPlatformShopId).
//
// Purchase: PurchaseProduct uploads the pending data first, then asks the store; the answer comes back
// as EVENT_PURCHASE_COMPLETE (ProductModel), is verified at "/api/pay" (IAPServerManager) and finished
// by VerifyOrderSuccessCallback: rewards (a fresh order through the reward screen, a replayed one
// through a replenish mail and the features' hooks), item tallies, the server's "items", "amount" and
// "adFree", then the order is consumed at the store. Orders paid but not finished are replayed on
// LOGIN_GAME_SERVER_SUCCEED.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/scene/EventData.h"
#include "shop/PayEventData.h"
#include "shop/ShopVO.h"
#include "shop/UserShopCacheDataVO.h"

class VerifyResultData;

class ShopDataMode : public Orv::BaseModel {
 public:
  static constexpr const char* UserShopCacheKey = "USER_SHOP_CACHE_DATA_KEY";

  ShopDataMode();
  ~ShopDataMode() override;
  void InitModel() override;

  static int GetPlatformShopId(int id);

  // ---- catalogue
  std::vector<ShopVO>& GetAllShopList();
  const std::vector<ShopVO>& GetUserTagShopVOList();
  std::vector<ShopVO> GetShopListByProductType(int productType);
  // The first product of the full list with the platform id of `id` (and the predicate), or null.
  const ShopVO* GetShopVOById(int id, const std::function<bool(const ShopVO&)>& predicate = {});
  const ShopVO* GetRemovedAdProduct() { return FirstOfKind(4); }
  const ShopVO* GetLimitedRemovedAdProduct() { return FirstOfKind(18); }
  const ShopVO* GetRichManProduct_GoldRoad() { return FirstOfKind(19); }
  const ShopVO* GetRichManProduct_GoldDice() { return FirstOfKind(20); }
  std::vector<ShopVO> GetShopList();
  // Every ice-breaker (limited-time) product leaves the list; the running ice-breaker offer joins it.
  static void SelectIceGiftShopVO(std::vector<ShopVO>& list);
  // The month-card step of the shop list: with the cards on ("MonthCardSwitch" and condition 42) up to
  // three keep their places and four or more move to the end, the first three kept; off, none stays.
  static void MonthCardRule(std::vector<ShopVO>& list, bool cardsOn);
  std::vector<ShopVO> GetTopBannerList(bool recommend, const std::optional<std::vector<ShopVO>>& list = std::nullopt);
  std::vector<ShopVO> OrderProductListByShopRankConfig(const std::vector<ShopVO>& list, int rankType);
  std::vector<ShopVO> GetShopShowList(bool more);
  // Marks the tag list for rebuilding (also on EVENT_UPDATE_SERVER_SHOP_PRO_LIST).
  void ResetReload();
  // The review table replaces the catalogue for the rest of the run.
  void ReloadCheckShopList();
  // The player's tag as the catalogue reads it ("natural" for a text that names no tag).
  static std::string CatalogueTag();

  std::vector<ShopVO>* shopList = nullptr;
  UserShopCacheDataVO userShopCacheVo;
  std::vector<ShopVO> localJsonShopList;
  std::vector<ShopVO> allUserTagShopVOList;
  bool _isNeetReloadUserTageList = true;
  bool useCheckShop = false;

  // ---- purchase
  void PurchaseProduct(const ShopVO& product);
  // The upload's answer for the purchase of `product`: each purchase carries its own product, so a
  // second buy during the first upload does not turn the first into the second.
  void UploadDataToServer(bool success, const ShopVO& product);
  void OnPurchaseComplete(const PayEventData& result);
  void VerifyOrder(const PayEventData& result);
  void VerifyOrderSuccessCallback(const VerifyResultData& result);
  void PurchaseStepEventDot(int step, const ShopVO* product, int result, const std::string& orderId);
  void EventDot(const ShopVO& product);
  std::optional<ShopVO> cachePurchaseShopVo;

  // ---- rewards and recovery
  void PopRewardView(const PayEventData& result);
  // The replenish mail of a product; false (no mail) when it would carry nothing.
  bool SendReplenishOrderEmail(const ShopVO& product, bool withDailyRewards);
  // The mail's reward text: items merged by id ("1;id;count"), then ad-free days ("4;0;days").
  static std::string ReplenishRewardText(const ShopVO& product, bool withDailyRewards);
  void dealNoConsumeOrder();
  int64_t lastReplenishMailId = 0;

 private:
  const ShopVO* FirstOfKind(int productType);
  void FilterUserTagShopVOList();
  void ReplayedOrderRewards(const ShopVO& product);
  void OnLogin(int tag, const engine::EventData& data);
  void OnPurchaseEvent(int tag, const engine::EventData& data);
  void OnVerifyEvent(int tag, const engine::EventData& data);
  void OnShopListUpdate(int tag, const engine::EventData& data);
  static void Toast(const char* key);
  static void OpenNetLoading();
};
