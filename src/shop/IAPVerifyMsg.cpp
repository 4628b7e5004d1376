/*
 * Turns a paid order into the JSON body of the verification request. SetParams keeps the order and
 * renders each value as JSON text, and GetData parses those texts back into one object when the
 * body is asked for.
 */
#include "shop/IAPVerifyMsg.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "platform/SDKManager.h"
#include "shop/ProductType.h"

void IAPVerifyMsg::SetParams(const PayEventData& order) {
  completeData = order;
  // Clearing first keeps a reused message from carrying the former order's entries, such as its
  // "reward".
  param.clear();
  const ShopVO& p = order.shopVO;
  const PayCallbackData& a = order.payCallbackData;
  param.emplace_back("productId", engine::json::Dump(engine::json::Value(p.payId)));
  param.emplace_back("giftId", engine::json::Dump(engine::json::Value(std::to_string(p.id))));
  param.emplace_back("token", engine::json::Dump(engine::json::Value(a.purchaseToken)));
  param.emplace_back("orderId", engine::json::Dump(engine::json::Value(a.orderId)));
  // Bare text, so it parses to a number; Dump gives the strings their quotes, so product id 1203
  // goes out as "1203".
  param.emplace_back("verifyPayId", "1");
  if (p.type == static_cast<int>(ProductType::PIGGYBANK)) {
    engine::json::Value reward = engine::json::Value::object();
    reward["items"] = p.obtain;
    reward["slots"] = p.specialObtain;
    param.emplace_back("reward", engine::json::Dump(reward));
  }
}

std::optional<std::string> IAPVerifyMsg::GetData() {
  engine::json::Value body = engine::json::Value::object();
  for (const auto& [key, text] : param) {
    engine::json::Value v;
    engine::json::TryParseQuiet(text, v);
    body[key] = v;
  }
  NativeManager* native = SDKManager::Instance().nativeManager.get();
  // Without a native manager the key is still written, with an empty text.
  body["packageName"] = native ? native->GetPackageName() : std::string();
  return engine::json::Dump(body);
}
