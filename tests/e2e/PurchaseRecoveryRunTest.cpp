// Purchases of the whole game through the store stand-in that do not go to plan: the game stopped after
// the store's answer came and while the server's verification answer was on the wire (an order sold
// while the game was gone is ShopRunTest's),
// each followed by a restart. Every paid order is paid exactly once, on the server and in the game, and no order stays open.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/StoreRunTestFixture.h"
#include "engine/store/PlayerPrefs.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "platform/NativeBridge.h"
#include "platform/TestStoreBridge.h"
#include "player/ItemDataModel.h"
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
  // The coin pack (500 coins) bought as its buy button buys it.
  static void BuyCoins() {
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
    EXPECT_TRUE(Wait([&] { return Coins() >= before + 500 && TestStoreBridge::OpenOrders().empty(); }))
        << "coins " << Coins() << " from " << before;
    EXPECT_TRUE(Wait([&] { return StoreOrders() == Json::array(); }, 300)) << "finished at the store";
    Frames(120);
    CollectRewards();
    EXPECT_EQ(Coins(), before + 500) << "paid exactly once";
    EXPECT_TRUE(Wait([&] { return ServerCoins() == Coins(); }, 600)) << "server " << ServerCoins() << ", game " << Coins();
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
  };
  const Step steps[] = {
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
    Restart();
    ASSERT_FALSE(HasFatalFailure());
    ExpectPaidOnce(before, step.name);
  }
}

}  // namespace
}  // namespace yelvo::test
