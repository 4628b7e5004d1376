#pragma once
// One product of the catalogue: every paid offer of the game is one of these. Built from a
// configuration row (FromShopItem); the reward strings are parsed on request and kept until the text changes.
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
#include "shop/ShopProductColumns.h"

class IShopItem;

class ShopVO : public ShopProductColumns<Orv::BaseVO> {
 public:
  // The marker of a non-product row of the shop's show list ("topBannerList", "more", "reStore").
  std::string staticString;
  // The ProductBuyType of the purchase, set by the view that sells the product.
  int32_t formType = 0;

  YELVO_FIELDS(ShopVO, ShopProductColumns<Orv::BaseVO>, staticString, formType)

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
  mutable std::string rewardText_, specialText_, dailyText_;
  mutable bool rewardParsed_ = false, specialParsed_ = false, dailyParsed_ = false;
};
