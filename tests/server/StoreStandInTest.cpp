// The store stand-in's own listener against a player who calls it directly: a port no second server can
// share, a folder and key that are the owner's alone, and the listing and consume calls, which finish or
// show only the caller's own orders whatever the body holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "support/GameServerProcess.h"
#include "support/StoreStandIn.h"

namespace {

using Json = nlohmann::ordered_json;
using testsupport::GameServerProcess;
using testsupport::StoreCall;
using testsupport::StoreSale;

// The JSON the receipt of a sold order signs (the token's first part).
Json ReceiptOf(const Json& sold) {
  const std::string token = sold.value("purchaseToken", "");
  std::string text;
  if (!engine::Base64::Decode(token.substr(0, token.find('.')), text)) return nullptr;
  return Json::parse(text, nullptr, false);
}

unsigned ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class StoreStandInTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Start()) << server_.LastError(); }

  GameServerProcess server_;
};

// A second server started on a port the first holds does not start: were the port shared, the system
// would hand each connection to either, and a sale of one store would reach the other server's checks.
TEST_F(StoreStandInTest, ASecondServerCannotTakeTheGamePortOrTheStorePort) {
  struct Case {
    const char* name;
    const char* flag;
    int port;
  };
  const Case cases[] = {
      {"the game port", "--port", server_.Port()},
      {"the store port", "--store-port", server_.StorePort()},
  };
  // Kept running to the end: a second server that did start would take some of the sales below.
  std::vector<std::unique_ptr<GameServerProcess>> seconds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& second = seconds.emplace_back(std::make_unique<GameServerProcess>());
    GameServerProcess::Options o;
    o.extraArgs = {c.flag, std::to_string(c.port)};  // after the free ports the helper names: this one counts
    EXPECT_FALSE(second->Start(o)) << "a second server listens on " << c.port;
    EXPECT_NE(second->LastError().find("cannot listen on 127.0.0.1:" + std::to_string(c.port)), std::string::npos)
        << second->LastError();
  }
  // Every sale is made and recorded by the first server's own store.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const Json sold = StoreSale(server_, "yelvo.shop.1", "");
    ASSERT_TRUE(sold.is_object());
    const Json listed = StoreCall(server_, "orders", {{"buyer", "test-buyer"}});
    ASSERT_TRUE(listed.is_array() && !listed.empty());
    EXPECT_EQ(listed.back().value("orderId", ""), sold.value("orderId", ""));
  }
}

TEST_F(StoreStandInTest, TheStoresFolderAndKeyAreTheOwnersAlone) {
  const std::string dir = server_.ScratchDir() + "/store";
  EXPECT_EQ(ModeOf(dir), 0700u);
  EXPECT_EQ(ModeOf(dir + "/store_key.pem"), 0600u);
  EXPECT_EQ(ModeOf(dir + "/store.sqlite"), 0600u);
}

// The listing and the consume name a buyer: a call for another buyer, or with a body of the wrong shape,
// neither shows nor finishes an order of someone else. The sale names the store's own app and is a test
// purchase whatever its body claims.
TEST_F(StoreStandInTest, OrdersAreListedAndConsumedOnlyForTheirBuyer) {
  const Json sold = StoreCall(server_, "purchase",
                              {{"productId", "yelvo.shop.1"}, {"account", "7"}, {"buyer", "owner"},
                               {"packageName", "com.other.game"}, {"test", false}});
  ASSERT_TRUE(sold.is_object());
  const std::string orderId = sold.value("orderId", "");
  const Json receipt = ReceiptOf(sold);
  EXPECT_EQ(receipt.value("test", false), true);
  EXPECT_EQ(receipt.value("packageName", ""), "com.tessel.yelvo");
  EXPECT_EQ(receipt.value("account", ""), "7");

  struct Case {
    const char* name;
    const char* call;
    Json body;
    Json answer;  // null: refused (no JSON answer)
  };
  const Case cases[] = {
      {"another buyer's listing", "orders", {{"buyer", "thief"}}, Json::array()},
      {"a listing whose buyer is a list", "orders", {{"buyer", {"owner"}}}, nullptr},
      {"a listing whose buyer is a number", "orders", {{"buyer", 1}}, nullptr},
      {"a listing of no buyer", "orders", Json::object(), nullptr},
      {"a listing that is not an object", "orders", Json::array({"owner"}), nullptr},
      {"a consume by another buyer", "consume", {{"buyer", "thief"}, {"orderId", orderId}}, {{"consumed", false}}},
      {"a consume of a made-up order", "consume", {{"buyer", "owner"}, {"orderId", "YS.1"}}, {{"consumed", false}}},
      {"a consume whose order is an object", "consume", {{"buyer", "owner"}, {"orderId", {{"orderId", orderId}}}}, nullptr},
      {"a consume whose order is a list", "consume", {{"buyer", "owner"}, {"orderId", {orderId}}}, nullptr},
      {"a consume of no buyer", "consume", {{"orderId", orderId}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StoreCall(server_, c.call, c.body), c.answer);
  }
  const Json listed = StoreCall(server_, "orders", {{"buyer", "owner"}});
  ASSERT_TRUE(listed.is_array());
  ASSERT_EQ(listed.size(), 1u) << "the order is still open for its buyer";
  EXPECT_EQ(listed[0].value("orderId", ""), orderId);
  EXPECT_EQ((StoreCall(server_, "consume", {{"buyer", "owner"}, {"orderId", orderId}})), (Json{{"consumed", true}}));
  EXPECT_EQ((StoreCall(server_, "consume", {{"buyer", "owner"}, {"orderId", orderId}})), (Json{{"consumed", false}}))
      << "an order is finished once";
  EXPECT_EQ(StoreCall(server_, "orders", {{"buyer", "owner"}}), Json::array());
}

}  // namespace
