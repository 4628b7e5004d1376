/*
 * Keeps one gift record and writes it whole as JSON under "RichManGiftVO" after each change.
 */
#include "minigames/RichManGiftModel.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"

#include "core/CallTrace.h"

void RichManGiftModel::InitModel() { Orv::CallTrace::Record("RichManGiftModel.InitModel"); }

void RichManGiftModel::SaveGiftVO() {
  SaveItem("RichManGiftVO", "{\"giftPeriod\":" + std::to_string(giftVO.giftPeriod) + ",\"goldRoadPeriod\":" +
                                std::to_string(giftVO.goldRoadPeriod) + ",\"doubleDiceConfig\":\"" + giftVO.doubleDiceConfig + "\"}");
}

void RichManGiftModel::OpenNewPeriedRichGift(const std::string& doubleDiceConfig, int64_t periodId) {
  giftVO.giftPeriod = periodId;
  giftVO.doubleDiceConfig = doubleDiceConfig;
  SaveGiftVO();
}

void RichManGiftModel::BuyGoldRoad() {
  // Ownership is a matching period: bought in period 7, goldRoadPeriod stays 7 when period 8
  // opens, so the two differ again.
  giftVO.goldRoadPeriod = giftVO.giftPeriod;
  SaveGiftVO();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RICHMAN_GIFT_GOLDROAD_UPDATE);
}
