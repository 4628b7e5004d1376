#pragma once
// The test store's receipts, shared by the desktop store stand-in and the stand-in server: an order's
// purchase token is the MD5 of the setting "test_store_secret", the order id and the store product id,
// so the server can tell an order the test store sold from a forged one. The secret lives only in the
// settings (never in the code) and neither the secret nor a token is logged.
#include <string>

#include "engine/crypto/Md5.h"

namespace TestStoreReceipt {
inline std::string Token(const std::string& secret, const std::string& orderId, const std::string& productId) {
  return engine::Md5::Hex("store|" + secret + "|" + orderId + "|" + productId);
}
}  // namespace TestStoreReceipt
