// The shop screen on its layout: the cells' backgrounds and texts, the staggered entry, the full page,
// the rebuilds after purchases, the banner's paging, second presses and the offers on leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "activities/IceBreakerGiftModel.h"
#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "engine/scene/Layout.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/LocalizedLang.h"
#include "sceneevents/SceneEventModel.h"
#include "shop/MonthCardShopItemLogic.h"
#include "shop/PayEventData.h"
#include "shop/ProductType.h"
#include "shop/ShopItemLogic.h"
#include "shop/ShopTest.h"
#include "shop/ShopViewLogic.h"
#include "ui/AlertViewLogic.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "support/IceGiftSetup.h"
#include "support/SpritePixels.h"

namespace yelvo::test {
namespace {

// These tests open the real shop view on its layouts, step frames by hand and read the cells'
// nodes and fields directly. A shop list mixes two kinds of rows: products, whose staticString is
// empty, and markers such as "more" or "topBannerList", whose staticString names them. CellOf
// looks up the first kind and Marker the second. A rebuild may replace the cells, so tests look a
// cell up again after one instead of keeping the old pointer.
class ShopViewTest : public ShopTest {
 protected:
  // Opens the view in the order the game does: catalogue first, then two frames for the store
  // prices, then the view. The two frames after the opening last 0.01 s each, which binds the list
  // but stays short of the 0.05 s entry stagger, so a test that needs cells at rest steps further.
  // The result is whatever view is found, so callers check it for null.
  ShopViewLogic* OpenShop(std::shared_ptr<ShopViewData> data = nullptr) {
    Shop().GetAllShopList();  // the catalogue and its store prices, as at start-up
    Step(2);
    ShopViewLogic::Open(std::move(data));
    Step(2, 0.01f);  // the list binds on the frame after the opening
    return Find<ShopViewLogic>();
  }
  // A cell without a background yields "none" instead of being skipped, so the positions in the
  // result match those of Cells().
  static std::vector<std::string> Backgrounds(const ShopViewLogic& shop) {
    std::vector<std::string> out;
    for (ShopItemLogic* cell : shop.Cells()) out.push_back(cell->curBgNode.Get() ? cell->curBgNode->name() : "none");
    return out;
  }
  // Returns null when the page has no such product. The staticString test is needed because a
  // marker row carries an id field too, which must not be taken for a product's.
  static ShopItemLogic* CellOf(const ShopViewLogic& shop, int id) {
    for (ShopItemLogic* cell : shop.Cells())
      if (cell->data().id == id && cell->data().staticString.empty()) return cell;
    return nullptr;
  }
  // Finds a row by its marker text, or null when the page has no such row, which some tests
  // expect.
  static ShopItemLogic* Marker(const ShopViewLogic& shop, const std::string& marker) {
    for (ShopItemLogic* cell : shop.Cells())
      if (cell->data().staticString == marker) return cell;
    return nullptr;
  }
  // Starts the gift on product 14 with an opening 600 s before the fixture's clock. The offer
  // lasts 86400 s, so 85800 s remain, shown as 23:50:00. Call it before OpenShop, since the list
  // is built from the state at that moment.
  static void OpenIceGift() {
    testsupport::SetIceGift(true, *Shop().GetShopVOById(14), kNowSeconds - 600);
  }
  // Dispatches the event of a successful payment without going through the store. It does not
  // record the purchase, so a test whose product must leave the list calls addPurchasedShopId
  // first.
  static void Purchased(int id) {
    PayEventData e;
    e.hasShopVO = e.isSuccess = true;
    e.shopVO = *Shop().GetShopVOById(id);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_SHOP_SHOW_LIST_EVENT, e.ToJson());
  }
};

TEST_F(ShopViewTest, TheLayoutsLoadWithoutErrors) {
  for (const char* path : {"Prefab/Shop/ShopView", "Prefab/Shop/ShopItem", "Prefab/Shop/MonthCardShopItem"}) {
    SCOPED_TRACE(path);
    ASSERT_NE(engine::Layout::Load(path), nullptr);
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty()) << engine::Layout::ErrorsOf(path).front();
  }
}

TEST_F(ShopViewTest, EachRowTakesItsBackgroundAndTheCellsEnterOneAfterAnother) {
  OpenIceGift();
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  // Coins and gems share bgGold, which is why five of these stand in a row; the picture inside
  // tells them apart further down.
  EXPECT_EQ(Backgrounds(*shop), (std::vector<std::string>{"bgLimited", "bgGold", "bgGold", "bgGold", "bgGold", "bgGold",
                                                          "bgGift", "bgRemoveAd", "bgMore"}))
      << "the ice gift hides the daily pack; no recommended offer, no banner";
  const auto cells = shop->Cells();
  ASSERT_EQ(cells.size(), 9u);
  // Read before any longer step, while the entry is still running.
  EXPECT_TRUE(shop->isPlayAnimation);
  // Each cell enters 0.05 s after the one before it; the animation mark clears after the last.
  std::vector<int> enteredAt(cells.size(), -1);
  // Twenty steps of 0.05 s cover one second, more than the eight delays (0.40 s) between the first
  // and the ninth cell. The state is read before the step, so a cell that is already active gets
  // step 0.
  for (int step = 0; step < 20; ++step) {
    for (size_t i = 0; i < cells.size(); ++i)
      if (enteredAt[i] < 0 && cells[i]->curBgNode->activeSelf()) enteredAt[i] = step;
    Step(1, 0.05f);
  }
  // Together with the check that the first entry is not negative, this rising order also proves
  // that no cell kept -1, that is, that all of them entered.
  for (size_t i = 1; i < cells.size(); ++i) EXPECT_GE(enteredAt[i], enteredAt[i - 1]) << i;
  // The ideal distance is eight steps; asking for at least six leaves room for a delay that ends
  // between two frames.
  EXPECT_GT(enteredAt.back(), enteredAt.front() + 5) << "nine cells take almost half a second";
  EXPECT_GE(enteredAt.front(), 0);
  EXPECT_FALSE(shop->isPlayAnimation) << "one step after the last delay";

  // The cells' texts.
  ShopItemLogic* gold = CellOf(*shop, 2);
  ASSERT_NE(gold, nullptr);
  // A node that is absent or switched off itself gives "(hidden)". The Text component is fetched
  // just for an active node, so a node without one, if hidden, can be asked about too.
  auto text = [](ShopItemLogic* c, const char* name) {
    engine::GameObject* o = c->curBgNode->FindDeep(name);
    return o && o->activeSelf() ? o->GetComponent<engine::Text>()->text : std::string("(hidden)");
  };
  EXPECT_EQ(text(gold, "btnText"), "$1.99") << "the store's local price";
  // On a list card the number and the word share one text; the banner page splits them into
  // discountText and discountText2.
  EXPECT_EQ(text(gold, "discountText"), "20% " + LocalizedLang::GetUIValueByKey(std::string("Shop_Off")));
  EXPECT_EQ(text(gold, "hotBg"), "(hidden)");
  EXPECT_TRUE(gold->curBgNode->FindDeep("showImageGold")->activeSelf());
  ShopItemLogic* gems = CellOf(*shop, 5);
  // Same background as the coin card, so the two pictures must be switched in opposite ways or a
  // reused cell would show the wrong one.
  EXPECT_FALSE(gems->curBgNode->FindDeep("showImageGold")->activeSelf());
  EXPECT_TRUE(gems->curBgNode->FindDeep("showImageDiamond")->activeSelf());
  ShopItemLogic* gift = CellOf(*shop, 7);
  EXPECT_TRUE(gift->curBgNode->FindDeep("LV5")->activeSelf());
  EXPECT_FALSE(gift->curBgNode->FindDeep("LV4")->activeSelf());
  EXPECT_EQ(text(gift, "rewardNumText"), "5000");
  ShopItemLogic* limited = CellOf(*shop, 14);
  ASSERT_NE(limited, nullptr);
  EXPECT_EQ(limited->countDownTime->text, "23:50:00") << "a day from its opening ten minutes ago";
  EXPECT_EQ(text(limited, "discountText"), "70%");
  ShopItemLogic* forever = CellOf(*shop, 10);
  EXPECT_FALSE(forever->RemoveAdTimeText->gameObject().activeSelf()) << "for ever: no duration";
}

// The pack's catalogue shows each offer once on a page: a product that stands in the list is not also
// a page of the list's banner, on the main page and on the full page, with and without the ice gift.
TEST_F(ShopViewTest, EachProductShowsOnceOnAPageInTheListOrInTheBanner) {
  // The order matters: OpenIceGift is not undone within this test, so both rounds without the gift
  // must run before the rounds with it.
  for (const bool ice : {false, true})
    for (const bool full : {false, true}) {
      SCOPED_TRACE(std::string(ice ? "the ice gift open, " : "") + (full ? "the full page" : "the main page"));
      if (ice) OpenIceGift();
      auto data = std::make_shared<ShopViewData>();
      ShopViewLogic* shop = OpenShop(data);
      ASSERT_NE(shop, nullptr);
      if (full) {
        // Setting the status changes no cell by itself; the update rebuilds the list for the full
        // page, and the short frames bind it.
        shop->curShowStatus = true;
        shop->UpdateScrollViewList(ShopViewItemAniStatus::NORMAL);
        Step(2, 0.01f);
      }
      std::map<int, int> shown;
      for (ShopItemLogic* cell : shop->Cells()) {
        // List cells and banner pages count into the same map, so a product that stands in both
        // places ends with 2.
        if (cell->data().staticString.empty()) ++shown[cell->data().id];
        if (cell->data().staticString == "topBannerList")
          for (const ShopVO& page : cell->topBannerList) ++shown[page.id];
      }
      // The ice gift's offer takes the daily pack's place while it runs.
      EXPECT_EQ(shown.count(ice ? 14 : 9), 1u) << "the offer is on the page";
      for (const auto& [id, times] : shown) EXPECT_EQ(times, 1) << "product " << id;
      // The view is closed and given two frames to go, so that the next round's Find meets the
      // newly opened one.
      shop->CloseView(false);
      Step(2);
    }
}

// The banner's page cell on the limited-time and daily-pack backgrounds: the ice gift's style by its
// quality, the count-down that rebuilds the shop once the offer has run out, the split discount and the
// rewards.
TEST_F(ShopViewTest, TheBannerPageDrawsTheLimitedTimeAndDailyPackBackgrounds) {
  LocalizedLang::InitLocalizationLang();  // the pack's texts
  OpenIceGift();
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Step(20);
  // Builds a banner page on its own, outside any pager. Data and parent are set before Init,
  // because curBgNode and the texts are read straight after it. The caller destroys the object.
  auto page = [shop](const ShopVO& product) {
    engine::GameObject* obj = engine::Layout::Instantiate("Prefab/Shop/MonthCardShopItem");
    auto* cell = obj->GetComponent<MonthCardShopItemLogic>();
    cell->set_data(product);
    cell->set_parentLogic(engine::Handle<Orv::BaseViewLogic>(shop));
    cell->Init();
    return cell;
  };
  auto text = [](MonthCardShopItemLogic* c, const char* name) {
    engine::GameObject* o = c->curBgNode->FindDeep(name);
    return o && o->activeSelf() ? o->GetComponent<engine::Text>()->text : std::string("(hidden)");
  };
  const std::string off = LocalizedLang::GetUIValueByKey(std::string("Shop_Off"));
  const ShopVO ice = *Shop().GetShopVOById(14);
  SpecialGiftModel& gift = *ObjectManager::GetInstance().specialGiftModel;
  // What the offer's order selects: the dog's animation, the node's background, whether the title
  // has its own background, and by how many layout units the title moves down.
  struct Case {
    const char* name;
    int order;
    const char* dog;
    const char* nodeBg;
    bool titleBgShown;
    int titleDrop;
  } cases[] = {
      {"the first offer", 1, "03shop_idle", "ui_shop_limitTimeBg", true, 0},
      {"a later offer", 2, "03shop_idle2", "ui_shop_limitTimeBgHeight", false, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order is changed on the gift model while the page gets the same copy of the product in
    // both cases, so the style can come from the model alone.
    gift.iceGiftShopVO->order = c.order;
    MonthCardShopItemLogic* cell = page(ice);
    ASSERT_EQ(cell->bgNodeList.size(), 3u);
    EXPECT_TRUE(cell->bgNodeList[0]->activeSelf());
    EXPECT_FALSE(cell->bgNodeList[1]->activeSelf());
    EXPECT_FALSE(cell->bgNodeList[2]->activeSelf());
    EXPECT_EQ(cell->dogBody->state().GetCurrent(0)->AnimationName(), c.dog);
    EXPECT_EQ(cell->dogHand->state().GetCurrent(0)->AnimationName(), c.dog);
    EXPECT_EQ(cell->LimitedTimeNodeBg->sprite.name(), c.nodeBg);
    EXPECT_EQ(cell->LimitedTimeTitleBg->gameObject().activeSelf(), c.titleBgShown);
    EXPECT_EQ(cell->LimitedTimeRewardIcon->sprite.name(), c.order == 1 ? "ui_shop_limitedTime_normal_gold" : "ui_shop_limitedTime_height_lightning")
        << "the gift holds lightning (2001)";
    auto* title = cell->LimitedTimePackTitleText->gameObject().GetComponent<engine::RectTransform>();
    const float laidOut = 122;
    // Init has drawn once already. If each drawing moved the title down from where it stood, the
    // later offer would end at 122 - 4 * 15 = 62; the expected place is 122 - 15 = 107 however
    // often it is drawn.
    for (int redraw = 0; redraw < 3; ++redraw) cell->UpdateView();
    EXPECT_FLOAT_EQ(title->anchoredPosition().y, laidOut - c.titleDrop) << "redraws keep the title in one place";
    EXPECT_EQ(cell->LimitedTimePackTitleText->text, LocalizedLang::GetUIValueByKey(std::string("Shop_Pack_1")));
    EXPECT_EQ(text(cell, "btnText"), "$1.99");
    EXPECT_EQ(text(cell, "discountText"), "70%");
    EXPECT_EQ(text(cell, "discountText2"), off);
    EXPECT_EQ(cell->countDownTime->text, "23:50:00");
    // Reward nodes are looked up by item id under the current background. Coins show a bare count
    // ("1000"), the booster a count with a prefix ("x2"), and the node of an item the product does
    // not pay stays off.
    engine::GameObject* gold = ShopItemLogic::GetRewardItemNodeByItemId(cell->curBgNode.Get(), 1001);
    engine::GameObject* fire = ShopItemLogic::GetRewardItemNodeByItemId(cell->curBgNode.Get(), 2001);
    EXPECT_TRUE(gold->activeSelf());
    EXPECT_EQ(gold->FindDeep("rewardNumText")->GetComponent<engine::Text>()->text, "1000");
    EXPECT_EQ(fire->FindDeep("rewardNumText")->GetComponent<engine::Text>()->text, "x2");
    EXPECT_FALSE(ShopItemLogic::GetRewardItemNodeByItemId(cell->curBgNode.Get(), 2003)->activeSelf());
    // Destroyed at once rather than at the end of a frame, so the next case starts with no page of
    // this one left.
    engine::DestroyImmediate(&cell->gameObject());
  }

  // The count-down ticks each second; once the offer has run out the shop rebuilds its list.
  MonthCardShopItemLogic* limited = page(ice);
  // One hour on, 85800 - 3600 = 82200 s remain, which is 22:50:00. Moving the clock is not enough:
  // the text is checked after the timer event that redraws it.
  engine::Clock::SetNowMillis((kNowSeconds + 3600) * 1000, false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_EQ(limited->countDownTime->text, "22:50:00");
  // The list is emptied by hand first, so that cells found afterwards can come from nothing but a
  // rebuild.
  shop->scrollView->RemoveAllItems();
  Step(1);
  // Exactly the end of the offer: the opening (600 s before the fixture's time) plus 86400 s, so 0
  // s remain. The page keeps its last text, and the shop behind it rebuilds.
  engine::Clock::SetNowMillis((kNowSeconds - 600 + 86400) * 1000, false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  Step(2);
  EXPECT_FALSE(shop->Cells().empty()) << "the list was rebuilt";
  EXPECT_EQ(limited->countDownTime->text, "22:50:00") << "no count-down past the end";
  engine::DestroyImmediate(&limited->gameObject());

  // The daily pack: its own background and texts, the split discount, no count-down.
  MonthCardShopItemLogic* daily = page(*Shop().GetShopVOById(9));
  EXPECT_FALSE(daily->bgNodeList[0]->activeSelf());
  EXPECT_TRUE(daily->bgNodeList[1]->activeSelf());
  EXPECT_EQ(daily->EveryDayPackTitleText->text, LocalizedLang::GetUIValueByKey(std::string("Shop_DailyPack")));
  // The note is the key's text as it stands: it carries no number to fill.
  EXPECT_EQ(daily->OnlyBuyOneText->text, LocalizedLang::GetUIValueByKey(std::string("Shop_DailyPack_Limit")));
  EXPECT_EQ(daily->OnlyBuyOneText->text.find("{#"), std::string::npos);
  EXPECT_EQ(text(daily, "discountText"), "60%");
  EXPECT_EQ(text(daily, "discountText2"), off);
  EXPECT_EQ(text(daily, "btnText"), "$0.99");
  EXPECT_EQ(ShopItemLogic::GetRewardItemNodeByItemId(daily->curBgNode.Get(), 2003)->FindDeep("rewardNumText")->GetComponent<engine::Text>()->text,
            "x2");
  // Its booster row starts under its coin row: the first item of each row stands at the rows' left.
  {
    engine::GameObject* coins = ShopItemLogic::GetRewardItemNodeByItemId(daily->curBgNode.Get(), 1001);
    engine::GameObject* finger = ShopItemLogic::GetRewardItemNodeByItemId(daily->curBgNode.Get(), 2003);
    // GetWorldCorners fills in the order bottom left, top left, top right, bottom right, so index
    // 0 holds the left edge and the foot.
    engine::Vector3 a[4], b[4];
    coins->rectTransform()->GetWorldCorners(a);
    finger->rectTransform()->GetWorldCorners(b);
    EXPECT_NEAR(a[0].x, b[0].x, 0.01f) << "the finger's left edge under the coins'";
  }
  // The same page is redrawn with a changed copy, so the sign shown for 60% a moment ago must be
  // switched off, not merely left unset.
  ShopVO plain = *Shop().GetShopVOById(9);
  plain.discount = 0;
  daily->set_data(plain);
  daily->UpdateView();
  EXPECT_FALSE(daily->curBgNode->FindDeep("discountSignBg")->activeSelf()) << "no discount, no sign";
  engine::DestroyImmediate(&daily->gameObject());
}

// A card shows exactly what its product pays: a reward node for each item of the product, showing the
// item's own icon (its table icon) and its count, and no other node; in the list and on a banner page.
TEST_F(ShopViewTest, EveryCardShowsExactlyTheItemsItsProductPaysEachWithItsOwnIcon) {
  // "icon count" per shown node, and per reward of the product.
  auto shown = [](engine::GameObject* parent) {
    // Goes through the item ids that have a reward node on a card. The lines are sorted, so the
    // order of the nodes on the card does not matter; a node without an icon image gives "?" and
    // fails the comparison.
    std::vector<std::string> out;
    for (int id : {1001, 1004, 2001, 2002, 2003}) {
      engine::GameObject* n = ShopItemLogic::GetRewardItemNodeByItemId(parent, id);
      if (!n || !n->activeSelf()) continue;
      engine::GameObject* icon = n->FindDeep("icon");
      const engine::Image* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
      out.push_back((image ? image->sprite.name() : "?") + " " + n->FindDeep("rewardNumText")->GetComponent<engine::Text>()->text);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  // The expected side, built from the product and the item table in the same "icon count" form.
  // Ids below 2000 show the bare number, others an "x": 1001 with 1000 gives "1000", 2001 with 2
  // gives "x2". An item with no node on the card is still listed here, so its absence is noticed.
  auto paid = [](ShopVO product) {
    std::vector<std::string> out;
    for (const ItemVO& r : product.getRewardList()) {
      const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(r.id);
      out.push_back((row ? row->icon : "?") + " " + (r.id < 2000 ? "" : "x") + std::to_string(r.num));
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  std::set<int> cards;
  for (bool ice : {false, true}) {  // the daily pack, then the ice gift that hides it
    if (ice) OpenIceGift();
    ShopViewLogic* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Step(20);
    for (ShopItemLogic* cell : shop->Cells()) {
      const ShopVO& p = cell->data();
      // Marker rows have no product to compare, and remove-ads cards are left out of the
      // comparison.
      if (!p.staticString.empty() || p.type == static_cast<int>(ProductType::REMOVEAD)) continue;
      SCOPED_TRACE("list card of " + std::to_string(p.id));
      EXPECT_EQ(shown(cell->curBgNode.Get()), paid(p));
      cards.insert(p.id);
    }
    // The close gets 60 frames to finish, so the next opening starts with no earlier shop on
    // screen.
    shop->shopCloseView();
    Step(60);
  }
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  // The gift is running by now and keeps product 9 off the list, but a page built by hand takes
  // its product directly, so both offers can still be compared.
  for (int id : {14, 9}) {
    SCOPED_TRACE("banner page of " + std::to_string(id));
    engine::GameObject* obj = engine::Layout::Instantiate("Prefab/Shop/MonthCardShopItem");
    auto* page = obj->GetComponent<MonthCardShopItemLogic>();
    page->set_data(*Shop().GetShopVOById(id));
    page->set_parentLogic(engine::Handle<Orv::BaseViewLogic>(shop));
    page->Init();
    EXPECT_EQ(shown(page->rewardItemParentNode.Get()), paid(*Shop().GetShopVOById(id)));
    engine::DestroyImmediate(obj);
  }
  // Guards against a loop that skipped everything. Products 9 and 14 exclude each other on a page,
  // so finding both shows that the rounds with and without the gift each contributed cards.
  for (int id : {14, 9, 1, 4, 7}) EXPECT_TRUE(cards.count(id)) << "a card for product " << id;
}

// The shop is a counted view: while it is open the home's pop-ups and the weekend icon wait, and its close
// tells the home queue to go on.
TEST_F(ShopViewTest, WhileTheShopIsOpenItIsCountedAndItsCloseLetsTheHomeQueueGoOn) {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // Other views may already be counted, so the checks compare with this value and not with a fixed
  // number.
  const int before = views.GetOpenViewIdx();
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(views.GetOpenViewIdx(), before + 1);
  int told = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MAIN_POP_CLOSE_SHOW, Orv::EventListener::Forever([&told](int, const engine::EventData&) { ++told; }, "told"));
  shop->shopCloseView();
  Step(60);
  EXPECT_EQ(Find<ShopViewLogic>(), nullptr);
  EXPECT_EQ(views.GetOpenViewIdx(), before);
  EXPECT_EQ(told, 1);
}

// Left with its coin video offer up, the shop still stands over the home until the offer has gone: the
// home's pop-ups (and the weekend garden coming back) would otherwise open under the offer, two windows
// at once, the lower one taking the taps around the upper one.
TEST_F(ShopViewTest, TheHomeQueueGoesOnOnlyOnceTheLeavingCoinOfferHasClosed) {
  // Three ways to dismiss the offer, each a lambda without captures and so convertible to a plain
  // function pointer. The advert way needs two calls: one asks for the video, the other reports it
  // as watched.
  struct Case {
    const char* name;
    void (*close)(Orv::AlertViewLogic&);
  } cases[] = {
      {"its close button", [](Orv::AlertViewLogic& a) { a.OnClickClose(); }},
      {"the back key", [](Orv::AlertViewLogic& a) { a.OnBackPressed(); }},
      {"its advert button, video watched",
       [](Orv::AlertViewLogic& a) {
         a.OnClickAD();
         SDKManager::Instance().FinishRewardVideo(true);
       }},
  };
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  int told = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MAIN_POP_CLOSE_SHOW, Orv::EventListener::Forever([&told](int, const engine::EventData&) { ++told; }, "told"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A round must not inherit a view from the one before, or the count taken below would be too
    // high.
    views.CloseAllView();
    Step(5);
    // Without a ready video the shop leaves with no coin offer, and there would be nothing to wait
    // for.
    SDKManager::Instance().rewardVideoReady = true;
    const int before = views.GetOpenViewIdx();
    ShopViewLogic* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Step(20);
    // Reset just before leaving, because closing the previous round's views may have dispatched
    // the same event.
    told = 0;
    shop->OnBackPressed();
    Step(60);
    auto* alert = Find<Orv::AlertViewLogic>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(Find<ShopViewLogic>(), nullptr);
    EXPECT_EQ(views.GetOpenViewIdx(), before + 1) << "the offer keeps the home's pop-ups waiting";
    // At this moment the shop itself is gone and the offer is up: the count is still one higher,
    // and the event has to wait for the offer's own close.
    EXPECT_EQ(told, 0) << "the queue is not told to go on under the offer";
    c.close(*alert);
    Step(60);
    EXPECT_EQ(Find<Orv::AlertViewLogic>(), nullptr);
    EXPECT_EQ(views.GetOpenViewIdx(), before);
    EXPECT_EQ(told, 1) << "once the offer has gone the queue goes on, once";
  }
  // The flag belongs to a singleton that outlives this test, so it is put back instead of being
  // left for later ones.
  SDKManager::Instance().rewardVideoReady = false;
}

TEST_F(ShopViewTest, TheFullPageOnceAndTheRemoveAdsDuration) {
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Step(20);
  ShopItemLogic* more = Marker(*shop, "more");
  ASSERT_NE(more, nullptr);
  // Two presses without a frame between them; the second must do nothing. The opening has already
  // logged one "shop" event, so two in total means a single clickMore.
  more->OnClickMoreBtn();
  more->OnClickMoreBtn();
  EXPECT_EQ(Events("shop").size(), 2u) << "enterShop, then one clickMore";
  Step(30);
  EXPECT_TRUE(shop->curShowStatus);
  EXPECT_EQ(Marker(*shop, "more"), nullptr) << "the full page has no more button";
  ShopItemLogic* month = CellOf(*shop, 11);
  ASSERT_NE(month, nullptr);
  std::string word = LocalizedLang::GetUIValueByKey(std::string("gift_days"));
  // Leading blanks of the localised word are cut, since the expected text puts its own single
  // space after the number. If the word were all blanks, find_first_not_of would give npos and
  // erase would empty it.
  word.erase(0, word.find_first_not_of(' '));
  EXPECT_EQ(month->RemoveAdTimeText->text, "(30 " + word + ")") << "one space before the day word";
}

TEST_F(ShopViewTest, PurchasesThatRemoveAProductRebuildTheList) {
  LocalizedLang::InitLocalizationLang();  // the pack's texts
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Step(20);
  ASSERT_NE(CellOf(*shop, 9), nullptr) << "the daily pack";
  EXPECT_EQ(CellOf(*shop, 9)->OnlyBuyOneText->text, LocalizedLang::GetUIValueByKey(std::string("Shop_DailyPack_Limit")))
      << "the list's daily pack reads the note as the banner's does";
  // Product 11 is looked for on the full page, so the status is switched and the list rebuilt
  // before the purchase is played.
  shop->SetCurShowStatus(true);
  shop->UpdateScrollViewList(ShopViewItemAniStatus::NORMAL);
  Step(2);
  ASSERT_NE(CellOf(*shop, 11), nullptr) << "the full page holds the month without adverts";
  Purchased(11);  // finite remove-ads: stays
  Step(2);
  EXPECT_NE(CellOf(*shop, 11), nullptr);
  // The same flag suppresses the offer on leaving, as the case "after a purchase" further down
  // shows.
  EXPECT_TRUE(shop->hadPurchased);
  // The purchase is recorded before the event, because the event triggers the rebuild, which has
  // to find the pack already bought.
  Products().addPurchasedShopId(9);
  Purchased(9);
  Step(3);
  EXPECT_EQ(CellOf(*shop, 9), nullptr) << "the daily pack leaves once bought";
}

// On the full page the daily pack rides in the banner: its card is as wide as the cells under it and fills
// the banner's row, so the gap to the next cell is the list's own and no wider strip of backdrop opens.
TEST_F(ShopViewTest, TheBannersDailyPackIsAsWideAsTheCellsAndFillsItsRow) {
  // A small catalogue with a single banner product. A rank string lists product ids in page order,
  // separated by semicolons.
  ServeCatalogue({Row(9, 7), Row(1, 2), Row(2, 2)});
  Ranks("9;1;2", "1;2");
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  shop->SetCurShowStatus(true);
  shop->UpdateScrollViewList(ShopViewItemAniStatus::NORMAL);
  Step(20);
  ShopItemLogic* banner = Marker(*shop, "topBannerList");
  ASSERT_NE(banner, nullptr);
  ASSERT_EQ(Ids(banner->topBannerList), (std::vector<int>{9}));
  engine::GameObject* daily = nullptr;
  // The pager may hold pages that are not on screen, so a page counts when it is active in the
  // hierarchy and has a background.
  for (MonthCardShopItemLogic* page : banner->curBgNode->GetComponentsInChildren<MonthCardShopItemLogic>())
    if (page->gameObject().activeInHierarchy() && page->curBgNode.Get()) daily = page->curBgNode.Get();
  ASSERT_TRUE(daily && daily->name() == "bgDaily") << "the banner shows the daily pack";
  ShopItemLogic* gold = CellOf(*shop, 1);
  ASSERT_TRUE(gold && gold->curBgNode.Get());
  auto corners = [](engine::GameObject& go) {
    std::array<engine::Vector3, 4> c;
    go.rectTransform()->GetWorldCorners(c.data());
    return c;
  };
  const auto card = corners(*daily), cell = corners(*gold->curBgNode), row = corners(*banner->curBgNode);
  // One layout unit in world size, used as the tolerance, so the result does not depend on how far
  // the canvas is scaled.
  const float unit = (cell[2].x - cell[0].x) / 600;  // the cells are 600 layout units wide
  EXPECT_NEAR(card[0].x, cell[0].x, unit) << "left edges";
  EXPECT_NEAR(card[2].x, cell[2].x, unit) << "right edges";
  EXPECT_NEAR(card[1].y, row[1].y, unit) << "the card's top is the row's";
  EXPECT_NEAR(card[0].y, row[0].y, unit) << "the card's foot is the row's";
}

// On every background of a cell the "% OFF" sign stands apart from the price button (a gap of a few layout
// units all round, as between the cells' other parts) and inside the cell.
TEST_F(ShopViewTest, TheDiscountSignStandsClearOfThePriceButtonOnEveryBackground) {
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  ASSERT_FALSE(shop->Cells().empty());
  // One cell is enough: its prefab holds the whole set of backgrounds, and their laid-out boxes
  // can be measured even while they are switched off.
  ShopItemLogic* cell = shop->Cells().front();
  auto box = [](engine::GameObject& go) {
    std::array<engine::Vector3, 4> c;
    go.rectTransform()->GetWorldCorners(c.data());
    return c;
  };
  int signs = 0;
  for (auto& bg : cell->bgNodeList) {
    ASSERT_NE(bg.Get(), nullptr);
    engine::GameObject* sign = bg->FindDeep("discountSignBg");
    engine::GameObject* price = bg->FindDeep("buyBtn");
    // Backgrounds that lack a sign or a button have nothing to compare. The count at the end makes
    // sure that enough of them were measured.
    if (!sign || !price) continue;
    ++signs;
    SCOPED_TRACE(bg->name());
    const auto s = box(*sign), b = box(*price), c = box(*bg);
    // World width divided by layout width gives the size of one layout unit, from which the gap of
    // four units follows.
    const float unit = (c[2].x - c[0].x) / bg->rectTransform()->rect().width;
    const float gap = 4 * unit;
    // Two boxes are apart when the gap fits on at least one side: right, left, above or below. In
    // layout units, a button ending at 124 and a sign starting at 130 pass, as 130 >= 124 + 4; a
    // sign starting at 127 needs one of the other three sides.
    const bool apart = s[0].x >= b[2].x + gap || s[2].x + gap <= b[0].x || s[0].y >= b[1].y + gap || s[1].y + gap <= b[0].y;
    EXPECT_TRUE(apart) << "the sign touches the price button";
    EXPECT_GE(s[0].x, c[0].x);
    EXPECT_LE(s[2].x, c[2].x);
    EXPECT_LE(s[1].y, c[1].y);
  }
  EXPECT_GE(signs, 3) << "the gift, coin and no-ads backgrounds";
}

// The white words of the list's foot buttons ("More", the restore button's) stand on a light orange pill:
// they read on it.
TEST_F(ShopViewTest, TheFootButtonsWordsReadOnTheirPills) {
  // Reads the loaded layout itself, with no shop opened, so what is measured are the colours as
  // laid out.
  const engine::GameObject* root = engine::Layout::Load("Prefab/Shop/ShopItem");
  ASSERT_NE(root, nullptr);
  for (const char* button : {"bgMore/moreBtn", "bgReStore/reStoreBtn"}) {
    SCOPED_TRACE(button);
    const engine::Transform* pill = root->transform().Find(button);
    ASSERT_NE(pill, nullptr);
    const engine::Image* face = pill->gameObject().GetComponent<engine::Image>();
    // The label is taken as the button's first child. A button without children gives null, which
    // the next check reports instead of a crash.
    const engine::Text* words = pill->childCount() ? pill->GetChild(0)->gameObject().GetComponent<engine::Text>() : nullptr;
    ASSERT_TRUE(face && words);
    // The contrast is measured against the button's sprite with the image's colour applied, since
    // that is what lies behind the words.
    EXPECT_GE(LabelContrast(*words, TintedGround(face->sprite.name(), face->color)), 3.0f);
  }
}

// The "Hot" mark of a recommended row stands in its cell's corner clear of the row's picture (the coin
// stack, the gem, the gift pack at its own size).
TEST_F(ShopViewTest, TheHotMarkStandsClearOfTheRowsPicture) {
  // An obtain string lists "item id|count" pairs separated by semicolons: the gift pays 5000 of
  // item 1001 and 250 of item 1004.
  IShopItem coins = Row(3, 2, "1001|3000"), gift = Row(7, 3, "1001|5000;1004|250");
  coins.recommend = gift.recommend = 1;
  gift.file = "giftPack5";  // the largest pack picture
  ServeCatalogue({coins, gift});
  Ranks("3;7", "3;7");
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  shop->SetCurShowStatus(true);
  shop->UpdateScrollViewList(ShopViewItemAniStatus::NORMAL);
  Step(20);
  auto box = [](engine::GameObject& go) {
    std::array<engine::Vector3, 4> c;
    go.rectTransform()->GetWorldCorners(c.data());
    return c;
  };
  int checked = 0;
  for (int id : {3, 7}) {
    SCOPED_TRACE(id);
    ShopItemLogic* cell = CellOf(*shop, id);
    ASSERT_TRUE(cell && cell->curBgNode.Get());
    engine::GameObject* hot = cell->curBgNode->FindDeep("hotBg");
    ASSERT_TRUE(hot && hot->activeInHierarchy()) << "the row is recommended";
    const auto h = box(*hot), c = box(*cell->curBgNode);
    const float gap = 4 * (c[2].x - c[0].x) / cell->curBgNode->rectTransform()->rect().width;
    EXPECT_LE(h[1].y, c[1].y) << "inside the cell";
    for (const char* name : {"showImage", "showImageGold", "showImageDiamond", "icon"}) {
      engine::GameObject* pic = cell->curBgNode->FindDeep(name);
      // "icon" is also the name of the images inside reward nodes. Requiring the background as
      // direct parent leaves just the row's own picture, and pictures that are not shown are
      // passed over.
      if (!pic || !pic->activeInHierarchy() || pic->transform().parent() != &cell->curBgNode->transform()) continue;
      ++checked;
      const auto p = box(*pic);
      const bool apart = h[0].x >= p[2].x + gap || h[2].x + gap <= p[0].x || h[0].y >= p[1].y + gap || h[1].y + gap <= p[0].y;
      EXPECT_TRUE(apart) << "the hot mark lies on " << name;
    }
  }
  // One visible picture per product. A lower number would mean that a name no longer matches and
  // nothing was compared.
  EXPECT_EQ(checked, 2) << "the coin stack and the gift pack";
}

TEST_F(ShopViewTest, TheBannerTurnsEveryConfiguredSecondsUnlessDragged) {
  IShopItem a = Row(9, 7), b = Row(19, 7);
  // Both rows are marked as recommended, and the banner gets two pages, the fewest that can show a
  // turn.
  a.recommend = b.recommend = 1;
  ServeCatalogue({a, b, Row(1, 2)});
  Ranks("9;19;1", "1");
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Step(20);
  ShopItemLogic* banner = Marker(*shop, "topBannerList");
  ASSERT_NE(banner, nullptr);
  ASSERT_EQ(Ids(banner->topBannerList), (std::vector<int>{9, 19}));
  EXPECT_EQ(banner->_configFilpPageTime, 5);
  Orv::NestPageListView* pager = banner->pageListView.Get();
  ASSERT_NE(pager, nullptr);
  auto tick = [] { Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER); };
  // Seconds are played as timer events, not as frames: after four of them the page must still be
  // the first, and the fifth starts the turn.
  for (int i = 0; i < 4; ++i) tick();
  EXPECT_EQ(pager->GetCurPageIndex(), 0);
  tick();
  // The turn is animated, so the page index is read after 20 frames. The count then starts again,
  // which is why five more events are needed for the next turn.
  Step(20);
  EXPECT_EQ(pager->GetCurPageIndex(), 1) << "the fifth second turns the page";
  for (int i = 0; i < 5; ++i) tick();
  Step(20);
  EXPECT_EQ(pager->GetCurPageIndex(), 0) << "from the last page back to the first";
}

TEST_F(ShopViewTest, LeavingOffersACoinVideoOrASceneEventOrShowsTheFromView) {
  struct Case {
    const char* name;
    EnterShopViewWay way;
    bool videoReady;
    bool sceneEventRuns;
    bool purchased;
    bool alert;
    int closeValue;  // what closeViewParamsCallback got, -1 none
    OpenSource source = OpenSource::NONE;
  };
  // The callback gets 1 when the coin offer appears and 0 when there is no video to offer. It is
  // not called after a purchase or on the task line, so closed keeps its -1.
  const Case cases[] = {
      {"player's own visit, video ready", EnterShopViewWay::Initiative_Enter, true, false, false, true, 1},
      {"coins lacking, no video", EnterShopViewWay::CoinNotEnough, false, false, false, false, 0},
      {"after a purchase: no offer", EnterShopViewWay::CoinNotEnough, true, false, true, false, -1},
      {"gems lacking before condition 22 holds: the coin offer", EnterShopViewWay::MoneyNotEnough, true, true, false, true, 1},
      {"gems lacking on the task line: the from-view again, no offer", EnterShopViewWay::MoneyNotEnough, true, false, false,
       false, -1, OpenSource::Task},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orv::ViewManager::Instance().CloseAllView();
    SDKManager::Instance().rewardVideoReady = c.videoReady;
    // Set in both directions each round, so a value from an earlier case does not carry over.
    Models().sceneEventModel->userSceneEventVO.CurSceneEventRestID = c.sceneEventRuns ? 3 : 0;
    auto data = std::make_shared<ShopViewData>();
    data->enterWay = c.way;
    data->OpenSource = c.source;
    int closed = -1;
    data->closeViewParamsCallback = [&closed](int v) { closed = v; };
    ShopViewLogic* shop = OpenShop(data);
    ASSERT_NE(shop, nullptr);
    Step(20);
    // Sets the mark directly that a purchase event would set, without changing the catalogue.
    if (c.purchased) shop->hadPurchased = true;
    shop->OnBackPressed();
    Step(20);
    EXPECT_EQ(Find<ShopViewLogic>(), nullptr);
    EXPECT_EQ(Find<Orv::AlertViewLogic>() != nullptr, c.alert);
    EXPECT_EQ(closed, c.closeValue);
  }
  SDKManager::Instance().rewardVideoReady = false;
}

TEST_F(ShopViewTest, TheLeavingCoinVideoPaysFliesTheCoinsAndReportsHowItsDialogClosed) {
  struct Case {
    const char* name;
    bool advertButton;
    int paid;
    const char* close;
  } cases[] = {
      {"closed by its close button", false, 0, R"({"g_close_type":1})"},
      {"closed through its advert button, video watched", true, 20, R"({"g_close_type":2})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
    SDKManager::Instance().rewardVideoReady = true;
    ShopViewLogic* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Step(20);
    // Each round counts its own close event, so the calls of the opening and of earlier rounds are
    // dropped here.
    Orv::CallTrace::Clear();
    shop->OnBackPressed();
    Step(20);
    auto* alert = Find<Orv::AlertViewLogic>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->ADRewardLb->text, "+20");
    // The balance carries over between rounds, so the reward is measured as a difference: 0 after
    // the close button, 20 after the watched video.
    const int before = Models().itemDataModel->GetItemNum(1001);
    if (c.advertButton) {
      alert->OnClickAD();
      SDKManager::Instance().FinishRewardVideo(true);
    } else {
      alert->OnClickClose();
    }
    Step(30);
    EXPECT_EQ(Models().itemDataModel->GetItemNum(1001) - before, c.paid);
    // Both sides are booleans, so this also checks that no coins fly when none were paid.
    EXPECT_EQ(!Orv::CallTrace::CallsStartingWith("CommonRewardViewLogic.OnEnter(1001").empty(), c.paid > 0)
        << "the coins fly to the counter";
    const std::string prefix = "AnalyticInit.OnEvent(g_shopad_close,";
    const auto closes = Orv::CallTrace::CallsStartingWith(prefix);
    ASSERT_EQ(closes.size(), 1u);
    // Cuts the prefix and the closing bracket from the recorded call:
    // "AnalyticInit.OnEvent(g_shopad_close,{...})" leaves "{...}". The -1 accounts for that
    // bracket.
    EXPECT_EQ(closes[0].substr(prefix.size(), closes[0].size() - prefix.size() - 1), c.close);
  }
  SDKManager::Instance().rewardVideoReady = false;
}

TEST_F(ShopViewTest, ACellsExitEndsAfterItsClipOnTheRealClockWhateverTheTimeScale) {
  ShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Step(30);
  ASSERT_FALSE(shop->Cells().empty());
  ShopItemLogic* cell = shop->Cells().front();
  bool done = false;
  // At scale 0 scaled time stands still, so an exit that waited on it would not end within the 60
  // frames.
  engine::Time::set_timeScale(0);
  cell->PlayItemAnimation(false, engine::Action::Forever([&done] { done = true; }, "test.ExitDone"));
  Step(60);
  // The scale is global, so it is restored right after the steps, ahead of the check.
  engine::Time::set_timeScale(1);
  EXPECT_TRUE(done) << "a paused game still ends the exit";
}

}  // namespace
}  // namespace yelvo::test
