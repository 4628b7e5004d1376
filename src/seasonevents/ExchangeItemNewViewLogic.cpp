/*
 * Builds and sends the analytics report for a reward taken in the exchange event.
 */
#include "seasonevents/ExchangeItemNewViewLogic.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "platform/AnalyticInit.h"

void ExchangeItemNewViewLogic::EventDotMethod(int rewardType, int id, int detail, int index) {
  engine::json::Value params{{"g_reward_type", rewardType}, {"g_reward_id", id}, {"g_reward_detail", detail}};
  // Index 0 is a real value and is sent; a negative one leaves the key out.
  if (index >= 0) params["g_reward_num"] = index;
  AnalyticInit::OnEvent("g_exchange_reward", engine::json::Dump(params));
}
