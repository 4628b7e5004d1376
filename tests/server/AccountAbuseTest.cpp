// What a hostile player can do with the game's pack and its own requests, against the stand-in servers:
// guess a login name's password at the login stand-in (the name is locked after a few failures; a new
// account's password has a minimum length), keep a device moved into another's account after its owner
// unbinds (the unbinding releases it), collect the first-binding reward again (once per account), cut a
// device id at a NUL (kept whole), and fill the disk with store sales or hold up everyone's purchases with
// them (bounded per client address, nobody else's sale taken).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "server/LiveServerTest.h"
#include "support/LoopbackClient.h"
#include "support/StoreStandIn.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class AccountAbuseTest : public LiveServerTest {
 protected:
  struct Wire {
    std::string cookie;
    std::string device;
    std::string userId;
  };
  // A device logged in (a fresh one of this test unless `device` is given).
  static Wire Device(const std::string& what, const std::string& device = "") {
    static int n = 0;
    Wire w;
    w.device = device.empty() ? what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n) : device;
    std::string set;
    const WireReply r = WireCall("/api/user/login", "", {{"device", w.device}}, &set);
    EXPECT_EQ(r.code, 200);
    w.cookie = set.substr(0, set.find(';'));
    w.userId = r.data.value("id", std::string());
    return w;
  }
  static WireReply Bind(const Wire& w, const testsupport::ProvedLogin& login) {
    return WireCall("/api/user/binding", w.cookie, {{"facebook", login.id}, {"token", login.token}});
  }
  static std::string Name(const std::string& what) { return what + "-" + std::to_string(::getpid()); }
  static int Login(const std::string& name, const std::string& password) {
    return testsupport::ProveLogin(*login_, name, password, "device-" + name).status;
  }
  // A plain POST; the HTTP status.
  static int Post(const std::string& url, const std::string& body, const std::string& header = "",
                  const std::string& value = "") {
    auto r = engine::net::WebRequest::Post(url, body, "application/json");
    if (!header.empty()) r->SetRequestHeader(header, value);
    r->Send();
    Until([&] { return r->IsDone(); });
    return static_cast<int>(r->ResponseCode());
  }
  // A sale sent to the store from the loopback address `from` (each a client address of its own to the
  // store); the HTTP status, 0 when no answer came.
  static int SaleFrom(const std::string& from, const Json& sale) {
    return testsupport::PostFrom(from, server_->StorePort(), "/store/purchase", sale.dump()).status;
  }
  // The loopback address of flooding client `n` (1 upwards; 127.0.0.1 is the honest players').
  static std::string FloodClient(int n) { return testsupport::LoopbackClient(n); }
};

TEST_F(AccountAbuseTest, AGuessedNameIsLockedAfterAFewWrongPasswordsAndAProvedLoginClearsTheCount) {
  const std::string victim = Name("lock-victim"), other = Name("lock-other");
  ASSERT_EQ(Login(victim, "correct horse"), 200);
  ASSERT_EQ(Login(other, "battery staple"), 200);
  // A few failures, then a proved login: the count starts again.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Login(other, "guess-" + std::to_string(i)), 401);
  EXPECT_EQ(Login(other, "battery staple"), 200);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Login(other, "guess-" + std::to_string(i)), 401) << "not locked";
  EXPECT_EQ(Login(other, "battery staple"), 200);
  // Five failures in a row lock the name: even its right password is refused for now.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Login(victim, "guess-" + std::to_string(i)), 401);
  EXPECT_EQ(Login(victim, "guess-5"), 429);
  EXPECT_EQ(Login(victim, "correct horse"), 429) << "a guess that is right is not told apart while locked";
  EXPECT_EQ(Login(other, "battery staple"), 200) << "other names are not locked";
}

// Guesses sent together are counted before any of them is worked out: no more of them are checked than
// the free failures, the rest answered as locked.
TEST_F(AccountAbuseTest, GuessesSentTogetherAreCheckedNoMoreThanTheFreeFailures) {
  const std::string victim = Name("racer");
  ASSERT_EQ(Login(victim, "correct horse"), 200);
  std::vector<std::shared_ptr<engine::net::WebRequest>> guesses;
  for (int i = 0; i < 30; ++i) {
    const Json body = {{"name", victim}, {"password", "guess-" + std::to_string(i)}, {"kind", "facebook"},
                       {"device", "device-" + victim}};
    guesses.push_back(engine::net::WebRequest::Post(login_->Url("/login/token"), body.dump(), "application/json"));
  }
  for (auto& g : guesses) g->Send();
  Until([&] {
    for (auto& g : guesses)
      if (!g->IsDone()) return false;
    return true;
  });
  int checked = 0, locked = 0;
  for (auto& g : guesses) {
    if (g->ResponseCode() == 401) ++checked;
    if (g->ResponseCode() == 429) ++locked;
  }
  EXPECT_LE(checked, 5) << "guesses checked at once";
  EXPECT_EQ(checked + locked, 30);
  EXPECT_EQ(Login(victim, "correct horse"), 429) << "the name is locked after them";
}

TEST_F(AccountAbuseTest, ANewAccountsPasswordHasAtLeastEightCharacters) {
  struct Case {
    const char* password;
    int status;
  };
  const Case cases[] = {{"a", 422}, {"1234567", 422}, {"pässwör", 422} /* 7 characters in 9 bytes */,
                        {"12345678", 200}, {"pässwörd", 200}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = Name("short-" + std::to_string(++n));
    EXPECT_EQ(Login(name, c.password), c.status) << c.password;
    // A refused first login made no account: the name is still free for a good password.
    if (c.status != 200) {
      EXPECT_EQ(Login(name, "long enough"), 200) << c.password;
    }
  }
}

TEST_F(AccountAbuseTest, UnbindingReleasesTheDevicesABindingMovedOntoTheAccount) {
  const std::string name = Name("evict");
  const Wire victim = Device("victim");
  ASSERT_EQ(WireCall("/api/user", victim.cookie, Json::array({Json::array({1, 0, 0, {{"stage", 30}}})})).code, 200);
  ASSERT_EQ(Bind(victim, Prove(name, victim.device)).code, 200);
  // The attacker has the password (guessed) and binds the name on its own device: moved in.
  const Wire attacker = Device("attacker");
  const WireReply moved = Bind(attacker, Prove(name, attacker.device));
  ASSERT_EQ(moved.code, 200);
  ASSERT_EQ(moved.data.value("id", ""), victim.userId);
  ASSERT_EQ(Device("", attacker.device).userId, victim.userId) << "the attacker's device logs in to the victim's account";

  EXPECT_EQ(WireCall("/api/user/unbinding", victim.cookie, Json::array()).code, 200);
  EXPECT_EQ(WireCall("/api/user", attacker.cookie, Json::array({Json::array({2, 0, 0, {{"stage", 1}}})})).code, 611)
      << "the attacker's session on the victim's account ended";
  EXPECT_EQ(Device("", attacker.device).userId, attacker.userId) << "its device logs in to its own account again";
  const Wire again = Device("", victim.device);
  EXPECT_EQ(again.userId, victim.userId) << "the victim keeps its account";
  EXPECT_EQ(WireCall("/api/user", again.cookie, Json::array()).data.value("stage", 0), 30) << "and its save";
}

TEST_F(AccountAbuseTest, TheFirstBindingRewardIsAnsweredOncePerAccount) {
  const Wire player = Device("farmer");
  const WireReply first = Bind(player, Prove(Name("farm-a"), player.device));
  ASSERT_EQ(first.code, 200);
  EXPECT_TRUE(first.data.value("firstBind", false));
  ASSERT_EQ(WireCall("/api/user/unbinding", player.cookie, Json::array()).code, 200);
  const WireReply rebound = Bind(player, Prove(Name("farm-a"), player.device));
  ASSERT_EQ(rebound.code, 200);
  EXPECT_FALSE(rebound.data.value("firstBind", true)) << "bound again after an unbinding";
  const WireReply second = Bind(player, Prove(Name("farm-b"), player.device));
  ASSERT_EQ(second.code, 200);
  EXPECT_FALSE(second.data.value("firstBind", true)) << "another name on the same account";
  // Another account's first binding is its own first.
  const Wire other = Device("farmer-other");
  EXPECT_TRUE(Bind(other, Prove(Name("farm-c"), other.device)).data.value("firstBind", false));
}

TEST_F(AccountAbuseTest, ADeviceIdWithANulIsKeptWhole) {
  const std::string cut = Name("nul");
  const std::string whole = cut + std::string(1, '\0') + "dev";
  const Wire first = Device("", whole);
  ASSERT_FALSE(first.userId.empty());
  EXPECT_EQ(Device("", whole).userId, first.userId) << "the same device, the same account";
  EXPECT_NE(Device("", cut).userId, first.userId) << "the id cut at its NUL is another device";
  EXPECT_EQ(Device("", whole).userId, first.userId) << "and takes nothing from the first";
}

// A flood of sales can neither fill the disk nor take another buyer's sale, and a few clients cannot close
// the store to everybody else: a buyer and a client address each hold at most a hundred open sales, far
// below what the store holds (it refunds nobody to make room); a sale nobody paid at the game server is
// refunded after half an hour, a paid one left unconsumed after three days.
TEST_F(AccountAbuseTest, AFloodOfSalesTakesNoOtherBuyersSaleAndAFullStoreRefusesNewOnes) {
  const auto saleOf = [](const std::string& buyer) {
    return Json{{"productId", "yelvo.shop.1"}, {"account", "1"}, {"buyer", buyer}};
  };
  const auto openOf = [](const std::string& buyer) {
    return testsupport::StoreCall(*server_, "orders", {{"buyer", buyer}});
  };
  const std::string storeDb = server_->ScratchDir() + "/store/store.sqlite";
  const auto storeSql = [&](const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(storeDb.c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 10000);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  };
  // The victim's sale, whose answer the game may have lost: the store's listing is what it has.
  const std::string victim = Name("victim-buyer");
  const Json bought = testsupport::StoreCall(*server_, "purchase", saleOf(victim));
  ASSERT_TRUE(bought.is_object());
  // One client floods sales under made-up buyers, one each and no login: its hundredth is its last, and
  // the players' purchases (another address) go on.
  for (int b = 0; b < 100; ++b)
    ASSERT_EQ(SaleFrom(FloodClient(1), saleOf(Name("one-sale-" + std::to_string(b)))), 200) << b;
  for (int b = 100; b < 300; ++b)
    ASSERT_EQ(SaleFrom(FloodClient(1), saleOf(Name("one-sale-" + std::to_string(b)))), 507) << b;
  const std::string other = Name("other-buyer");
  EXPECT_EQ(Post(server_->StoreUrl("/store/purchase"), saleOf(other).dump()), 200) << "another client still buys";
  EXPECT_EQ(openOf(other).size(), 1u);
  ASSERT_EQ(openOf(victim).size(), 1u) << "the victim's open sale stays";
  EXPECT_EQ(openOf(Name("one-sale-99")).size(), 1u);
  EXPECT_EQ(openOf(Name("one-sale-100")).size(), 0u);

  // Ten clients, each a buyer of its own holding its hundred: the store still sells to everyone else (it
  // used to be full at a thousand, and stayed so for three days).
  for (int b = 0; b < 10; ++b) {
    const std::string buyer = Name("flood-buyer-" + std::to_string(b));
    for (int i = 0; i < 100; ++i) ASSERT_EQ(SaleFrom(FloodClient(10 + b), saleOf(buyer)), 200) << b << " " << i;
    EXPECT_EQ(SaleFrom(FloodClient(10 + b), saleOf(buyer)), 507) << "a buyer's hundred open sales";
  }
  // A buyer's hundred hold from any address.
  EXPECT_EQ(SaleFrom(FloodClient(40), saleOf(Name("flood-buyer-0"))), 507) << "the same buyer from another address";
  const std::string late = Name("late-buyer");
  EXPECT_EQ(SaleFrom(FloodClient(41), saleOf(late)), 200) << "a new client buys from the store the flood did not fill";
  EXPECT_EQ(server_->Log().find("store: a sale is refused"), std::string::npos) << "a few clients do not fill the store";

  // Half an hour on, nobody paid the flood's sales at the game server: they are refunded, and the flood's
  // clients may buy again. A sale the game server verified waits for its consume.
  const std::string halfHour = std::to_string(30 * 60 * 1000 + 1000);
  storeSql("UPDATE sales SET sold = sold - " + halfHour + " WHERE buyer = '" + Name("flood-buyer-0") + "' OR buyer = '" +
           victim + "'");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((server_->ScratchDir() + "/server.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 10000);
    const std::string paid = "INSERT INTO orders (order_id, user_id, gift_id, product_id, price, verified) VALUES ('" +
                             bought.value("orderId", "") + "', 1, 1, 'yelvo.shop.1', 0, 0)";
    ASSERT_EQ(sqlite3_exec(db, paid.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  EXPECT_EQ(SaleFrom(FloodClient(10), saleOf(Name("flood-buyer-0"))), 200) << "its unpaid sales were refunded";
  EXPECT_EQ(openOf(Name("flood-buyer-0")).size(), 1u);
  EXPECT_EQ(openOf(victim).size(), 1u) << "the paid sale stays open for its consume";
  EXPECT_EQ(openOf(Name("flood-buyer-1")).size(), 100u) << "younger sales stay";
  EXPECT_NE(server_->Log().find("store: 100 sale(s) nobody paid within 30 minutes were refunded"), std::string::npos);

  // A store that holds its twenty thousand open sales refuses new ones; three days on the paid sale that
  // was never consumed is refunded too, and the store sells again.
  storeSql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
           " INSERT INTO sales (order_id, buyer, account, product_id, sold, order_json, client, paid)"
           " SELECT 'YS.filler.' || i, 'filler', '1', 'yelvo.shop.1', CAST(strftime('%s','now') AS INTEGER) * 1000, '{}',"
           " '127.9.9.9', 1 FROM n WHERE i <= 20000 - (SELECT COUNT(*) FROM sales WHERE consumed = 0)");
  const std::string honest = Name("honest-buyer");
  EXPECT_EQ(Post(server_->StoreUrl("/store/purchase"), saleOf(honest).dump()), 507);
  EXPECT_NE(server_->Log().find("store: a sale is refused: the store holds 20000 open sales"), std::string::npos);
  const std::string listedBefore = openOf(victim).dump();
  storeSql("DELETE FROM sales WHERE buyer = 'filler'");
  storeSql("UPDATE sales SET sold = sold - 3 * 86400 * 1000 - 1000 WHERE buyer = '" + victim + "'");
  EXPECT_EQ(Post(server_->StoreUrl("/store/purchase"), saleOf(honest).dump()), 200);
  EXPECT_EQ(openOf(victim).size(), 0u) << listedBefore;
  EXPECT_NE(server_->Log().find("store: 1 sale(s) left open three days were refunded unconsumed"), std::string::npos);
  sqlite3* db = nullptr;

  // Delivered sales are not kept for ever: of the consumed ones the newest thousand stay.
  const auto consumeAll = [&](const std::string& buyer) {
    for (const Json& order : openOf(buyer))
      ASSERT_TRUE(testsupport::StoreCall(*server_, "consume", {{"buyer", buyer}, {"orderId", order["orderId"]}})
                      .value("consumed", false));
  };
  for (int b = 0; b < 10; ++b) consumeAll(Name("flood-buyer-" + std::to_string(b)));
  consumeAll(late);
  for (int b = 0; b < 100; ++b) consumeAll(Name("one-sale-" + std::to_string(b)));
  consumeAll(other);
  consumeAll(victim);
  consumeAll(honest);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(Post(server_->StoreUrl("/store/purchase"), saleOf(honest).dump()), 200);
    consumeAll(honest);
  }
  ASSERT_EQ(Post(server_->StoreUrl("/store/purchase"), saleOf(honest).dump()), 200);
  ASSERT_EQ(sqlite3_open_v2(storeDb.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT SUM(consumed = 1), SUM(consumed = 0) FROM sales", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int64(s, 0), 1000) << "1,001 consumed, the oldest dropped";
  EXPECT_EQ(sqlite3_column_int64(s, 1), 1) << "the open sale stays";
  sqlite3_finalize(s);
  sqlite3_close(db);
}

// A store database from before sales recorded their client address: its sales stay, it gains the
// column, and the store sells again.
TEST_F(AccountAbuseTest, AStoreDatabaseWithoutClientAddressesKeepsItsSalesAndSellsAgain) {
  const std::string dir = server_->ScratchDir() + "/old-store";
  ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir + "/store.sqlite").c_str(), &db), SQLITE_OK);
  const std::string old = Name("old-buyer");
  const std::string rows =
      "CREATE TABLE sales (order_id TEXT PRIMARY KEY, buyer TEXT NOT NULL, account TEXT NOT NULL,"
      " product_id TEXT NOT NULL, sold INTEGER NOT NULL, consumed INTEGER NOT NULL DEFAULT 0, order_json TEXT NOT NULL);"
      "INSERT INTO sales VALUES ('YS.old', '" + old + "', '1', 'yelvo.shop.1', " +
      std::to_string(static_cast<long long>(::time(nullptr)) * 1000) + ", 0, '{\"orderId\":\"YS.old\"}')";
  ASSERT_EQ(sqlite3_exec(db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  testsupport::GameServerProcess store;
  testsupport::GameServerProcess::Options options;
  options.storeDir = dir;
  ASSERT_TRUE(store.Start(options)) << store.Log();
  const Json listed = testsupport::StoreCall(store, "orders", {{"buyer", old}});
  ASSERT_EQ(listed.size(), 1u) << store.Log();
  EXPECT_EQ(listed[0].value("orderId", ""), "YS.old");
  const Json sold = testsupport::StoreCall(store, "purchase", {{"productId", "yelvo.shop.1"}, {"account", "1"}, {"buyer", old}});
  EXPECT_TRUE(sold.is_object() && sold.contains("orderId")) << store.Log();
  EXPECT_EQ(testsupport::StoreCall(store, "orders", {{"buyer", old}}).size(), 2u);
  store.Stop();
  ASSERT_EQ(sqlite3_open_v2((dir + "/store.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM sales WHERE client = '127.0.0.1'", -1, &s, nullptr);
  ASSERT_NE(s, nullptr) << "the client column was added";
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int64(s, 0), 1) << "the new sale records its client";
  sqlite3_finalize(s);
  sqlite3_close(db);
}

}  // namespace
}  // namespace yelvo::test
