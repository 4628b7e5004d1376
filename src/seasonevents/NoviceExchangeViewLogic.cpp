#include "seasonevents/NoviceExchangeViewLogic.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "platform/AnalyticInit.h"

void NoviceExchangeViewLogic::EventDotMethod(int kind, int value) {
  if (kind != kEnterLevelKind) return;
  AnalyticInit::OnEvent("g_ExchangeSkin", engine::json::Dump(engine::json::Value{{"g_enter_level", value}}));
}
