#include "seasonevents/NoviceExchangeViewLogic.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "platform/AnalyticInit.h"

void NoviceExchangeViewLogic::EventDotMethod(int dotType, int type, int parameter1, int parameter2) {
  engine::json::Value keys = engine::json::Value::object();
  switch (dotType) {
    case kOpenKind: keys["g_open_type"] = type; break;
    case kCloseKind:
      keys["g_close_type"] = type;
      keys["g_end_schedule"] = parameter1;
      break;
    case kEnterLevelKind: keys["g_enter_level"] = type; break;
    case kRewardKind:
      if (type == 1) keys["g_reward_skin"] = parameter1;
      if (type == 0) keys["g_reward_stage_id"] = parameter1;
      keys["g_reward_skin_num"] = parameter2;
      break;
    case kGiftKind: {
      static const char* const kGiftKeys[] = {"g_gift_num", "g_gift_preview", "g_gift_open", "g_gift_close"};
      if (type >= 0 && type < 4) keys[kGiftKeys[type]] = parameter1;
      break;
    }
    case kPreviewOpenKind: keys["g_preview_type_open"] = type; break;
    case kPreviewCloseKind: keys["g_preview_type_close"] = type; break;
    default: break;
  }
  AnalyticInit::OnEvent("g_ExchangeSkin", engine::json::Dump(keys));
}

void NoviceExchangeViewLogic::OnEnter() {
  Data = std::dynamic_pointer_cast<NoviceExchangeViewData>(viewData);
  if (!Data) Data = std::make_shared<NoviceExchangeViewData>();
  EventDotMethod(kOpenKind, Data->state);
}

bool NoviceExchangeViewLogic::OnBackPressed() {
  OnClickClose();
  return true;
}

void NoviceExchangeViewLogic::OnClickClose() { CloseViewAin(); }
