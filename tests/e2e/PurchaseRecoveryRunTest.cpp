// Purchases of the whole game through the store stand-in that do not go to plan: the game stopped before
// the store's answer came (the sale recorded there only), after it came and while the server's verification answer was on the wire (an order sold
// while the game was gone is ShopRunTest's),
// each followed by a restart; and purchases on two homes of one account and on a second account of the
// same server. Every paid order is paid exactly once, on the server and in the game, and no order stays open.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "e2e/StoreRunTestFixture.h"
#include "engine/store/PlayerPrefs.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "platform/NativeBridge.h"
#include "platform/TestStoreBridge.h"
#include "player/ItemDataModel.h"
#include "server/FacebookModel.h"
#include "server/NetManager.h"
#include "server/views/AccountViews.h"
#include "shop/ShopDataMode.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class PurchaseRecoveryRunTest : public StoreRunTestFixture {
 protected:
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
  static std::string DeviceId() { return SDKManager::Instance().nativeManager->GetDeviceID(); }
  int ServerCoins() {
    const Json save = DeviceTestJson("/test/save");
    return save.contains("items") && save["items"].is_object() ? save["items"].value("1001", 0) : 0;
  }
  Json StoreOrders() { return testsupport::StoreCall(server_, "orders", {{"buyer", StoreBuyer()}}); }
  void Script(const std::string& query) {
    auto r = engine::net::WebRequest::Post(server_.Url(query), std::string_view(), "text/plain");
    r->Send();
    ASSERT_TRUE(Wait([&] { return r->IsDone(); }, 600));
  }
  // The coin pack (500 coins) bought as its buy button buys it, once no other request of the game is on its
  // way: the shop first sends the waiting changes and, as designed, turns the purchase down ("could not
  // connect") while another request is in flight, which a loaded machine makes likely at any given frame.
  static void BuyCoins() {
    const NetManager& net = NetManager::Instance();
    EXPECT_TRUE(Wait([&] { return !net.IsSending() && net.mRequestCache.empty(); })) << "the game's requests settle";
    for (const ShopVO& p : ObjectManager::GetInstance().shopDataModel->GetAllShopList())
      if (p.id == 1) return ObjectManager::GetInstance().shopDataModel->PurchaseProduct(p);
    ADD_FAILURE() << "no coin pack";
  }
  // The game stops here and starts again on the same home (or another one), to its logged-in home screen.
  void Restart(const std::string& home = "") {
    engine::PlayerPrefs::Save();
    RestartEngine();
    if (!home.empty()) {
      engine::Paths::SetHome(home);
      engine::PlayerPrefs::Reset();
      engine::PlayerPrefs::UseMemory(false);
    }
    SetAddresses();
    ASSERT_NE(ToHomeLoggedIn(), nullptr);
  }
  // Collects a reward screen the purchase opened.
  static void CollectRewards() {
    if (auto* rewards = Showing<CommonReceiveRewardsViewLogic>(); rewards && rewards->btnClam.Get())
      Tap(rewards->btnClam->gameObject(), 120);
  }
  // Settled: the coins arrived, the order is finished here and at the store, and the server agrees.
  void ExpectPaidOnce(int before, const char* what) {
    SCOPED_TRACE(what);
    // The recovered order's counts come with the server's answer to the replay after the login: frames
    // until they are applied (a loaded machine takes many).
    EXPECT_TRUE(Wait([&] { return Coins() >= before + 500 && TestStoreBridge::OpenOrders().empty(); }, 60 * 90))
        << "coins " << Coins() << " from " << before;
    EXPECT_TRUE(Wait([&] { return StoreOrders() == Json::array(); }, 300)) << "finished at the store";
    Frames(120);
    CollectRewards();
    EXPECT_EQ(Coins(), before + 500) << "paid exactly once";
    EXPECT_TRUE(Wait([&] { return ServerCoins() == Coins(); }, 600)) << "server " << ServerCoins() << ", game " << Coins();
  }
  // A fresh install in its own home folder, past the intro, started to its logged-in home screen.
  void FreshHome(const std::string& name) {
    engine::PlayerPrefs::Save();
    RestartEngine();
    engine::Paths::SetHome(home_ + "/homes/" + name);
    engine::PlayerPrefs::Reset();
    engine::PlayerPrefs::UseMemory(false);
    WriteHome(ReadHome("task_line_home.json"));
    SetAddresses();
    ASSERT_NE(ToHomeLoggedIn(), nullptr);
  }
  // The player logs in to the login stand-in's account `name` (its password set at its first login) and
  // the game binds it (a second home moves to the account the id is bound to already): the bound id.
  static std::string BindTestAccount(const std::string& name) {
    auto& login = Orv::NativeBridge::Instance().login;
    login.answer = Orv::NativeBridge::LoginScript::Answer::StandIn;
    login.name = name;
    login.password = "pw-" + name;
    AccountLogin::FacebookLoginThenBind();
    const FacebookModel& fb = *ObjectManager::GetInstance().facebookModel;
    EXPECT_TRUE(Wait([&] { return !fb.GetFBindingID().empty() && !fb.IsBindingFacebook() && !ServerManager::Instance().rebuild; },
                     60 * 60))
        << "bound";
    Frames(120);
    return fb.GetFBindingID();
  }
  // The coin pack bought and its reward screen collected: the coins it brought.
  static int BuyAndCollect() {
    Frames(60);
    CollectRewards();
    const int before = Coins();
    BuyCoins();
    EXPECT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; }, 60 * 90)) << "the server verified the order";
    Frames(90);
    CollectRewards();
    EXPECT_EQ(Showing<CommonReceiveRewardsViewLogic>(), nullptr) << "collected";
    return Coins() - before;
  }
  // Rows of a query on one of the server's databases, each its columns as text.
  static std::vector<std::vector<std::string>> Rows(const std::string& db, const char* sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(handle, sql, -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) {
          std::vector<std::string>& row = rows.emplace_back();
          for (int c = 0; c < sqlite3_column_count(s); ++c) {
            const unsigned char* text = sqlite3_column_text(s, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
          }
        }
      sqlite3_finalize(s);
    }
    EXPECT_NE(handle, nullptr) << db;
    sqlite3_close(handle);
    return rows;
  }
};

TEST_F(PurchaseRecoveryRunTest, APurchaseStoppedAtEachStepIsPaidExactlyOnceAfterARestart) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  struct Step {
    const char* name;
    std::function<void()> arrange;    // before the buy
    std::function<bool()> stopWhen;  // the game stops as soon as this holds
    bool storeOnly = false;          // the sale is the store's alone then (the game never had its answer)
  };
  const Step steps[] = {
      // The store records the sale and keeps its answer back; the game is gone before it comes.
      {"before the store answers", [&] { Script("/test/store?hold=120"); },
       [&] {
         const Json sold = StoreOrders();
         return sold.is_array() && !sold.empty();
       },
       true},
      {"after the store answers", [&] { Orv::NativeBridge::Instance().store.purchaseDelay = 20; },
       [] { return !TestStoreBridge::OpenOrders().empty(); }},
      {"with the verification answer on the wire", [&] { Script("/test/script?path=/api/pay&action=lose"); },
       [&] { return ServerCoins() >= Coins() + 500; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Frames(60);
    CollectRewards();
    const int before = Coins();
    step.arrange();
    BuyCoins();
    ASSERT_TRUE(Wait(step.stopWhen, 60 * 30));
    if (step.storeOnly) {
      EXPECT_TRUE(TestStoreBridge::OpenOrders().empty()) << "the game had no answer yet";
    }
    Restart();
    ASSERT_FALSE(HasFatalFailure());
    ExpectPaidOnce(before, step.name);
  }
}

// Two homes of one account (the second bound to it through the login stand-in) and a home of another account,
// all on one server: each home's coins rise by exactly the pack's, the server's totals count every order
// once for its account, every order is consumed at the store, and no order id repeats. Each fresh home
// has a device id of its own.
TEST_F(PurchaseRecoveryRunTest, TwoHomesOfOneAccountAndASecondAccountEachPayTheirOrdersExactlyOnce) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  const std::string account = "two-homes-" + std::to_string(::getpid());
  const std::string boundId = BindTestAccount(account);
  ASSERT_FALSE(boundId.empty());
  struct Home {
    std::string device;
    Json save;  // the server's save of the home's account after its purchase
  };
  std::vector<Home> homes;
  const auto bought = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(BuyAndCollect(), 500) << "the pack's coins, once";
    EXPECT_TRUE(Wait([&] { return ServerCoins() == Coins(); }, 600)) << "server " << ServerCoins() << ", game " << Coins();
    homes.push_back({DeviceId(), DeviceTestJson("/test/save")});
  };
  bought("the first home");
  FreshHome("second");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(BindTestAccount(account), boundId) << "the second home logs in to the same account";
  ASSERT_FALSE(HasFatalFailure());
  bought("the second home of the account");
  FreshHome("other");
  ASSERT_FALSE(HasFatalFailure());
  bought("a home of another account");

  ASSERT_EQ(homes.size(), 3u);
  EXPECT_EQ(std::set<std::string>({homes[0].device, homes[1].device, homes[2].device}).size(), 3u) << "a device id per home";
  const std::string first = homes[0].save.value("id", std::string()), other = homes[2].save.value("id", std::string());
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(homes[1].save.value("id", std::string()), first) << "the second home plays the first's account";
  EXPECT_NE(other, first);
  const auto amount = [](const Json& save) { return save.contains("amount") && save["amount"].is_number() ? save["amount"].get<double>() : -1.0; };
  EXPECT_GT(amount(homes[2].save), 0.0) << homes[2].save.dump();
  EXPECT_DOUBLE_EQ(amount(homes[0].save), amount(homes[2].save)) << "one order paid";
  EXPECT_DOUBLE_EQ(amount(homes[1].save), 2 * amount(homes[2].save)) << "the account paid for both of its orders";

  // The server verified three orders, two for the account and one for the other, and the store consumed
  // the same three.
  std::map<std::string, std::string> verified;
  for (const auto& row : Rows(server_.ScratchDir() + "/server.sqlite", "SELECT order_id, user_id FROM orders"))
    EXPECT_TRUE(verified.emplace(row[0], row[1]).second) << "order " << row[0] << " twice";
  std::multiset<std::string> owners;
  for (const auto& [order, user] : verified) owners.insert(user);
  EXPECT_EQ(owners, (std::multiset<std::string>{first, first, other}));
  std::set<std::string> consumed;
  for (const auto& row : Rows(server_.ScratchDir() + "/store/store.sqlite", "SELECT order_id, consumed FROM sales")) {
    EXPECT_EQ(row[1], "1") << "order " << row[0] << " consumed";
    consumed.insert(row[0]);
  }
  std::set<std::string> paid;
  for (const auto& [order, user] : verified) paid.insert(order);
  EXPECT_EQ(consumed, paid);
}

}  // namespace
}  // namespace yelvo::test
