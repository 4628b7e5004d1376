#pragma once
// One product of the catalogue: every paid offer of the game is one of these. Built from a
// configuration row (FromShopItem); the reward strings are parsed on first request and kept.
//   obtain, dailyObtain: "item|count;item|count"   (entries with a count of 0 or less are dropped)
//   specialObtain:       "kind|id|num;..."         (kind 1 an item, kind 2 a building skin: id the slot,
//                                                   num the skin; other kinds are skipped)
// "null" and empty strings give no rewards.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "home/ItemRewardVO.h"
#include "player/ItemVO.h"

class IShopItem;

class ShopVO : public Orv::BaseVO {
 public:
  int32_t id = 0;
  std::string name;
  std::string nameCN;
  std::string device;
  int32_t type = 0;
  std::string file;
  int32_t order = 1;
  int32_t sign = 0;
  std::string obtain;
  std::string specialObtain;
  std::string dailyObtain;
  int32_t recommend = 0;
  int32_t consumable = 0;
  int32_t display = 0;
  std::string cVersion = "1.0.0";
  std::string desc;
  int32_t discount = 0;
  std::string price;
  int32_t count = 0;
  int32_t obtainType = 1;
  int32_t ad = 0;
  std::string payId;
  int32_t timer = -1;
  std::string groupIndex;
  std::string localPrice;
  std::string currencyCode = "USD";
  float price_amount_micros = 1.0f;
  std::string shopItemId;
  int32_t ABtest1 = 0;
  int32_t ABtest2 = 0;
  // The marker of a non-product row of the shop's show list ("topBannerList", "more", "reStore").
  std::string staticString;
  std::string userTag;
  std::string UnivalenceUserTag;
  int32_t poptype = 0;
  int32_t primeId = 0;
  // The ProductBuyType of the purchase, set by the view that sells the product.
  int32_t formType = 0;

  YELVO_FIELDS(ShopVO, Orv::BaseVO, id, name, nameCN, device, type, file, order, sign, obtain, specialObtain,
               dailyObtain, recommend, consumable, display, cVersion, desc, discount, price, count, obtainType, ad,
               payId, timer, groupIndex, localPrice, currencyCode, price_amount_micros, shopItemId, ABtest1, ABtest2,
               staticString, userTag, UnivalenceUserTag, poptype, primeId, formType)

  ShopVO() = default;
  // Copies every column of the same name; localPrice takes the row's price, "null" reward strings and
  // file names become empty; the row's packageName and localPrice are not copied.
  static ShopVO FromShopItem(const IShopItem& row);
  static ShopVO Marker(const std::string& marker);

  const std::vector<ItemVO>& getRewardList() const;
  const std::vector<ItemRewardVO>& getSpecialRewardList() const;
  const std::vector<ItemVO>& getDailyRewardList() const;
  // The sum of the normal rewards of that item.
  int GetItemNum(int itemId) const;
  int64_t getDiscountTime() const { return timer; }

  static std::vector<ItemVO> ParseItemRewards(const std::string& text);
  static std::vector<ItemRewardVO> ParseSpecialRewards(const std::string& text);

  // The parsed lists; the special list may be set directly (a product made in code).
  mutable std::vector<ItemRewardVO> specialRewardList;

 private:
  mutable std::vector<ItemVO> rewardList_, dailyRewardList_;
  mutable bool rewardParsed_ = false, specialParsed_ = false, dailyParsed_ = false;
};
