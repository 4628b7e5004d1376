// The exchange event outside its screen: the home icon (count-down texts, the red point held back while
// the collect animation of the pieces won in levels plays, the count shown once), the results counter's
// timeline with and without the double tag, and the three offers' pop-ups and icons (expiry at the first
// negative tick, the price, the purchase result of their own product only, on iOS also id + 1000, the
// close reports, the furniture view's skin list and its preview round trip).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/scene/Layout.h"
#include "home/MainPopManager.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "platform/SDKManager.h"
#include "seasonevents/ExchangeDoubleIconViewLogic.h"
#include "seasonevents/ExchangeDoubleViewLogic.h"
#include "seasonevents/ExchangeFixture.h"
#include "seasonevents/ExchangeFurnitureViewLogic.h"
#include "seasonevents/ExchangeIconViewLogic.h"
#include "seasonevents/ExchangeLeafGiftViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/ExchangeSettlementViewLogic.h"
#include "seasonevents/NoviceCosplayItem.h"
#include "shop/PayEventData.h"
#include "shop/ShopTest.h"
#include "skins/CosplayDataModel.h"
#include "town/TownSlotManager.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// Catalogue ids of the three offers' products. They must stay distinct, as one case sends the
// double offer's product to the leaf gift's view and expects it to be ignored, and another relies
// on no row having id + 1000.
constexpr int kFurnitureId = 81, kDoubleId = 82, kLeafGiftId = 83;

class ExchangeIconAndOffersTest : public ShopTest {
 protected:
  // The language table and the item and game models are initialised before any test opens a view,
  // and the catalogue is served before a run refers to its ids. Each offer's text is
  // "product;seconds", so "82;100" sells product 82 for 100 seconds after its start time. The time
  // "600|300" gives a running phase of 600 seconds, then a showing phase of 300.
  void SetUp() override {
    ShopTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    Models().itemDataModel->InitModel();
    Models().gameDataModel->InitModel();
    Models().gameDataModel->InitGameVO();
    IShopItem furniture = Row(kFurnitureId, 16, "1001|10");
    // Three skin entries, two of them for 2040 with a different last number. The furniture view is
    // expected to list 3 cells, so entries are counted and not distinct items.
    furniture.specialObtain = "2|2040|2;2|2060|2;2|2040|3";
    // The leaf gift holds 40 of item 1009, which is also the spec's collect item, so its view must
    // show "40" and not the 500 of item 1001.
    ServeCatalogue({furniture, Row(kDoubleId, 16, "null"), Row(kLeafGiftId, 16, "1001|500;1009|40")});
    spec.time = "600|300";
    spec.furniture = std::to_string(kFurnitureId) + ";100";
    spec.doubleLeaf = std::to_string(kDoubleId) + ";100";
    spec.leaf = std::to_string(kLeafGiftId) + ";100";
  }
  // Replaces the table row, the current row and the run, but leaves exchangeShopVo as it was. A
  // test that runs twice has to reset the offers' stages and start times itself.
  ExchangeModel& Run(int state, int64_t elapsed = 0) { return RunExchange(state, spec, elapsed); }
  static engine::Transform& Normal() { return Orv::ViewManager::Instance().normal->transform(); }
  // Returns the payloads of the traced reports of one event, in trace order. The comma in the
  // prefix keeps an event from matching a longer name that begins with it, and the extra 1 in the
  // length drops the closing parenthesis. Tests clear the trace first when they compare the whole
  // result.
  static std::vector<std::string> Sent(const std::string& event) {
    std::vector<std::string> out;
    const std::string prefix = "AnalyticInit.OnEvent(" + event + ",";
    for (const auto& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
    return out;
  }
  // Raises the timer event by hand, so a test sets the clock to an exact second and then lets the
  // countdowns react to it once.
  static void Tick() {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
    Step(1);
  }
  // Delivers a payment result as the JSON event the open views listen to, then runs ten frames so
  // that a view that closes on it is gone before the test looks for it.
  static void Purchased(int productId, bool success) {
    PayEventData pay;
    pay.hasShopVO = true;
    pay.shopVO.id = productId;
    pay.isSuccess = success;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::OPEN_RECEIVE_REWARD, pay.ToJson());
    Step(10);
  }

  // Read only when Run is called: a change made afterwards has no effect on the current run.
  ExchangeRowSpec spec;
};

// The pending count passes from the model to the icon at init, so it can be played only by the
// showing that took it. Three calls with 2 add up to the 6 shown later.
TEST_F(ExchangeIconAndOffersTest, TheIconCountsDownAndPlaysThePendingCountOnce) {
  ExchangeModel& model = Run(1, 0);
  engine::GameObject* go = engine::Layout::Instantiate("Prefab/Home/Icons/ExchangeIconView", &Normal());
  ASSERT_NE(go, nullptr);
  auto* icon = go->GetComponent<ExchangeIconViewLogic>();
  ASSERT_NE(icon, nullptr);
  // Three won levels of two pieces each, then home.
  for (int i = 0; i < 3; ++i) model.SetExchangeCollectNum(2, false);
  icon->init();
  EXPECT_EQ(icon->CountTimeText->text, "00:10:00");
  EXPECT_EQ(model.GetExchangeCollectNum(), 0) << "the count moved to the icon";
  EXPECT_FALSE(icon->RedImg->activeSelf()) << "held back during the collect animation, though a skin is free";
  Step(3, 0.1f);   // 0.3 s: the animation starts
  Step(7, 0.1f);   // 1.0 s: its number shows (half a second after the start)
  EXPECT_TRUE(icon->isPlayCollect);
  EXPECT_TRUE(icon->Anim->gameObject().activeSelf());
  EXPECT_EQ(icon->CollectNumText->text, "6");
  Step(15, 0.1f);  // past the clip
  EXPECT_FALSE(icon->isPlayCollect);
  EXPECT_TRUE(icon->RedImg->activeSelf());
  // A second showing has nothing pending.
  icon->init();
  // One second is well past the 0.3 s start delay, so an animation wrongly started by the second
  // init would be seen here.
  Step(10, 0.1f);
  EXPECT_FALSE(icon->isPlayCollect);

  // The event closing before the delayed animation drops the count.
  model.SetExchangeCollectNum(4, false);
  icon->init();
  // The state changes after init has taken the 4 pieces but before the start delay has passed.
  // This order exercises the check made when the delayed start fires; setting it before init would
  // only test the hidden icon. The count is not handed back to the model either.
  model.exchangeVo.activityState = 3;
  Step(10, 0.1f);
  EXPECT_FALSE(icon->Anim->gameObject().activeSelf());
  EXPECT_EQ(model.GetExchangeCollectNum(), 0);
}

// The switch to days lies just above 48 hours: 172800 seconds left still reads "48:00:00", while
// 172801 divided by 86400 gives 2 whole days. With "100|100", 150 seconds elapsed lies in the
// showing phase (100 to 200) and 500 lies past its end.
TEST_F(ExchangeIconAndOffersTest, TheIconsTextFollowsThePhases) {
  struct Case {
    const char* name;
    std::string time;
    int state;
    int64_t elapsed;
    const char* text;  // nullptr: hidden
  } cases[] = {
      {"exactly two days left", "172800|100", 1, 0, "48:00:00"},
      {"a second more shows days", "172801|100", 1, 0, "2"},
      {"showing", "100|100", 2, 150, "Level_Done"},
      {"ended: hidden", "100|100", 3, 500, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spec.time = c.time;
    Run(c.state, c.elapsed);
    engine::GameObject* go = engine::Layout::Instantiate("Prefab/Home/Icons/ExchangeIconView", &Normal());
    auto* icon = go->GetComponent<ExchangeIconViewLogic>();
    icon->init();
    EXPECT_EQ(go->activeSelf(), c.text != nullptr);
    // "Level_Done" and "2" in the table are markers for a localized text, so the expected words
    // come from the language table and not from the case itself.
    if (c.text && std::string(c.text) == "Level_Done") {
      EXPECT_EQ(icon->CountTimeText->text, LocalizedLang::GetUIValueByKey(ExchangeModel::kExchangeDoneKey));
    } else if (c.text && std::string(c.text) == "2") {
      EXPECT_EQ(icon->CountTimeText->text, "2" + LocalizedLang::GetUIValueByKey("gift_days"));
    } else if (c.text) {
      EXPECT_EQ(icon->CountTimeText->text, c.text);
    }
    // Removes this case's icon before the next Run changes the shared model, so each case has a
    // single icon.
    engine::DestroyImmediate(go);
  }
}

// Samples the timeline between its changes: the number goes from 0 to 3, then the tag appears
// beside the 3, and only later does the callback raise the number to 6.
TEST_F(ExchangeIconAndOffersTest, TheCounterShowsItsNumberThenTheDoubleTag) {
  engine::GameObject* go = engine::Layout::Instantiate("Prefab/Results/ExchangeEffect", &Normal());
  ASSERT_NE(go, nullptr);
  auto* counter = go->GetComponent<ExchangeSettlementViewLogic>();
  counter->UpdateContent(0);
  counter->PlayAnimation(0, 3);
  int doubled = 0;
  // The callback captures locals by reference, so it has to fire while the test is still running.
  // The last sample point, 2.3 s, lies after it, and `doubled` proves it fired exactly once.
  counter->ShowDoubleTag(engine::Action::Forever([&] { counter->UpdateContent(6), ++doubled; }), 1.2f);
  struct Point {
    float at;
    const char* number;
    bool tag;
  } timeline[] = {{0.4f, "0", false}, {0.6f, "3", false}, {1.3f, "3", true}, {2.3f, "6", true}};
  // Time runs on across the points and is not restarted. Steps of 0.05 s can pass a point by up to
  // one step, so the points keep some distance from the changes they look for.
  float now = 0;
  for (const Point& p : timeline) {
    SCOPED_TRACE(p.at);
    // A tap while the begin clip plays does nothing; after it the touch clip plays.
    while (now < p.at) Step(1, 0.05f), now += 0.05f;
    EXPECT_EQ(counter->NumText->text, p.number);
    EXPECT_EQ(counter->DoubleGo->activeSelf(), p.tag);
  }
  EXPECT_EQ(doubled, 1);
  // The begin clip must have ended here, otherwise the tap below would be ignored and the next
  // check would prove nothing.
  EXPECT_FALSE(counter->isAnim);
  counter->OnClickTouchUI();
  EXPECT_TRUE(counter->isAnim) << "the touch clip";
}

// The view and the home icon follow the same offer, so both are opened and must react to the same
// tick. Expiry sets stage 2, where a purchase sets 1 and an open offer has 0.
TEST_F(ExchangeIconAndOffersTest, AnOfferExpiresAtTheFirstNegativeTick) {
  ExchangeModel& model = Run(1);
  model.exchangeShopVo.exchangeDoubleStarTime = kNowSeconds;
  auto data = std::make_shared<ExchangeDoubleViewData>();
  data->state = 1;
  Orv::ViewManager::Instance().ShowView<ExchangeDoubleViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
  Step(3);
  auto* view = Find<ExchangeDoubleViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->BuyBtnText->text, "0.99");
  ASSERT_TRUE(view->doubleLeafVo.has_value());
  EXPECT_EQ(view->doubleLeafVo->id, kDoubleId);
  engine::GameObject* go = engine::Layout::Instantiate("Prefab/Home/Icons/ExchangeDoubleIconView", &Normal());
  auto* icon = go->GetComponent<ExchangeDoubleIconViewLogic>();
  icon->init();
  // The offer lasts 100 seconds from kNowSeconds, so 100 - 100 leaves 0 and it stays open. One
  // second later the rest is -1, which is the first value that ends it.
  engine::Clock::SetNowMillis((kNowSeconds + 100) * 1000, false);
  Tick();
  EXPECT_EQ(view->countDownTimeText->text, "00:00:00") << "remaining 0 still shows";
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(model.exchangeShopVo.exchangeDoubleStage, 0);
  engine::Clock::SetNowMillis((kNowSeconds + 101) * 1000, false);
  Orv::CallTrace::Clear();
  Tick();
  Step(10);
  EXPECT_EQ(model.exchangeShopVo.exchangeDoubleStage, 2);
  EXPECT_EQ(Find<ExchangeDoubleViewLogic>(), nullptr);
  EXPECT_FALSE(go->activeSelf());
  // Comparing the whole list also proves that the expiry is reported once, although both the view
  // and the icon receive the tick.
  EXPECT_EQ(Sent("g_gift_close"), std::vector<std::string>{R"({"g_gift_close":0,"g_gift_mode":1,"g_gift_type":19})"});
}

// A result for the offer's product closes the view whether it succeeded or failed, but only
// success moves the stage to 1. After a failure the stage stays 0, and the close is reported as 1
// instead of 2.
TEST_F(ExchangeIconAndOffersTest, APurchaseResultCountsOnlyForTheOffersOwnProduct) {
  struct Case {
    const char* name;
    const char* platform;
    int payload;
    bool success;
    bool closes;
    int stage;
    const char* close;  // "g_gift_close" value
  } cases[] = {
      {"its product, bought", "android", kLeafGiftId, true, true, 1, "2"},
      {"its product, failed", "android", kLeafGiftId, false, true, 0, "1"},
      {"another product", "android", kDoubleId, true, false, 0, nullptr},
      {"on iOS its id + 1000", "ios", kLeafGiftId + 1000, true, true, 1, "2"},
      {"id + 1000 elsewhere", "android", kLeafGiftId + 1000, true, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeModel& model = Run(2);
    // The previous case may have left stage 1 in the shared model, and Run does not clear it.
    model.exchangeShopVo = NoviceExchangeShopVO();
    model.exchangeShopVo.exchangeLeafStarTime = kNowSeconds;
    Orv::ViewManager::Instance().ShowView<ExchangeLeafGiftViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
    Step(3);
    auto* view = Find<ExchangeLeafGiftViewLogic>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->RewardNum->text, "40") << "the gift's pieces of the collect item";
    ASSERT_TRUE(view->leafGiftVo.has_value());
    EXPECT_EQ(view->leafGiftVo->id, kLeafGiftId);
    // Set after the view has opened, so the id rule has to use the platform at the moment the
    // result arrives. It is put back to "android" at the end of the case, because the next one
    // opens its view before setting its own.
    SDKManager::Instance().platform = c.platform;  // the result's platform
    Orv::CallTrace::Clear();
    Purchased(c.payload, c.success);
    EXPECT_EQ(Find<ExchangeLeafGiftViewLogic>() == nullptr, c.closes);
    EXPECT_EQ(model.exchangeShopVo.exchangeLeafStage, c.stage);
    if (c.close) {
      const auto closes = Sent("g_gift_close");
      ASSERT_EQ(closes.size(), 1u);
      EXPECT_EQ(closes[0], std::string(R"({"g_gift_close":)") + c.close + R"(,"g_gift_mode":0,"g_gift_type":20})");
      // The buy report is expected once for a failed purchase as well as for a successful one.
      EXPECT_EQ(Sent("g_gift_buy").size(), 1u);
    }
    SDKManager::Instance().platform = "android";
    // Cases with a foreign product leave the view open. Without this the next case's Find could
    // return the old view.
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
  }
}

// The back key closes an offer as its close button does (the close is reported as one), instead of passing
// on to the home, whose back key asks the quit question.
TEST_F(ExchangeIconAndOffersTest, TheBackKeyClosesAnOfferAsItsCloseButtonDoes) {
  ExchangeModel& model = Run(2);
  model.exchangeShopVo = NoviceExchangeShopVO();
  model.exchangeShopVo.exchangeLeafStarTime = kNowSeconds;
  Orv::ViewManager::Instance().ShowView<ExchangeLeafGiftViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  Step(25);  // its entry
  ASSERT_NE(Find<ExchangeLeafGiftViewLogic>(), nullptr);
  Orv::CallTrace::Clear();
  Orv::ViewManager::Instance().OnBackPressed();
  Step(25);
  EXPECT_EQ(Find<ExchangeLeafGiftViewLogic>(), nullptr);
  const auto closes = Sent("g_gift_close");
  // One report only: the back key must not report the close a second time on top of the view's
  // own.
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0], R"({"g_gift_close":0,"g_gift_mode":0,"g_gift_type":20})") << "as its close button";
}

// Follows one offer through opening, preview, reopening and closing, then opens it again in the
// showing phase. The parts build on each other, so their order matters.
TEST_F(ExchangeIconAndOffersTest, TheFurnitureViewListsItsSkinsStartsTheDoubleOfferAndComesBackFromThePreview) {
  ExchangeModel& model = Run(1);
  model.exchangeShopVo.exchangeFurnitureStarTime = kNowSeconds;
  Orv::CallTrace::Clear();
  Orv::ViewManager::Instance().ShowView<ExchangeFurnitureViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  Step(3);
  auto* view = Find<ExchangeFurnitureViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ViewState(), 1);
  EXPECT_EQ(view->scrollView->ListCount(), 3);
  ASSERT_TRUE(view->furniturePro.has_value());
  EXPECT_EQ(view->furniturePro->id, kFurnitureId);
  const auto cells = view->gameObject().GetComponentsInChildren<NoviceCosplayItem>(false);
  // Without this check an empty list would skip the loop below and let the test pass without
  // looking at a cell.
  ASSERT_FALSE(cells.empty());
  for (NoviceCosplayItem* cell : cells) {
    EXPECT_EQ(cell->exchangeModel, &model);
    // The missing icon is tested first, so the sprite is read only when there is one.
    EXPECT_EQ(cell->isError, !cell->icon.Get() || cell->icon->sprite.name().empty()) << "an error cell shows no picture";
  }
  EXPECT_EQ(model.exchangeShopVo.exchangeDoubleStarTime, kNowSeconds) << "opening it starts the double-collect offer";
  EXPECT_NE(MainPopManager::Instance().popDic.get(MainPopId::EXCHANGE_DOUBLE), nullptr);
  EXPECT_EQ(Sent("g_ExchangeSkin"), std::vector<std::string>{R"({"g_gift_open":1})"});
  // The preview closes the view, holds the queue and reopens the view with state 1 when it ends.
  view->OnClickLookBtn();
  EXPECT_FALSE(MainPopManager::Instance().CanPop);
  Step(10);
  EXPECT_EQ(Find<ExchangeFurnitureViewLogic>(), nullptr);
  // Stands in for the end of the preview, which reopens the view. The view has to be looked up
  // again, since the earlier pointer belongs to the closed one.
  model.PreviewViewExit();
  Step(3);
  view = Find<ExchangeFurnitureViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ViewState(), 1);
  // The close button reports both closes.
  Orv::CallTrace::Clear();
  view->OnClickCloseBtn();
  Step(10);
  EXPECT_EQ(Sent("g_ExchangeSkin"), std::vector<std::string>{R"({"g_gift_close":1})"});
  EXPECT_EQ(Sent("g_gift_close"), std::vector<std::string>{R"({"g_gift_close":0,"g_gift_mode":1,"g_gift_type":18})"});
  // In the showing phase the double-collect offer does not start.
  Run(2);
  // The first part already started the double offer in this record. Without a fresh one its old
  // start time would still be there and the final check for 0, meaning not started, would fail.
  model.exchangeShopVo = NoviceExchangeShopVO();
  model.exchangeShopVo.exchangeFurnitureStarTime = kNowSeconds;
  Orv::ViewManager::Instance().ShowView<ExchangeFurnitureViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  Step(3);
  EXPECT_EQ(model.exchangeShopVo.exchangeDoubleStarTime, 0);
}

// Id 999 is not in the served catalogue, so the view finds no product to sell. It has to close
// without an open report, as the offer was never really shown.
TEST_F(ExchangeIconAndOffersTest, AnOfferWithoutItsProductClosesAtOnce) {
  spec.doubleLeaf = "999;100";
  Run(1);
  Orv::CallTrace::Clear();
  Orv::ViewManager::Instance().ShowView<ExchangeDoubleViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  Step(10);
  EXPECT_EQ(Find<ExchangeDoubleViewLogic>(), nullptr);
  EXPECT_TRUE(Sent("g_gift_open").empty());
}

}  // namespace
}  // namespace yelvo::test
