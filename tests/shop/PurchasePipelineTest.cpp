// The road of one purchase: the store's answer matched and recorded, the verification message, the
// verified order finished (rewards, tallies, the server's items and ad-free time, the consume), the
// purchase analytics, and the rewards of fresh and replayed orders with the order recovery.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "activities/IceBreakerGiftModel.h"
#include "activities/MailModel.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/json/Json.h"
#include "activities/ActivityVO.h"
#include "home/CommonReceiveRewardsItemLogic.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/PuzzlePassModel.h"
#include "shop/IAPVerifyMsg.h"
#include "shop/MonthCardModel.h"
#include "shop/PayManager.h"
#include "shop/PiggyBankModel.h"
#include "shop/ProductType.h"
#include "shop/PurchaseData.h"
#include "shop/ShopTest.h"
#include "shop/UserADDataModel.h"
#include "shop/VerifyResultData.h"
#include "player/LocalizedLang.h"
#include "server/NetLoadingViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "ui/TipViewLogic.h"

namespace yelvo::test {
namespace {

using Orv::NativeBridge;

// Fixture for one order's whole path. Its helpers stack: Answer() is what the store returns,
// Order() pairs it with a product, Reply() wraps that order in a server answer, and the result
// goes straight into the shop's methods without a running server.
class PurchasePipelineTest : public ShopTest {
 protected:
  // The item model is initialised after the base set-up because Coins() reads its balances from it
  // in several tests.
  void SetUp() override {
    ShopTest::SetUp();
    Models().itemDataModel->InitModel();
  }
  // The token is derived from the order id, so Answer("GPA.7", "pay.12") carries "token-GPA.7",
  // which the verification body must repeat. The failed and consumeCache flags keep their
  // defaults; tests that need a failed or replayed answer set them on the returned copy.
  static PayCallbackData Answer(const std::string& orderId, const std::string& productId, const std::string& payload = "") {
    PayCallbackData a;
    a.orderId = orderId;
    a.productId = productId;
    a.purchaseToken = "token-" + orderId;
    a.developerPayload = payload;
    // Order O1 gives {"orderId":"O1"}. The id is joined in unescaped, so an order id used here
    // must hold no quote or backslash or the text stops being JSON.
    a.paySuccessReturnData = R"({"orderId":")" + orderId + R"("})";
    return a;
  }
  // The product is built from the row itself and not looked up in the catalogue, so an order can
  // be made without ServeCatalogue(). Each has... flag is set together with the part it announces.
  static PayEventData Order(const IShopItem& row, const PayCallbackData& answer) {
    PayEventData e;
    e.hasShopVO = true;
    e.shopVO = ShopVO::FromShopItem(row);
    e.isSuccess = true;
    e.hasPayCallbackData = true;
    e.payCallbackData = answer;
    return e;
  }
  // The data argument is the reply's JSON as text: "null" is a four-letter text, a different case
  // from an empty one. The order travels inside the reply, so the callback gets product and store
  // answer from one object.
  static VerifyResultData Reply(int code, const std::string& data, const PayEventData& order) {
    VerifyResultData r;
    r.serverBackData.code = code;
    r.serverBackData.data = data;
    r.completeData = order;
    return r;
  }
  // Counts what the bridge has recorded since its call list was last cleared, so a test that loops
  // over cases has to clear Bridge().calls before each one.
  static std::vector<std::string> Consumed() {
    return Bridge().CallsOf(NativeBridge::kGooglePayBridge, "setPayProcessComplete");
  }
  static int Coins() { return Models().itemDataModel->GetItemNum(1001); }
};

TEST_F(PurchasePipelineTest, TheStoresAnswerIsMatchedByPayloadOrStoreIdAndRecordedOnce) {
  IShopItem a = Row(1, 2), b = Row(2, 2);
  b.payId = a.payId;  // two products of one store id
  // The order of the rows matters: both answer to pay.1, and product 1 stands first, which is why
  // the case without a payload expects 1 and the case with payload id 2 proves that the payload
  // overrules the position.
  ServeCatalogue({a, b});
  EventCounter completes(Orv::EventManager::EVENT_PURCHASE_COMPLETE);
  PurchaseData payload;
  payload.id = 2;
  struct Case {
    const char* name;
    PayCallbackData answer;
    int product;  // -1: no event, the order waits
  };
  // Only the store item is set here, and the answer's own product id, "other", fits no row, so
  // product 2 can be reached through "item.2" alone.
  PurchaseData byItem;
  byItem.shopItemId = "item.2";
  const Case cases[] = {
      {"the payload's id picks one", Answer("O1", "pay.1", engine::json::ToJson(payload)), 2},
      {"without a payload the first wins", Answer("O2", "pay.1"), 1},
      {"the payload's store item wins", Answer("O3", "other", engine::json::ToJson(byItem)), 2},
      {"an unknown product waits", Answer("O4", "pay.404"), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    completes.payloads.clear();
    Products().OnPurchaseComplete(c.answer);
    if (c.product < 0) {
      // An unmatched answer has two visible effects to check: silence towards the listeners, and
      // an entry in the unconsumed cache from which a later replay can pick it up.
      EXPECT_TRUE(completes.payloads.empty());
      EXPECT_GE(Products().FindCached(c.answer), 0);
      continue;
    }
    ASSERT_EQ(completes.payloads.size(), 1u);
    PayEventData e;
    ASSERT_TRUE(e.FromJsonOverwrite(completes.payloads[0]));
    EXPECT_EQ(e.shopVO.id, c.product);
  }
  // O1, O2 and O3 are recorded; O4 found no product and must not count.
  EXPECT_EQ(Products().getPurchaseTimes(), 3);
  // A replayed answer of an order already recorded is not counted again.
  PayCallbackData replay = Answer("O1", "pay.1", engine::json::ToJson(payload));
  replay.consumeCache = true;
  Products().OnPurchaseComplete(replay);
  EXPECT_EQ(Products().getPurchaseTimes(), 3);
  // The store ids come from the answers, not from the matched rows: O1 and O2 both give pay.1, and
  // O3 gives "other" although its product's payId is pay.1.
  EXPECT_EQ(Products().purchasedIdList, (std::vector<std::string>{"pay.1", "other"})) << "store ids once each";
  // The matched products were 2, 1 and 2 in that order; the second 2 adds nothing, and the order
  // of first purchase is kept.
  EXPECT_EQ(Products().purchasedShopIdList, (std::vector<int>{2, 1}));
  // The records come back in a later run.
  Products().purchasedProductList.clear();
  // Emptying the lists in memory first makes sure that the values checked after InitModel() were
  // read back from storage and are not leftovers of this run.
  Products().purchasedShopIdList.clear();
  Products().InitModel();
  EXPECT_EQ(Products().getPurchaseTimes(), 3);
  EXPECT_EQ(Products().purchasedShopIdList, (std::vector<int>{2, 1}));
  // A failed answer raises a failure without a product.
  completes.payloads.clear();
  // The event is raised even though nothing was matched, so a listener must look at hasShopVO
  // before it reads the product.
  PayCallbackData failed;
  failed.failed = true;
  Products().OnPurchaseComplete(failed);
  ASSERT_EQ(completes.payloads.size(), 1u);
  EXPECT_NE(completes.payloads[0].find(R"("hasShopVO":false)"), std::string::npos);
}

// The steps form one sequence on one model: each runs on the state the previous one left, so
// reordering them changes the expected ids.
TEST_F(PurchasePipelineTest, ConfigurationsTakeTheFirstSuccessAndAFailedOneIsProvisional) {
  // Builds a configuration of a single row; its id is the only thing that differs between the
  // texts, so shopList[0].id tells which configuration is in force.
  auto text = [](int id) {
    return R"({"inAppProductInfo":[{"id":)" + std::to_string(id) + R"(,"device":"android","payId":"p"}],"groupIndex":"g"})";
  };
  struct Step {
    std::string config;
    bool success;
    int shownId;
    bool saved;
  };
  const Step steps[] = {
      {text(1), false, 1, false},                       // provisional, not saved
      {text(2), false, 1, false},                       // a second failed one is ignored
      {R"({"inAppProductInfo":[]})", true, 1, false},   // no rows: ignored
      {text(3), true, 3, true},                         // the first success replaces it and is saved
      {text(4), true, 3, true},                         // later ones are ignored for the run
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.config);
    Products().ParseDataFromServer(s.config, s.success);
    ASSERT_FALSE(Products().shopList.empty());
    EXPECT_EQ(Products().shopList[0].id, s.shownId);
    // An empty saved text means nothing was stored. It has to stay empty through the provisional
    // and the empty configuration, so that a later run does not start from a list the server never
    // confirmed.
    EXPECT_EQ(!engine::PlayerPrefs::GetString(ProductModel::DBShopVOListKey, "").empty(), s.saved);
  }
  // The failed-configuration message hands its text on as failed: provisional again in a fresh run.
  EXPECT_TRUE(Products().isInitServerShop);
}

TEST_F(PurchasePipelineTest, LocalPricesByPlatform) {
  ServeCatalogue({Row(1, 2), Row(2, 2)});
  // Each pair of fields holds two different values, so the result shows which one was read:
  // Android takes price and price_currency_code, iOS takes priceLocale and currencyCode. On
  // Android the amount is in millionths: 1990000 / 1000000 = 1.99.
  ProductModel::ProductLocalization entry;
  entry.productId = "pay.1";
  entry.price = "$1.99";
  entry.priceLocale = "1,99 €";
  entry.currencyCode = "EUR";
  entry.price_currency_code = "USD";
  entry.price_amount_micros = "1990000";
  // The second entry shares the call with a good one, which shows that an unreadable amount
  // affects its own product only.
  ProductModel::ProductLocalization bad = entry;
  bad.productId = "pay.2";
  bad.price_amount_micros = "lots";
  bad.price = "x";
  Products().updateLocalPrice({entry, bad});
  EXPECT_EQ(Products().shopList[0].localPrice, "$1.99");
  EXPECT_EQ(Products().shopList[0].currencyCode, "USD");
  EXPECT_FLOAT_EQ(Products().shopList[0].price_amount_micros, 1.99f);
  EXPECT_FLOAT_EQ(Products().shopList[1].price_amount_micros, 0.0f) << "an amount that does not parse is 0";
  EXPECT_TRUE(Products().isInitLocalPrice);
  SDKManager::Instance().platform = "ios";
  // On iOS the amount is read from price, so this becomes a bare number. price_amount_micros still
  // says 1990000, and a result of 1.99 shows that it was not used.
  entry.price = "1.99";
  Products().updateLocalPrice({entry});
  EXPECT_EQ(Products().shopList[0].localPrice, "1,99 €");
  EXPECT_EQ(Products().shopList[0].currencyCode, "EUR");
  EXPECT_FLOAT_EQ(Products().shopList[0].price_amount_micros, 1.99f) << "not divided on iOS";
  // The platform lives in a singleton that outlasts the test body, so it is set back to the value
  // the other tests expect.
  SDKManager::Instance().platform = "android";
}

// The amount is the whole text read as a number: a trailing unit or word is no amount.
TEST_F(PurchasePipelineTest, OnlyAWholeNumberTextIsAnAmount) {
  // Blanks around the number and commas between digits are accepted, while "NaN", an empty text
  // and a currency sign all give 0.
  struct Case {
    const char* platform;
    const char* text;
    float amount;
  } cases[] = {
      {"android", "4990000", 4.99f},   {"android", " 4990000 ", 4.99f}, {"android", "4,990,000", 4.99f},
      {"android", "4990000 USD", 0.0f}, {"android", "4990000abc", 0.0f}, {"android", "", 0.0f},
      {"android", "NaN", 0.0f},         {"ios", "4.99", 4.99f},          {"ios", "4.99 USD", 0.0f},
      {"ios", "$4.99", 0.0f},
  };
  ServeCatalogue({Row(1, 2)});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + " '" + c.text + "'");
    SDKManager::Instance().platform = c.platform;
    // A starting value of -1 separates an amount that was written as 0 from one that was never
    // touched.
    Products().shopList[0].price_amount_micros = -1.0f;
    ProductModel::ProductLocalization entry;
    entry.productId = "pay.1";
    // The same text goes into both fields because Android reads the amount from
    // price_amount_micros and iOS from price.
    entry.price = entry.price_amount_micros = c.text;
    Products().updateLocalPrice({entry});
    EXPECT_FLOAT_EQ(Products().shopList[0].price_amount_micros, c.amount);
  }
  SDKManager::Instance().platform = "android";
}

TEST_F(PurchasePipelineTest, TheVerificationBodyPerKind) {
  IShopItem coins = Row(12, 2);
  // A product of type 5 adds a reward block with its items to the body. Its special reward "null"
  // turns into an empty text on the way through FromShopItem(), hence "slots":"" in the expected
  // body.
  IShopItem piggy = Row(15, 5, "1001|2500");
  piggy.specialObtain = "null";
  const PayCallbackData answer = Answer("GPA.7", "pay.12");
  struct Case {
    IShopItem row;
    const char* body;
  };
  const Case cases[] = {
      {coins, R"({"productId":"pay.12","giftId":"12","token":"token-GPA.7","orderId":"GPA.7","verifyPayId":1,"packageName":"com.tessel.yelvo"})"},
      {piggy, R"({"productId":"pay.15","giftId":"15","token":"token-GPA.7","orderId":"GPA.7","verifyPayId":1,"reward":{"items":"1001|2500","slots":""},"packageName":"com.tessel.yelvo"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.id);
    IAPVerifyMsg msg(Order(c.row, answer));
    EXPECT_EQ(msg.getRequestURI(), "/api/pay");
    EXPECT_EQ(msg.getMethod(), "POST");
    // The whole text is compared, so the order of the fields counts as well. The piggy case uses
    // the answer for pay.12 yet expects pay.15: product and gift ids come from the product, token
    // and order id from the answer.
    EXPECT_EQ(msg.GetData().value_or(""), c.body);
    EXPECT_EQ(msg.GetPayEventData().payCallbackData.orderId, "GPA.7");
  }
}

TEST_F(PurchasePipelineTest, EachReplyKindFinishesTheOrderOrLeavesItOpen) {
  IShopItem pack = Row(1, 2, "1001|500");
  IShopItem forever = Row(10, 4, "null");
  forever.ad = -1;
  ServeCatalogue({pack, forever});
  struct Case {
    const char* name;
    IShopItem row;
    int code;
    const char* data;
    bool consumed;
    int coins;        // after, -1: unchanged
    int64_t adFree;   // after
    size_t tallies;   // gained-item tallies of the shop
  };
  // The balance is kept so that every case can start from it and "unchanged" has a number to
  // compare with.
  const int before = Coins();
  const Case cases[] = {
      {"200 with data", pack, 200, R"({"items":{"1001":4321},"amount":0.99,"adFree":99})", true, 4321, 0, 1},
      {"200 with null data: nothing granted, the order stays open", pack, 200, "null", false, -1, 0, 0},
      {"685: only consumed", pack, 685, "null", true, -1, 0, 0},
      {"685 with the account's totals: no reward, the server's counts", pack, 685,
       R"({"items":{"1001":4321},"amount":0.99,"adFree":99})", true, 4321, 0, 0},
      {"ad-free product takes adFree", forever, 200, R"({"items":{},"adFree":-1})", true, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases leave 4321 coins and an ad-free mark behind. Both are put back here, otherwise
    // a case that expects no change would be judged against its predecessor's result.
    Models().userADDataModel->SetRemovedTimestamp(0);
    Models().itemDataModel->SyncServerData(R"({"1001":)" + std::to_string(before) + "}", false);
    Orv::CallTrace::Clear();
    Bridge().calls.clear();
    const PayCallbackData answer = Answer(std::string("O-") + c.name, c.row.payId);
    // The order is placed in the cache first so that closing it can be seen: a consumed order must
    // be gone from the cache, an open one must still be there for the next replay.
    Products().AddToCache(answer);
    Shop().VerifyOrderSuccessCallback(Reply(c.code, c.data, Order(c.row, answer)));
    EXPECT_EQ(Consumed().size(), c.consumed ? 1u : 0u);
    EXPECT_EQ(Products().FindCached(answer) >= 0, !c.consumed);
    // The server sends totals, not additions. The pack pays 500 coins, yet the balance must become
    // exactly 4321, neither the old balance plus 500 nor 4321 plus 500.
    EXPECT_EQ(Coins(), c.coins < 0 ? before : c.coins);
    EXPECT_EQ(Models().userADDataModel->userADDataVO.adRemovedTimestamp, c.adFree);
    (void)c.tallies;
    // Only a 200 reply that carries data reports a purchase. A 685 reply reports none even when it
    // brings totals, so an order settled that way is not counted as a new sale.
    EXPECT_EQ(Events("shop").size(), c.code == 200 && std::string(c.data) != "null" ? 1u : 0u) << "the buy analytics";
  }
}

TEST_F(PurchasePipelineTest, AdFreeIsTakenOnlyForProductsThatGrantIt) {
  struct Case {
    int ad;
    int64_t after;
  };
  // The row's ad value only decides whether the reply is used. With 0 the server's time is
  // ignored; with 86400 and with -1 alike the stored value is the server's 1700086400, not
  // something worked out from the row.
  for (const Case& c : {Case{0, 0}, Case{86400, 1700086400}, Case{-1, 1700086400}}) {
    SCOPED_TRACE(c.ad);
    IShopItem row = Row(3, 2);
    row.ad = c.ad;
    Models().userADDataModel->SetRemovedTimestamp(0);
    Shop().VerifyOrderSuccessCallback(Reply(200, R"({"adFree":1700086400})", Order(row, Answer("A", "pay.3"))));
    EXPECT_EQ(Models().userADDataModel->userADDataVO.adRemovedTimestamp, c.after);
  }
}

TEST_F(PurchasePipelineTest, PurchaseStepsAndToasts) {
  IShopItem row = Row(1, 2);
  ServeCatalogue({row});
  const ShopVO product = ShopVO::FromShopItem(row);
  // Offline: the upload cannot reach the server, the purchase stops with its toast.
  Shop().PurchaseProduct(product);
  Step(2);
  EXPECT_EQ(Events("g_purchase"), (std::vector<std::string>{R"({"g_purchase_step":1,"g_purchase_id":1})"}));
  EXPECT_NE(Find<Orv::TipViewLogic>(), nullptr) << "Shop_Connected_Failed";
  // The store must not be asked when the upload failed, since a purchase would otherwise be paid
  // while the player's progress is not on the server.
  EXPECT_TRUE(Bridge().CallsOf(NativeBridge::kGooglePayBridge, "purchaseProductWithIndentifier").empty());

  // Nothing to upload: the store is asked; its answer before the login waits in the cache. (The store
  // stand-in is a server this test does not start: its answer is scripted.)
  Bridge().Script(NativeBridge::kGooglePayBridge, "purchaseProductWithIndentifier", [](const NativeBridge::Args&) {
    // The message name is read when the purchase is requested, so changing store.purchaseAnswer
    // later in the test changes the outcome without a new script. Only a completed purchase
    // carries a body; other answers send an empty text.
    const std::string answer = Bridge().store.purchaseAnswer;
    Bridge().PostMessage("SDKMessenger", answer,
                         answer != "OnPurchaseComplete"
                             ? ""
                             : R"({"orderId":"YS.1","productId":"pay.1","purchaseToken":"t","developerPayload":"{\"id\":1}"})");
    return Orv::BridgeValue{};
  });
  Orv::CallTrace::Clear();
  // Without a login the verification cannot be sent, which is what keeps the completed order in
  // the cache for the checks below.
  S().isLoginSuccess = false;
  S().UploadBack.clear();
  // Calling the upload's continuation with true stands for a finished upload, so the test goes
  // straight to the store request.
  Shop().UploadDataToServer(true, product);
  // The store is asked by the store item id, item.1, and not by the payId pay.1 that comes back in
  // its answer.
  EXPECT_EQ(Bridge().CallsOf(NativeBridge::kGooglePayBridge, "purchaseProductWithIndentifier"),
            std::vector<std::string>{"purchaseProductWithIndentifier(item.1,unknown)"});
  Step(5);  // the store's answer, 0.2 s later
  EXPECT_EQ(Events("g_purchase").size(), 2u);
  ASSERT_EQ(Products().noConsumeCacheData.size(), 1u);
  const std::string orderId = Products().noConsumeCacheData[0].orderId;
  EXPECT_EQ(Events("g_purchase").back(), R"({"g_purchase_step":3,"g_purchase_id":1,"g_purchase_result":1,"g_purchase_orderId":")" + orderId + R"("})");

  // A cancelled purchase: step 3 without product or order, and the failure toast.
  Orv::CallTrace::Clear();
  // A cancel message names neither product nor order, so the last analytics entry has result 0 and
  // no g_purchase_id.
  Bridge().store.purchaseAnswer = "OnPurchaseCancel";
  Shop().UploadDataToServer(true, product);
  Step(3);
  EXPECT_EQ(Events("g_purchase").back(), R"({"g_purchase_step":3,"g_purchase_result":0})");
}

TEST_F(PurchasePipelineTest, ASecondBuyDuringTheFirstUploadKeepsEachPurchasesProduct) {
  ServeCatalogue({Row(1, 2), Row(2, 2)});
  LogInToClosedServer();
  Models().itemDataModel->ChangeItemNum(1001, 5, EItemChgReason::None, false);  // something to upload
  Shop().PurchaseProduct(ShopVO::FromShopItem(Row(1, 2)));
  ASSERT_EQ(S().UploadBack.size(), 1u) << "the first purchase waits on the upload";
  Shop().PurchaseProduct(ShopVO::FromShopItem(Row(2, 2)));  // the second buy, while the upload runs
  // Cleared after both purchases were started, so the list below holds only what the upload's
  // answer sets off.
  Bridge().calls.clear();
  // The callbacks are copied and the list emptied before they run, so whatever a callback does to
  // UploadBack cannot disturb the loop.
  auto waiting = S().UploadBack;
  S().UploadBack.clear();
  for (auto& done : waiting) done(true);
  EXPECT_EQ(Bridge().CallsOf(NativeBridge::kGooglePayBridge, "purchaseProductWithIndentifier"),
            std::vector<std::string>{"purchaseProductWithIndentifier(item.1,unknown)"})
      << "the first upload's answer buys the first product";
}

TEST_F(PurchasePipelineTest, RewardViewDataPerKind) {
  struct Case {
    const char* name;
    int type;
    const char* obtain;
    const char* special;
    int ad;
    size_t rewards;
    std::vector<ItemRewardType> extra;
    bool addReward, addExtend;
  };
  const Case cases[] = {
      {"limited remove-ads", 18, "1001|5", "", 172800, 1, {ItemRewardType::Ads}, true, false},
      {"remove-ads", 4, "", "", -1, 0, {ItemRewardType::Ads}, true, false},
      {"skins only", 3, "", "2|1002|21", 0, 0, {ItemRewardType::Cosplay}, true, true},
      {"items only", 2, "1001|5", "", 0, 1, {}, false, true},
      {"items and skins", 3, "1001|5", "2|1002|21", 0, 1, {ItemRewardType::Cosplay}, false, true},
      {"neither", 3, "", "", 0, 0, {}, true, true},
      {"exchange offer without rewards", 16, "", "", 0, 0, {ItemRewardType::ExchangeDouble}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's view is closed first; otherwise Find() could return it and the checks
    // would read old data.
    Orv::ViewManager::Instance().CloseAllView();
    IShopItem row = Row(5, c.type, c.obtain);
    row.specialObtain = c.special;
    row.ad = c.ad;
    Shop().PopRewardView(Order(row, Answer("R", "pay.5")));
    auto* view = Find<CommonReceiveRewardsViewLogic>();
    ASSERT_NE(view, nullptr);
    auto data = view->GetViewData<CommonReceiveRewardsViewData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->rewardList.size(), c.rewards);
    std::vector<ItemRewardType> kinds;
    for (const auto& r : data->itemRewardList) kinds.push_back(r.itemType);
    EXPECT_EQ(kinds, c.extra);
    for (const auto& r : data->itemRewardList)
      if (r.itemType == ItemRewardType::Ads || r.itemType == ItemRewardType::ExchangeDouble) {
        EXPECT_EQ(r.id, 0);
        EXPECT_EQ(r.num, 0) << "an advert-free or exchange-offer entry counts 0";
      }
    // 172800 seconds / 86400 = 2 days. The permanent product below keeps -1 as it is, so a reader
    // of itemValue must treat -1 as "for ever" and not as a number of days.
    if (c.type == 18) {
      EXPECT_EQ(data->itemRewardList[0].itemValue, 2) << "whole days";
    }
    if (c.type == 4) {
      EXPECT_EQ(data->itemRewardList[0].itemValue, -1);
    }
    EXPECT_EQ(data->isAddReward, c.addReward);
    EXPECT_EQ(data->isAddExtendReward, c.addExtend);
    EXPECT_EQ(data->from, InfoReportSource::Shop);
    ASSERT_NE(data->completePayData, nullptr);
    EXPECT_EQ(data->completePayData->payCallbackData.orderId, "R");
  }
  // Season-pass and gold-road orders open no reward view.
  Orv::ViewManager::Instance().CloseAllView();
  // The counter is created before the order is handled, since it can only count events raised
  // while it listens.
  EventCounter pass(static_cast<int>(UserEventType::PUZZLE_PASS_PRODUCT_PURCHASE_COMPLETE));
  Shop().PopRewardView(Order(Row(47, 14), Answer("P", "pay.47")));
  Models().richManGiftModel->OpenNewPeriedRichGift("", "P7");
  Shop().PopRewardView(Order(Row(19, 19), Answer("G", "pay.19")));
  EXPECT_EQ(Find<CommonReceiveRewardsViewLogic>(), nullptr);
  EXPECT_EQ(pass.count, 1);
  EXPECT_EQ(Models().puzzlePassModel->userPuzzlePassDataVO.getPermit, 1) << "the pass's hook took its permit";
  EXPECT_EQ(Models().richManGiftModel->richManGiftVO.goldRoadPeriodID, "P7") << "the gold road's hook took the order";
}

// The pizza event's double-reward pack pays no items: the reward screen names the perk bought (the pack's
// picture and name) instead of standing empty; another product without rewards stays as it was.
TEST_F(PurchasePipelineTest, ThePizzaPackShowsThePerkItBuys) {
  // The language table is loaded first because the cell's label is compared with its English text
  // further down.
  LocalizedLang::InitLocalizationLang();
  ActivityVO period;  // a pizza period whose double-reward pack is product 5
  period.id = "p9";
  period.activityId = "1022";
  period.parameters = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json{{"pack2", "5"}});
  Models().takeawayModel->InitNewActivityData(period);
  struct Case {
    int id;
    std::vector<ItemRewardType> extra;
  };
  // Both orders carry the same store answer, pay.5, and only the product id differs. Product 5
  // equals the period's pack2 and gets the perk, product 6 does not, so the match is made on the
  // product.
  for (const Case& c : {Case{5, {ItemRewardType::TakeawayDouble}}, Case{6, {}}}) {
    SCOPED_TRACE(c.id);
    Orv::ViewManager::Instance().CloseAllView();
    Shop().PopRewardView(Order(Row(c.id, 3, ""), Answer("R", "pay.5")));
    auto* view = Find<CommonReceiveRewardsViewLogic>();
    ASSERT_NE(view, nullptr);
    auto data = view->GetViewData<CommonReceiveRewardsViewData>();
    std::vector<ItemRewardType> kinds;
    for (const auto& r : data->itemRewardList) kinds.push_back(r.itemType);
    EXPECT_EQ(kinds, c.extra);
    EXPECT_TRUE(data->rewardList.empty());
    if (c.extra.empty()) continue;
    EXPECT_FALSE(data->isAddExtendReward) << "a perk, not a skin to unlock";
    Step(40);
    std::vector<CommonReceiveRewardsItemLogic*> cells;
    // The view's template cell, m_Item, has the same component as the cells made from it, so it is
    // left out, as are inactive cells.
    for (auto* cell : view->gameObject().GetComponentsInChildren<CommonReceiveRewardsItemLogic>())
      if (cell->gameObject().activeInHierarchy() && &cell->gameObject() != view->m_Item.Get()) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 1u) << "one cell, the perk";
    EXPECT_EQ(cells[0]->imgIcon->sprite.name(), "ui_takeaway_gift_2");
    ASSERT_TRUE(cells[0]->textNum->gameObject().activeInHierarchy());
    EXPECT_EQ(cells[0]->textNum->text, "Double Rewards");
    EXPECT_LE(cells[0]->textNum->preferredWidth(), cells[0]->textNum->rectTransform()->rect().width) << "on one line";
  }
}

TEST_F(PurchasePipelineTest, ReplenishMailTextsAndUniqueIds) {
  struct Case {
    const char* name;
    const char* obtain;
    const char* daily;
    int ad;
    bool withDaily;
    const char* text;
  };
  // Entries are joined by "|": "1;id;count" for items and "4;0;days" for ad-free time, with -1 for
  // permanent. For the first case 1001 appears twice, 5 + 7 = 12, at the place of its first
  // appearance; 172799 / 86400 is cut to 1.
  const Case cases[] = {
      {"items merged by id", "1001|5;2001|1;1001|7", "", 0, false, "1;1001;12|1;2001;1"},
      {"permanent ad-free only", "", "", -1, false, "4;0;-1"},
      {"ad-free days, the remainder dropped", "", "", 172799, false, "4;0;1"},
      {"daily rewards when asked", "1001|5", "1004|2;1004|3", 0, true, "1;1001;5|1;1004;5"},
      {"daily rewards not asked", "1001|5", "1004|2", 0, false, "1;1001;5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IShopItem row = Row(5, 3, c.obtain);
    row.dailyObtain = c.daily;
    row.ad = c.ad;
    row.specialObtain = "2|1002|21";
    EXPECT_EQ(ShopDataMode::ReplenishRewardText(ShopVO::FromShopItem(row), c.withDaily), c.text) << "skins are never written";
  }
  EXPECT_FALSE(Shop().SendReplenishOrderEmail(ShopVO::FromShopItem(Row(6, 3, "")), false)) << "nothing to send: no mail";
  // Two orders recovered in one second get two mail ids.
  MailModel& mails = *Models().mailModel;
  mails.userMailVO.iMailVOList_Activity.clear();
  ASSERT_TRUE(Shop().SendReplenishOrderEmail(ShopVO::FromShopItem(Row(1, 2)), false));
  ASSERT_TRUE(Shop().SendReplenishOrderEmail(ShopVO::FromShopItem(Row(2, 2)), false));
  ASSERT_EQ(mails.userMailVO.iMailVOList_Activity.size(), 2u);
  EXPECT_EQ(mails.userMailVO.iMailVOList_Activity[0].MailID, kNowSeconds);
  // Mail ids are taken from the clock's second, which stands still in this test. The second mail
  // finds that id in use and moves on by one, so neither mail hides the other.
  EXPECT_EQ(mails.userMailVO.iMailVOList_Activity[1].MailID, kNowSeconds + 1);
  const IMailVO& m = mails.userMailVO.iMailVOList_Activity[0];
  EXPECT_EQ(m.TriggerType, 1);
  EXPECT_EQ(m.StartTime, "20201016000000");
  EXPECT_EQ(m.DurationTime, 30);
  EXPECT_TRUE(m.cosplayCanUnlockSlot);
  EXPECT_TRUE(m.isReplacementOrder);
  EXPECT_EQ(m.Content, LocalizedLang::GetUIValueByKey(std::string("SupplementMailContext")));
}

TEST_F(PurchasePipelineTest, FreshAndReplayedOrdersReachTheirHooksInOrder) {
  IShopItem skin = Row(8, 3, "1001|5");
  skin.specialObtain = "2|1002|21";
  const PayEventData fresh = Order(skin, Answer("F", "pay.8"));
  Shop().VerifyOrderSuccessCallback(Reply(200, R"({"items":{}})", fresh));
  EXPECT_NE(Find<CommonReceiveRewardsViewLogic>(), nullptr) << "a fresh order shows its rewards";
  EXPECT_TRUE(CallsContaining(".VerifyOrderCallback(").empty()) << "fresh: the hooks hear the reward view";

  Orv::ViewManager::Instance().CloseAllView();
  Orv::CallTrace::Clear();
  // A new period is opened so that the gold road found afterwards can only come from the replayed
  // order.
  Models().richManGiftModel->OpenNewPeriedRichGift("", "P9");
  PayEventData replay = Order(Row(19, 19, "1001|5"), Answer("Z", "pay.19"));
  // This flag alone makes the order a replay: no reward view opens, the hooks are called directly
  // and the items go out by mail.
  replay.payCallbackData.consumeCache = true;
  Shop().VerifyOrderSuccessCallback(Reply(200, R"({"items":{}})", replay));
  EXPECT_EQ(Find<CommonReceiveRewardsViewLogic>(), nullptr);
  // The piggy bank's, the season pass's, the ice-breaker gift's, the pizza event's and the gold road's hooks
  // are real and record nothing; their own tests show them acting only on their products.
  EXPECT_EQ(CallsContaining(".VerifyOrderCallback("), std::vector<std::string>{"ExchangeModel.VerifyOrderCallback(19)"});
  EXPECT_TRUE(Models().richManGiftModel->HasGoldRoad()) << "a replayed gold road is bought again";
  EXPECT_EQ(Models().mailModel->userMailVO.iMailVOList_Activity.size(), 1u) << "the replenish mail";

  // A replayed skin is set on its slot directly.
  Orv::CallTrace::Clear();
  PayEventData skinReplay = Order(skin, Answer("S", "pay.8"));
  skinReplay.payCallbackData.consumeCache = true;
  Shop().VerifyOrderSuccessCallback(Reply(200, R"({"items":{}})", skinReplay));
  // The special reward "2|1002|21" names item 1002 and value 21, the same pair that is asked for
  // here.
  EXPECT_FALSE(Models().cosplayDataModel->isCosplayLock(1002, 21)) << "the skin is owned";

  // A month card goes to its model only, fresh or replayed.
  Orv::CallTrace::Clear();
  Shop().VerifyOrderSuccessCallback(Reply(200, R"({"items":{}})", Order(Row(30, 17), Answer("M", "pay.30"))));
  EXPECT_EQ(CallsContaining(".VerifyOrderCallback("), std::vector<std::string>{"MonthCardModel.VerifyOrderCallback(30)"});
  EXPECT_EQ(Find<CommonReceiveRewardsViewLogic>(), nullptr);
}

TEST_F(PurchasePipelineTest, CachedOrdersAreReplayedAtLoginAndWaitBeforeIt) {
  ServeCatalogue({Row(1, 2)});
  Products().AddToCache(Answer("C1", "pay.1"));
  Products().AddToCache(Answer("C2", "pay.404"));
  EventCounter replays(Orv::EventManager::EVENT_NATIVE_PURCHASE_COMPLETE);
  // Before the login nothing leaves; the orders stay.
  Shop().dealNoConsumeOrder();
  // Both cached orders are announced, known product or not; whether one can be verified is decided
  // later, by the listener.
  EXPECT_EQ(replays.count, 2);
  EXPECT_EQ(Products().noConsumeCacheData.size(), 2u);
  EXPECT_TRUE(Products().noConsumeCacheData[0].consumeCache);
  EXPECT_TRUE(RequestInFlight().empty());
  // After the login the known product's order is sent (without a loading view); the unknown one waits.
  // The sealed test server refuses the connection: a transport error leaves both orders open.
  LogInToClosedServer();
  EventCounter answers(static_cast<int>(UserEventType::CLOSE_NET_LOADING_VIEW));
  Orv::EventManager::Instance().DispatchEvent(UserEventType::LOGIN_GAME_SERVER_SUCCEED);
  // The login runs the cache again for the same two orders, so the counter goes from 2 to 4.
  // Replaying does not remove an order from the cache.
  EXPECT_EQ(replays.count, 4);
  EXPECT_EQ(Find<NetLoadingViewLogic>(), nullptr) << "a replay opens no loading view";
  // The reply arrives over the network after an unknown number of frames, so the test waits for
  // the closing event and not for a fixed number of steps.
  FramesUntil([&] { return answers.count > 0; });
  EXPECT_EQ(answers.count, 1) << "one verification went out and came back";
  // A failed connection says nothing about the order, so it is neither consumed nor dropped and
  // can be replayed at the next login.
  EXPECT_EQ(Products().noConsumeCacheData.size(), 2u);
  EXPECT_TRUE(Consumed().empty());
}

}  // namespace
}  // namespace yelvo::test
