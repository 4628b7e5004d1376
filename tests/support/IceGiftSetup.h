#pragma once
// The ice-breaker chain in a given state for tests: due at home or not, and an offer running (its
// product, opened at `openedAt`) or not. A chain that is due or running has type-1 products.
#include <cstdint>
#include <optional>

#include "activities/IceBreakerGiftModel.h"
#include "core/ObjectManager.h"
#include "shop/ProductType.h"

namespace testsupport {

inline void SetIceGift(bool due, const std::optional<ShopVO>& running = std::nullopt, int64_t openedAt = 0) {
  SpecialGiftModel& ice = *ObjectManager::GetInstance().specialGiftModel;
  ice.iceSpecialGiftVO = SpecialGiftVO();
  ice.iceGiftShopVO.reset();
  ice.iceShopVos.clear();
  ice.isReachOpening = due || running;
  if (!due && !running) return;
  ShopVO stub;
  stub.id = 9901;
  stub.type = static_cast<int>(ProductType::LIMITEDTIME);
  ice.iceShopVos.push_back(running ? *running : stub);
  if (!running) return;
  ice.iceSpecialGiftVO.isOpen = true;
  ice.iceSpecialGiftVO.giftIndex = running->order;
  ice.iceSpecialGiftVO.giftId = SpecialGiftModel::NeutralGiftId(*running);
  ice.iceSpecialGiftVO.openTime = openedAt;
  ice.iceGiftShopVO = running;
}

}  // namespace testsupport
