#include "skins/MoneyForSkinItemLogic.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "platform/AnalyticInit.h"

void MoneyForSkinItemLogic::EventDotMoneyForSkinItem(int kind, int value1, const std::string& value2,
                                                     const std::vector<std::pair<std::string, int>>& data) {
  engine::json::Value params = engine::json::Value::object();
  switch (kind) {
    case 1: params["newExchange_decorate_open_id"] = value1; break;
    case 2: params["newExchange_decorate_close_id"] = value1; break;
    case 3:
      params["newExchange_preview_open"] = value1;
      params["newExchange_preview_open_type"] = value2;
      break;
    case 4:
      params["newExchange_preview_close"] = value1;
      params["newExchange_preview_close_type"] = value2;
      break;
    case 5: params["newExchange_buy"] = value2; break;
    case 6:
      for (const auto& [name, value] : data) params[name] = value;
      break;
    default: return;
  }
  AnalyticInit::OnEvent("g_newExchange", engine::json::Dump(params));
}
