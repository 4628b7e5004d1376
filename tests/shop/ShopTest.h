#pragma once
// Fixture for the shop: the home fixture (asset tables of data/, the view manager on a portrait canvas,
// the clock at a known UTC time) with the platform facade started as on Android (the desktop test
// store behind it), the data pack's tables loaded, the segmentation tag record made and the call trace
// cleared. Catalogues of a test are handed in as a server configuration of fixture rows.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/CallTrace.h"
#include "support/EventCounter.h"
#include "core/StaticDataManager.h"
#include "home/HomeTest.h"
#include "platform/NativeBridge.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "shop/IShopItem.h"
#include "shop/IShopRankVO.h"
#include "shop/ProductModel.h"
#include "shop/ServerShopConfig.h"
#include "shop/ShopDataMode.h"
#include "support/EngineTest.h"

namespace yelvo::test {

class ShopTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    SDKManager::Instance().InitSDK();
    SDKManager::CreateSDKMessenger(&engine::GameObject::Create("GameCamera"));
    {
      ExpectErrors quiet;
      StaticDataManager::GetInstance().LoadAllStaticData();
    }
    Models().userTagModel->InitModel();
    ProductModel::Instance().InitModel();
    Orv::CallTrace::Clear();
  }

  static ShopDataMode& Shop() { return *ObjectManager::GetInstance().shopDataModel; }
  static ProductModel& Products() { return ProductModel::Instance(); }
  static Orv::NativeBridge& Bridge() { return Orv::NativeBridge::Instance(); }

  // A product row of the current test's catalogue.
  static IShopItem Row(int id, int type, const std::string& obtain = "1001|100", const std::string& device = "android") {
    IShopItem r;
    r.id = id;
    r.type = type;
    r.obtain = obtain;
    r.device = device;
    r.userTag = "all";
    r.price = "0.99";
    r.payId = "pay." + std::to_string(id);
    r.shopItemId = "item." + std::to_string(id);
    r.name = "product " + std::to_string(id);
    return r;
  }
  // The rows as the accepted server configuration of this run.
  static void ServeCatalogue(const std::vector<IShopItem>& rows, const std::string& group = "g1") {
    ServerShopConfig config;
    config.inAppProductInfo = rows;
    config.groupIndex = group;
    Products().ParseDataFromServer(config, true);
  }
  // One rank row per page for the tag ("natural" unless given), replacing the pack's.
  static void Ranks(const std::string& main, const std::string& more, const std::string& tag = "natural") {
    auto& rows = StaticDataManager::GetInstance().shopRankList.list;
    rows.clear();
    IShopRankVO a;
    a.userTag = tag, a.Type = 1000, a.Rank = main;
    IShopRankVO b;
    b.userTag = tag, b.Type = 2000, b.Rank = more;
    rows.push_back(a);
    rows.push_back(b);
  }
  static std::vector<int> Ids(const std::vector<ShopVO>& list) {
    std::vector<int> out;
    for (const ShopVO& p : list) out.push_back(p.id);
    return out;
  }
  // Products as ids, markers as their text.
  static std::vector<std::string> Rows(const std::vector<ShopVO>& list) {
    std::vector<std::string> out;
    for (const ShopVO& p : list) out.push_back(p.staticString.empty() ? std::to_string(p.id) : p.staticString);
    return out;
  }
  // Frames of 0.1 s until the condition holds (at most `limit`).
  template <class F>
  static void FramesUntil(F done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) {
      Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // The recorded calls that contain `part`, in order.
  static std::vector<std::string> CallsContaining(const std::string& part) {
    std::vector<std::string> out;
    for (const auto& c : Orv::CallTrace::Calls())
      if (c.find(part) != std::string::npos) out.push_back(c);
    return out;
  }
  // The parameters of every analytics event of that name, in order.
  static std::vector<std::string> Events(const std::string& name) {
    std::vector<std::string> out;
    const std::string prefix = "AnalyticInit.OnEvent(" + name + ",";
    for (const auto& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
    return out;
  }
};

}  // namespace yelvo::test
