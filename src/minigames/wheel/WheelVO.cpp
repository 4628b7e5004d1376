#include "minigames/wheel/WheelVO.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "restaurantevents/EventParams.h"

namespace {

// A field of a slot text; a field that is not a whole number reads 0 and says so.
int32_t WheelSlotField(const std::string& field, const std::string& text) {
  const int32_t value = EventParams::Int(field, INT32_MIN);
  if (value != INT32_MIN) return value;
  engine::Debug::LogError("Wheel Config Error: the field \"" + field + "\" of the slot \"" + text +
                          "\" is not a whole number; it reads 0");
  return 0;
}

}  // namespace

const std::optional<AMoreRewardData>& WheelVO::getRewardData() const {
  if (parsed_) return rewardData_;
  parsed_ = true;
  if (RewardObtain.size() <= 2) return rewardData_;
  const std::vector<std::string> fields = engine::Strings::Split(RewardObtain, ';');
  AMoreRewardData data;
  if (fields.size() == 3) {
    data.reward_Type = static_cast<EMoreRewardType>(WheelSlotField(fields[0], RewardObtain));
    data.reward_id = WheelSlotField(fields[1], RewardObtain);
    data.reward_num = WheelSlotField(fields[2], RewardObtain);
  } else if (fields.size() == 5) {
    data.weight = WheelSlotField(fields[0], RewardObtain);
    data.gameItemType = WheelSlotField(fields[1], RewardObtain);
    data.reward_id = WheelSlotField(fields[2], RewardObtain);
    data.reward_num = WheelSlotField(fields[3], RewardObtain);
    data.ad_reward_rate = static_cast<float>(WheelSlotField(fields[4], RewardObtain));
  } else {
    engine::Debug::LogError("Wheel Config Error:" + RewardObtain);
  }
  rewardData_ = data;
  return rewardData_;
}

bool WheelVO::IsItem() const {
  const auto& r = getRewardData();
  return r && (r->reward_Type == EMoreRewardType::Item || r->gameItemType == static_cast<int>(GameWheelItemType::Item));
}

bool WheelVO::IsSkin() const {
  const auto& r = getRewardData();
  return r &&
         (r->reward_Type == EMoreRewardType::CosPlay || r->gameItemType == static_cast<int>(GameWheelItemType::CosPlay));
}

bool WheelVO::IsShopItem() const {
  const auto& r = getRewardData();
  return r && r->gameItemType == static_cast<int>(GameWheelItemType::ShopItem);
}

int32_t WheelVO::SkinSlotId() const { return getRewardData() ? getRewardData()->reward_id : 0; }
int32_t WheelVO::SkinId() const { return getRewardData() ? getRewardData()->reward_num : 0; }
