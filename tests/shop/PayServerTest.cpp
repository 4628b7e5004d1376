// Order verification against the stand-in server's "/api/pay" over loopback, with receipts the store
// stand-in sold and signed: a fresh order and the same order again through the game's verification; a
// table of forged and replayed receipts, each refused with nothing granted and nothing written; the
// piggy bank paid from the bank the account uploaded; the ad-free products; and, over random sales and
// verifications of three accounts, no order paid more than once or to another account.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/app/Settings.h"
#include "engine/crypto/Base64.h"
#include "engine/net/Net.h"
#include "server/LiveServerTest.h"
#include "server/ServerWire.h"
#include "shop/IAPServerManager.h"
#include "shop/VerifyResultData.h"
#include "support/EventCounter.h"
#include "support/StoreStandIn.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;
using testsupport::StoreCall;
using testsupport::StoreSale;

// One account spoken to on the wire directly, as another install would: its session and user id.
struct Wire {
  std::string cookie;
  std::string userId;
};

class PayServerTest : public LiveServerTest {
 protected:
  void SetUp() override {
    LiveServerTest::SetUp();
    if (HasFatalFailure()) return;
    deviceId_ = NewDevice();
    SetDeviceId(deviceId_);
    NetManager::Instance().Timeout = 2;
    S().InitModelOver();
    S().LoginGameGetServerData();
    ASSERT_TRUE(Until([] { return S().isLoginSuccess && !NetManager::Instance().IsSending() && S().scheduledSend < 0; }));
    account_ = ServerSave().value("id", std::string());
    ASSERT_FALSE(account_.empty());
  }
  static std::string NewDevice() {
    static int device = 0;
    return "pay-device-" + std::to_string(::getpid()) + "-" + std::to_string(++device);
  }

  // The game's verification message of a store order for the product (giftId, payId).
  static PayEventData Order(int giftId, const std::string& payId, const Json& sold, int type = 2, const std::string& obtain = "") {
    PayEventData e;
    e.hasShopVO = e.isSuccess = e.hasPayCallbackData = true;
    e.shopVO.id = giftId;
    e.shopVO.payId = payId;
    e.shopVO.type = type;
    e.shopVO.obtain = obtain;
    e.payCallbackData.orderId = sold.value("orderId", std::string());
    e.payCallbackData.productId = payId;
    e.payCallbackData.purchaseToken = sold.value("purchaseToken", std::string());
    return e;
  }
  // Sends the order through the game; the verified reply, or code 0 when the server refused it (no event).
  VerifyResultData Verify(const PayEventData& order) {
    EventCounter verified(static_cast<int>(UserEventType::IPA_VERIFY_ORDER_EVENT));
    EventCounter answered(static_cast<int>(UserEventType::CLOSE_NET_LOADING_VIEW));
    EXPECT_TRUE(IAPServerManager::Instance().VerifyOrderRequest(order));
    EXPECT_TRUE(Until([&] { return answered.count > 0; }));
    VerifyResultData r;
    if (!verified.payloads.empty()) r.FromJsonOverwrite(verified.payloads[0]);
    return r;
  }
  Json Data(const VerifyResultData& r) { return Json::parse(r.serverBackData.data, nullptr, false); }
  Json ServerSave(const std::string& device = "") {
    auto r = engine::net::WebRequest::Get(server_->Url("/test/save?device=" + (device.empty() ? deviceId_ : device)));
    r->Send();
    Until([&] { return r->IsDone(); });
    Json doc = Json::parse(r->Text(), nullptr, false);
    return doc.is_discarded() ? Json() : doc;
  }

  // ---- the wire, for other accounts
  using Reply = WireReply;
  static Reply Call(const std::string& path, const std::string& cookie, const Json& body, std::string* setCookie = nullptr,
                    const testsupport::GameServerProcess* to = nullptr) {
    return WireCall(path, cookie, body, setCookie, to);
  }
  Wire Login(const std::string& device, const testsupport::GameServerProcess* to = nullptr) {
    std::string set;
    const Reply r = Call("/api/user/login", "", {{"device", device}}, &set, to);
    EXPECT_EQ(r.code, 200);
    return {set.substr(0, set.find(';')), r.data.value("id", std::string())};
  }
  Reply Pay(const Wire& w, int giftId, const std::string& payId, const Json& sold, const Json& reward = nullptr,
            const testsupport::GameServerProcess* to = nullptr) {
    Json body = {{"productId", payId}, {"giftId", std::to_string(giftId)}, {"token", sold.value("purchaseToken", "")},
                 {"orderId", sold.value("orderId", "")}, {"verifyPayId", 1}};
    if (!reward.is_null()) body["reward"] = reward;
    return Call("/api/pay", w.cookie, body, nullptr, to);
  }
  int64_t Coins(const std::string& device) { return CoinsOf(ServerSave(device)); }
  static int64_t CoinsOf(const Json& save) {
    return save.contains("items") && save["items"].is_object() ? save["items"].value("1001", 0LL) : 0;
  }

  std::string deviceId_;
  std::string account_;
};

TEST_F(PayServerTest, AStoreOrderIsVerifiedOnceAndPaidFromTheShopTable) {
  const int64_t coinsBefore = ServerSave()["items"].value("1001", 0LL);
  const Json sold = StoreSale(*server_, "yelvo.shop.1", account_);
  ASSERT_TRUE(sold.is_object());
  EXPECT_NE(sold.value("orderId", std::string()), StoreSale(*server_, "yelvo.shop.1", account_).value("orderId", ""))
      << "every sale its own order id";
  const VerifyResultData fresh = Verify(Order(1, "yelvo.shop.1", sold));
  ASSERT_EQ(fresh.serverBackData.code, 200);
  EXPECT_EQ(Data(fresh)["items"].value("1001", 0LL), coinsBefore + 500) << "the row's 500 coins added to the totals";
  EXPECT_DOUBLE_EQ(Data(fresh).value("amount", 0.0), 0.99);
  EXPECT_DOUBLE_EQ(ServerSave().value("amount", 0.0), 0.99) << "the save of the login carries what the account paid";
  EXPECT_EQ(fresh.completeData.payCallbackData.orderId, sold["orderId"]) << "the reply carries its order";

  const VerifyResultData again = Verify(Order(1, "yelvo.shop.1", sold));
  EXPECT_EQ(again.serverBackData.code, 685) << "a verified order is not paid twice";
  EXPECT_EQ(Data(again)["items"].value("1001", 0LL), coinsBefore + 500) << "685 carries the account's totals";
  EXPECT_EQ(ServerSave()["items"].value("1001", 0LL), coinsBefore + 500);
}

// An attacker holds the game's files, a session of their own and receipts of their own; none of it pays.
TEST_F(PayServerTest, ForgedAndReplayedReceiptsAreRefusedAndGrantNothing) {
  const std::string otherDevice = NewDevice();
  const Wire me = Login(deviceId_);
  const Wire other = Login(otherDevice);
  ASSERT_EQ(me.userId, account_);
  ASSERT_NE(other.userId, account_);

  // Another store, with its own key, sells to this account as well.
  testsupport::GameServerProcess otherStore;
  ASSERT_TRUE(otherStore.Start()) << otherStore.LastError();
  const Json foreign = StoreSale(otherStore, "yelvo.shop.1", account_);
  ASSERT_TRUE(foreign.is_object());

  const Json coins = StoreSale(*server_, "yelvo.shop.1", account_);
  const Json verified = StoreSale(*server_, "yelvo.shop.1", account_);
  ASSERT_EQ(Pay(me, 1, "yelvo.shop.1", verified).code, 200);
  const Json othersOrder = StoreSale(*server_, "yelvo.shop.1", other.userId);
  EXPECT_TRUE(StoreSale(*server_, "yelvo.shop.13", account_).is_null()) << "the store sells no withdrawn product";
  // The store names the app itself: a sale asked for another app is still this app's, and a receipt the
  // same store signed for another app is not paid here.
  const Json asked = StoreCall(*server_, "purchase", {{"productId", "yelvo.shop.1"}, {"account", account_},
                                                      {"buyer", "b"}, {"packageName", "com.other.game"}});
  EXPECT_EQ(asked.value("packageName", ""), "com.tessel.yelvo");
  ::setenv("YELVO_PACKAGE_NAME", "com.other.game", 1);
  testsupport::GameServerProcess otherApp;
  testsupport::GameServerProcess::Options sameStore;
  sameStore.storeDir = server_->ScratchDir() + "/store";
  const bool otherAppUp = otherApp.Start(sameStore);
  ::unsetenv("YELVO_PACKAGE_NAME");
  ASSERT_TRUE(otherAppUp) << otherApp.LastError();
  const Json otherGame = StoreSale(otherApp, "yelvo.shop.1", account_);
  ASSERT_EQ(otherGame.value("packageName", ""), "com.other.game");
  Json madeUp = coins;
  madeUp["orderId"] = "YS.00000000000000000000000000000001";
  Json altered = coins;
  altered["purchaseToken"] = "A" + coins["purchaseToken"].get<std::string>().substr(1);

  struct Case {
    const char* name;
    const Wire* by;
    int giftId;
    const char* payId;
    Json sold;
    int code;
  };
  const Case cases[] = {
      {"a made-up order id with a real receipt", &me, 1, "yelvo.shop.1", madeUp, 660},
      {"a made-up token", &me, 1, "yelvo.shop.1", Json{{"orderId", "YS.1"}, {"purchaseToken", "e30=.AAAA"}}, 660},
      {"an altered receipt", &me, 1, "yelvo.shop.1", altered, 660},
      {"a receipt signed with another key", &me, 1, "yelvo.shop.1", foreign, 660},
      {"a coin receipt named as a dearer product", &me, 3, "yelvo.shop.3", coins, 660},
      {"a coin receipt for a dearer product's row", &me, 3, "yelvo.shop.1", coins, 662},
      {"a product the table does not hold", &me, 999, "yelvo.shop.1", coins, 661},
      {"a receipt of another app by the same store", &me, 1, "yelvo.shop.1", otherGame, 660},
      {"another account's receipt", &me, 1, "yelvo.shop.1", othersOrder, 663},
      {"this account's receipt from another account", &other, 1, "yelvo.shop.1", coins, 663},
      {"a verified order replayed by another account", &other, 1, "yelvo.shop.1", verified, 663},
      {"a verified order replayed by its account", &me, 1, "yelvo.shop.1", verified, 685},
  };
  const Json mine = ServerSave(), theirs = ServerSave(otherDevice);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Pay(*c.by, c.giftId, c.payId, c.sold).code, c.code);
  }
  EXPECT_EQ(ServerSave().value("items", Json()), mine.value("items", Json())) << "nothing granted";
  EXPECT_EQ(ServerSave(otherDevice).value("items", Json()), theirs.value("items", Json()));
  EXPECT_EQ(ServerSave().value("adFree", 0LL), mine.value("adFree", 0LL));
  // Nothing was written either: the refused orders still pay their own accounts once.
  EXPECT_EQ(Pay(me, 1, "yelvo.shop.1", coins).code, 200);
  EXPECT_EQ(Pay(other, 1, "yelvo.shop.1", othersOrder).code, 200);
  EXPECT_EQ(Coins(deviceId_), CoinsOf(mine) + 500);
  EXPECT_EQ(Coins(otherDevice), CoinsOf(theirs) + 500);
  EXPECT_EQ(server_->Log().find(coins["purchaseToken"].get<std::string>().substr(0, 24)), std::string::npos)
      << "receipts are never logged";
}

// The bank's order pays the coins of the bank the account uploaded, within its row's capacity, whatever
// the game claims.
TEST_F(PayServerTest, APiggyBankPaysAtMostTheAccountsOwnBank) {
  const std::string device = NewDevice();
  const Wire w = Login(device);
  int64_t upload = 0;
  auto uploadBank = [&](const Json& bank) {
    const Json prefs = {{"USER_PIGGYBANK", bank.is_null() ? std::string("") : bank.dump()}};
    ASSERT_EQ(Call("/api/messages", w.cookie, Json::array({Json::array({++upload, 1, 0, Json{{"prefs", prefs}}})})).code, 200);
  };
  struct Case {
    const char* name;
    Json bank;  // the uploaded record (null: none)
    int64_t claim;
    int64_t paid;
  };
  const Json row1 = {{"Id", 1}, {"MaxCollectCoin", 99999}};  // the copy's capacity is not believed: the table's is 3000
  const Case cases[] = {
      {"no bank known", nullptr, 800, 0},
      {"a claim within the bank", Json{{"isOpen", true}, {"CurPiggyBankCoin", 800}, {"CurrentPBVo", row1}}, 500, 500},
      {"a claim above the bank", Json{{"isOpen", true}, {"CurPiggyBankCoin", 800}, {"CurrentPBVo", row1}}, 99999, 800},
      {"a bank above its row's capacity", Json{{"isOpen", true}, {"CurPiggyBankCoin", 9000}, {"CurrentPBVo", row1}}, 9000, 3000},
      {"a bank after a purchase, on its larger row",
       Json{{"isOpen", true}, {"CurPiggyBankCoin", 9000}, {"CurrentPBVo", {{"Id", 15}}}}, 9000, 4500},
      {"a closed bank", Json{{"isOpen", false}, {"CurPiggyBankCoin", 800}, {"CurrentPBVo", row1}}, 800, 0},
      {"a bank whose open flag is a number", Json{{"isOpen", 1}, {"CurPiggyBankCoin", 800}, {"CurrentPBVo", row1}}, 800, 0},
      {"a bank of an unknown row", Json{{"isOpen", true}, {"CurPiggyBankCoin", 9000}, {"CurrentPBVo", {{"Id", 77}}}}, 9000,
       3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uploadBank(c.bank);
    const int64_t before = Coins(device);
    const Json sold = StoreSale(*server_, "yelvo.shop.15", w.userId);
    const Reply r = Pay(w, 15, "yelvo.shop.15", sold, {{"items", "1001|" + std::to_string(c.claim) + ";1004|50"}});
    ASSERT_EQ(r.code, 200);
    EXPECT_EQ(CoinsOf(r.data), before + c.paid);
    EXPECT_FALSE(r.data["items"].contains("1004")) << "no gems, whatever the game names";
  }
  EXPECT_NE(server_->Log().find("paid at the bank's 800"), std::string::npos) << "a claim above the bank is logged";
}

// The stand-in store charges nobody: its receipts say so, and only a server started to accept test
// purchases pays them (once).
TEST_F(PayServerTest, ATestPurchaseIsPaidOnlyByAServerThatAcceptsThem) {
  testsupport::GameServerProcess live;
  testsupport::GameServerProcess::Options options;
  options.acceptTestReceipts = false;
  options.extraArgs = {"--test-hooks"};
  ASSERT_TRUE(live.Start(options)) << live.LastError();
  const Wire w = Login("live-device", &live);
  const Json sold = StoreSale(live, "yelvo.shop.1", w.userId);
  ASSERT_TRUE(sold.is_object());
  const std::string receipt = sold.value("purchaseToken", "").substr(0, sold.value("purchaseToken", "").find('.'));
  std::string text;
  ASSERT_TRUE(engine::Base64::Decode(receipt, text));
  EXPECT_EQ(Json::parse(text, nullptr, false).value("test", false), true) << "marked inside the signed text";

  EXPECT_EQ(Pay(w, 1, "yelvo.shop.1", sold, nullptr, &live).code, 660);
  EXPECT_EQ(Pay(w, 1, "yelvo.shop.1", sold, nullptr, &live).code, 660) << "and again: nothing was recorded";
  auto r = engine::net::WebRequest::Get(live.Url("/test/save?device=live-device"));
  r->Send();
  Until([&] { return r->IsDone(); });
  EXPECT_EQ(CoinsOf(Json::parse(r->Text(), nullptr, false)), 0) << "nothing paid";
  EXPECT_NE(live.Log().find("a test purchase is refused"), std::string::npos);

  // A server that accepts them pays the same kind of receipt once.
  const Wire me = Login(deviceId_);
  const Json accepted = StoreSale(*server_, "yelvo.shop.1", me.userId);
  const int64_t before = Coins(deviceId_);
  EXPECT_EQ(Pay(me, 1, "yelvo.shop.1", accepted).code, 200);
  EXPECT_EQ(Pay(me, 1, "yelvo.shop.1", accepted).code, 685);
  EXPECT_EQ(Coins(deviceId_), before + 500);
}

TEST_F(PayServerTest, AdFreeProductsSetTheLoginPayload) {
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  const VerifyResultData month = Verify(Order(11, "yelvo.shop.11", StoreSale(*server_, "yelvo.shop.11", account_)));
  ASSERT_EQ(month.serverBackData.code, 200);
  EXPECT_NEAR(static_cast<double>(Data(month).value("adFree", 0LL)), static_cast<double>(now + 2592000), 5.0);
  const VerifyResultData longer = Verify(Order(11, "yelvo.shop.11", StoreSale(*server_, "yelvo.shop.11", account_)));
  EXPECT_NEAR(static_cast<double>(Data(longer).value("adFree", 0LL)), static_cast<double>(now + 2 * 2592000), 5.0)
      << "extended from the current end";
  const VerifyResultData forever = Verify(Order(10, "yelvo.shop.10", StoreSale(*server_, "yelvo.shop.10", account_)));
  EXPECT_EQ(Data(forever).value("adFree", 0LL), -1);
  EXPECT_EQ(ServerSave().value("adFree", 0LL), -1) << "kept for the login payload";
  EXPECT_EQ(Data(Verify(Order(11, "yelvo.shop.11", StoreSale(*server_, "yelvo.shop.11", account_)))).value("adFree", 0LL), -1)
      << "for ever stays for ever";
}

// Random sales (some before the game knew its account) and random verifications by three accounts, with
// repeats: every order is paid at most once, only to the account its receipt names (or, without one, to
// the first that verified it), and each account's coins are exactly its paid orders' coins.
TEST_F(PayServerTest, AnOrderIsPaidAtMostOnceAcrossAccounts) {
  std::vector<std::string> devices;
  std::vector<Wire> wires;
  std::vector<int64_t> start;
  for (int i = 0; i < 3; ++i) {
    devices.push_back(NewDevice());
    wires.push_back(Login(devices.back()));
    start.push_back(Coins(devices.back()));
  }
  const std::pair<int, int64_t> products[] = {{1, 500}, {2, 1200}, {4, 0}};  // gift id, coins
  std::mt19937 random(20240611);
  struct Sold {
    Json order;
    int giftId;
    int64_t coins;
    int owner;  // -1: no account named
    int paidTo = -1;
  };
  std::vector<Sold> sales;
  for (int i = 0; i < 12; ++i) {
    const auto& [giftId, coins] = products[random() % 3];
    const int owner = static_cast<int>(random() % 4) - 1;
    sales.push_back({StoreSale(*server_, "yelvo.shop." + std::to_string(giftId), owner < 0 ? "" : wires[owner].userId),
                     giftId, coins, owner});
  }
  std::vector<int64_t> expected = start;
  for (int i = 0; i < 60; ++i) {
    Sold& s = sales[random() % sales.size()];
    const int by = static_cast<int>(random() % 3);
    const Reply r = Pay(wires[by], s.giftId, "yelvo.shop." + std::to_string(s.giftId), s.order);
    SCOPED_TRACE("order " + s.order.value("orderId", "") + " by account " + std::to_string(by));
    if (r.code == 200) {
      EXPECT_EQ(s.paidTo, -1) << "paid once";
      EXPECT_TRUE(s.owner == -1 || s.owner == by) << "paid to its own account";
      s.paidTo = by;
      expected[by] += s.coins;
    } else if (s.paidTo == by) {
      EXPECT_EQ(r.code, 685);
    } else {
      EXPECT_EQ(r.code, 663);
    }
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Coins(devices[i]), expected[i]) << "account " << i;
}

}  // namespace
}  // namespace yelvo::test
