#pragma once
// One slot of a lucky wheel: its reward text and, parsed once on first use, the reward it gives.
//
// Texts (fields split by ";"): three fields "kind;id;count" for the daily wheel (kind 1 an item, 2 a
// building-slot skin whose id is the slot and count the skin), five fields "weight;kind;id;count;rate"
// for the in-level wheel (kind 1 an item, 2 a shop product, 3 a skin; the weight is a percent and the
// rate the video factor). Another number of fields is logged and reads as a reward of zeros; a text of two
// characters or fewer has no reward at all.
#include <optional>
#include <string>

#include "activities/AMoreRewardData.h"

// The in-level wheel's kinds of slot.
enum class GameWheelItemType : int { None = 0, Item = 1, ShopItem = 2, CosPlay = 3 };

class WheelVO {
 public:
  std::string RewardObtain = "1;1001;100";

  WheelVO() = default;
  explicit WheelVO(std::string text) : RewardObtain(std::move(text)) {}

  const std::optional<AMoreRewardData>& getRewardData() const;

  // The kind tests both wheels share: an item (daily kind 1 or in-level kind 1), a skin (daily kind 2 or
  // in-level kind 3), a shop product (in-level kind 2). Every one is false without a parsed reward.
  bool IsItem() const;
  bool IsSkin() const;
  bool IsShopItem() const;
  // The skin of a skin slot: the building slot and the skin id.
  int32_t SkinSlotId() const;
  int32_t SkinId() const;

 private:
  mutable bool parsed_ = false;
  mutable std::optional<AMoreRewardData> rewardData_;
};
