#pragma once
// The limited remove-ads gift running for tests until `closesAt` (game-clock seconds): its product in the
// catalogue for every player's tag, so the home shows its icon.
#include <cstdint>
#include <memory>

#include "core/ObjectManager.h"
#include "platform/UserTagModel.h"
#include "shop/ShopDataMode.h"
#include "shop/UserADDataModel.h"

namespace testsupport {

inline void RunLimitedNoAdsGift(int64_t closesAt) {
  ObjectManager& m = ObjectManager::GetInstance();
  m.userADDataModel->userADDataVO.noAdsLimitedGiftCloseTime = closesAt;
  if (!m.userTagModel->userTagVO) m.userTagModel->userTagVO = std::make_shared<UserTagVO>();
  ShopVO limited;  // the limited remove-ads product the gift sells
  limited.id = 9920;
  limited.type = 18;
  limited.userTag = "all";
  m.shopDataModel->GetAllShopList().push_back(limited);
  m.shopDataModel->ResetReload();
}

}  // namespace testsupport
