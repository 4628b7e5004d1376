// Order verification against the stand-in server's "/api/pay" over loopback: a fresh order, the same
// order again, a forged token, a cheap order's token used for a dearer product, a piggy bank asking for
// more than it holds, the ad-free products; then the account's "items" and the login payload.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/app/Settings.h"
#include "engine/net/Net.h"
#include "server/LiveServerTest.h"
#include "server/TestStoreReceipt.h"
#include "shop/IAPServerManager.h"
#include "shop/VerifyResultData.h"
#include "support/EventCounter.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class PayServerTest : public LiveServerTest {
 protected:
  void SetUp() override {
    LiveServerTest::SetUp();
    if (HasFatalFailure()) return;
    static int device = 0;
    deviceId_ = "pay-device-" + std::to_string(::getpid()) + "-" + std::to_string(++device);
    SetDeviceId(deviceId_);
    NetManager::Instance().Timeout = 2;
    S().InitModelOver();
    S().LoginGameGetServerData();
    ASSERT_TRUE(Until([] { return S().isLoginSuccess && !NetManager::Instance().IsSending() && S().scheduledSend < 0; }));
  }

  // An order of a pack product as the test store signs it (or with the given token).
  static PayEventData Order(int giftId, const std::string& payId, const std::string& orderId, const std::string& token = "",
                            int type = 2, const std::string& obtain = "") {
    PayEventData e;
    e.hasShopVO = e.isSuccess = e.hasPayCallbackData = true;
    e.shopVO.id = giftId;
    e.shopVO.payId = payId;
    e.shopVO.type = type;
    e.shopVO.obtain = obtain;
    e.payCallbackData.orderId = orderId;
    e.payCallbackData.productId = payId;
    e.payCallbackData.purchaseToken =
        token.empty() ? TestStoreReceipt::Token(engine::Settings::GetString("test_store_secret"), orderId, payId) : token;
    return e;
  }
  // Sends the order; the verified reply, or code 0 when the server refused it (no event).
  VerifyResultData Verify(const PayEventData& order) {
    EventCounter verified(static_cast<int>(UserEventType::IPA_VERIFY_ORDER_EVENT));
    EventCounter answered(static_cast<int>(UserEventType::CLOSE_NET_LOADING_VIEW));
    EXPECT_TRUE(IAPServerManager::Instance().VerifyOrderRequest(order));
    EXPECT_TRUE(Until([&] { return answered.count > 0; }));
    VerifyResultData r;
    if (!verified.payloads.empty()) r.FromJsonOverwrite(verified.payloads[0]);
    return r;
  }
  Json Data(const VerifyResultData& r) { return Json::parse(r.dataJson, nullptr, false); }
  Json ServerSave() {
    auto r = engine::net::WebRequest::Get(server_->Url("/test/save?device=" + deviceId_));
    r->Send();
    Until([&] { return r->IsDone(); });
    Json doc = Json::parse(r->Text(), nullptr, false);
    return doc.is_discarded() ? Json() : doc;
  }
  std::string deviceId_;
};

TEST_F(PayServerTest, OrdersAreCheckedVerifiedOnceAndPaidFromTheShopTable) {
  const int64_t coinsBefore = ServerSave()["items"].value("1001", 0LL);
  const VerifyResultData fresh = Verify(Order(1, "yelvo.shop.1", "TEST.A"));
  ASSERT_EQ(fresh.code, 200);
  EXPECT_EQ(Data(fresh)["items"].value("1001", 0LL), coinsBefore + 500) << "the row's 500 coins added to the totals";
  EXPECT_DOUBLE_EQ(Data(fresh).value("amount", 0.0), 0.99);
  EXPECT_EQ(fresh.completeData.payCallbackData.orderId, "TEST.A") << "the reply carries its order";

  const VerifyResultData again = Verify(Order(1, "yelvo.shop.1", "TEST.A"));
  EXPECT_EQ(again.code, 685) << "a verified order is not paid twice";
  EXPECT_EQ(ServerSave()["items"].value("1001", 0LL), coinsBefore + 500);

  struct Refused {
    const char* name;
    PayEventData order;
  };
  const Refused refused[] = {
      {"a token the store did not sign", Order(1, "yelvo.shop.1", "TEST.B", "forged-token")},
      {"a cheap order's token for a dearer product", Order(3, "yelvo.shop.1", "TEST.C")},
      {"a product the table does not hold", Order(999, "yelvo.shop.999", "TEST.D")},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Verify(r.order).code, 0) << "refused: no verification event";
  }
  EXPECT_EQ(ServerSave()["items"].value("1001", 0LL), coinsBefore + 500) << "refusals grant nothing";
}

TEST_F(PayServerTest, APiggyBankPaysOnlyWhatItsRowsAllowAndAdFreeProductsSetTheLoginPayload) {
  const int64_t coinsBefore = ServerSave()["items"].value("1001", 0LL);
  const int64_t gemsBefore = ServerSave()["items"].value("1004", 0LL);
  const VerifyResultData piggy = Verify(Order(15, "yelvo.shop.15", "TEST.P", "", 5, "1001|99999;1004|50"));
  ASSERT_EQ(piggy.code, 200);
  EXPECT_EQ(Data(piggy)["items"].value("1001", 0LL), coinsBefore + 4500) << "capped at the largest MaxCollectCoin";
  EXPECT_EQ(Data(piggy)["items"].value("1004", 0LL), gemsBefore) << "no gems, whatever the game names";

  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  const VerifyResultData month = Verify(Order(11, "yelvo.shop.11", "TEST.M"));
  ASSERT_EQ(month.code, 200);
  EXPECT_NEAR(static_cast<double>(Data(month).value("adFree", 0LL)), static_cast<double>(now + 2592000), 5.0);
  const VerifyResultData longer = Verify(Order(11, "yelvo.shop.11", "TEST.M2"));
  EXPECT_NEAR(static_cast<double>(Data(longer).value("adFree", 0LL)), static_cast<double>(now + 2 * 2592000), 5.0)
      << "extended from the current end";
  const VerifyResultData forever = Verify(Order(10, "yelvo.shop.10", "TEST.F"));
  EXPECT_EQ(Data(forever).value("adFree", 0LL), -1);
  EXPECT_EQ(ServerSave().value("adFree", 0LL), -1) << "kept for the login payload";
  EXPECT_EQ(Data(Verify(Order(11, "yelvo.shop.11", "TEST.M3"))).value("adFree", 0LL), -1) << "for ever stays for ever";
}

}  // namespace
}  // namespace yelvo::test
