// The gift offer views, icons and reward cells on their layouts with the data pack's gift products:
// looks per pack, reward rows, prices, count-downs, buying and results (another product's result changes
// nothing), the strategy looks and first reward, the ice-breaker pop-up's looks and the icons.
#include <gtest/gtest.h>

#include <utility>


#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGiftAwardItemLogic.h"
#include "activities/CommonGiftIconUIViewLogic.h"
#include "activities/CommonGiftViewLogic.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/CommonStrategyGiftViewLogic.h"
#include "activities/IceBreakerGiftModel.h"
#include "activities/GiftViewSupport.h"
#include "activities/IceGiftIconUIViewLogic.h"
#include "activities/IceGiftViewLogic.h"
#include "activities/IceRewardItem.h"
#include "core/UserEventType.h"
#include "engine/scene/Layout.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopManager.h"
#include "home/MainPopModel.h"
#include "engine/anim/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/base/Time.h"
#include "story/tutorial/GuideManager.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "shop/PayEventData.h"
#include "shop/ShopTest.h"
#include "support/IceGiftSetup.h"

namespace yelvo::test {
namespace {

// Opens the offer views, pop-ups and home icons on their layouts and checks what a player sees and
// what buying, closing and running out of time do. A case puts a model on sale with OnSale or
// SetIceGift, shows its view directly or through the home queue, steps frames so that it can build
// or close, and then reads its handles. Purchase outcomes come in as events sent by Result; time
// passes by moving the engine clock and then sending UPDATE_TIMER. Models, views and purchase
// marks are shared, so SetUp clears the gifts and a loop closes its view before the next round.
class GiftViewsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The cases compare shown words such as "Coin pack", so the language table has to be loaded
    // before a view opens.
    LocalizedLang::InitLocalizationLang();
    Shop().GetAllShopList();
    Shop().ResetReload();
    for (CommonActivityGiftBaseModel* m : Gifts()) {
      m->InitData();
      // Without a period and a product a gift is off sale; the case of a view without a product
      // relies on starting like this.
      m->activityDataVo = ActivityDataVO();
      m->curComGiftProduct.reset();
    }
    testsupport::SetIceGift(false);
  }
  static std::vector<CommonActivityGiftBaseModel*> Gifts() {
    return {Models().commonGoldGiftModel.get(), Models().commonDiamondGiftModel.get(), Models().commonPropGiftModel.get(),
            Models().commonMixtureGiftModel.get(), Models().commonStrategyGiftGoldModel.get(),
            Models().commonStrategyGiftDiamondModel.get()};
  }
  // The model on sale with that data-pack product for the product's own time from now.
  static void OnSale(CommonActivityGiftBaseModel& model, int productId) {
    const ShopVO* product = Shop().GetShopVOById(productId);
    // A failed ASSERT leaves only this helper: the case goes on, with the model still off sale.
    ASSERT_NE(product, nullptr) << productId;
    // Copies the product into the model, so a case may change it there without touching the shop's
    // list.
    model.curComGiftProduct = *product;
    // A model with isLocalData gets a negative id, as an offer made on the device does: product
    // 100 gives "-100". Any other gets a name such as "pack-21".
    model.activityDataVo.activitySoleId = model.isLocalData ? "-" + std::to_string(productId) : "pack-" + std::to_string(productId);
    // Starting exactly now makes the first count-down equal the product's whole timer.
    model.activityDataVo.beginTime = kNowSeconds;
    model.activityDataVo.endTime = kNowSeconds + product->timer;
    model.activityDataVo.countdown = 1;
    model.activityDataVo.showCountDown = 1;
    model.activityStatus = ActivityStatus::DEFAULE_PARAM;
  }
  // Shows the view with the model and state in its data, steps five frames so that it is built,
  // and returns the live view, or null when it closed itself in the meantime. Use the pointer only
  // while the view is open. The state turns up as g_gift_mode in the analytics, so the default
  // gives mode 1.
  template <class T, class D>
  T* Open(CommonActivityGiftBaseModel* model, int state = 1) {
    auto data = std::make_shared<D>();
    data->dataModel = model;
    data->state = state;
    Orv::ViewManager::Instance().ShowView<T>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
    Step(5);
    return Find<T>();
  }
  static std::string TextOf(const engine::Handle<engine::Text>& h) { return h.Get() ? h->text : "<none>"; }
  static std::string SpriteOf(const engine::Handle<engine::Image>& h) { return h.Get() ? h->sprite.name() : "<none>"; }
  // Looks at the whole chain of parents, so a node under a hidden parent counts as not shown.
  // Checks that use activeSelf ask for the object's own switch alone.
  static bool Shown(const engine::Handle<engine::GameObject>& h) { return h.Get() && h->activeInHierarchy(); }
  // Plays the shop's part: it announces a purchase outcome to all listeners without any purchase
  // taking place. The id must be one the data pack has, as the looked-up product is dereferenced
  // straight away.
  static void Result(int productId, bool success) {
    PayEventData e;
    e.hasShopVO = true;
    e.isSuccess = success;
    e.shopVO = *Shop().GetShopVOById(productId);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::OPEN_RECEIVE_REWARD, e.ToJson());
  }
  // The reward cells made under a row, as "item:count".
  static std::vector<std::string> Cells(const engine::Handle<engine::Transform>& row) {
    std::vector<std::string> out;
    // A missing row gives an empty list, just like a row without cells.
    if (!row.Get()) return out;
    // Children without a reward cell, or with a cell that has no item yet, are passed over.
    for (size_t i = 0; i < row->childCount(); ++i)
      if (auto* cell = row->GetChild(i)->gameObject().GetComponent<CommonGiftAwardItemLogic>(); cell && cell->ItemVo)
        out.push_back(std::to_string(cell->ItemVo->id) + ":" + std::to_string(cell->ItemVo->num));
    return out;
  }
};

// A layout can load and still have errors on record, so both are checked for each path.
TEST_F(GiftViewsTest, TheGiftLayoutsLoadWithoutErrors) {
  for (const char* path :
       {"Prefab/Activities/CommonGiftView", "Prefab/Activities/CommonStrategyGiftView", "Prefab/Activities/IceGiftView",
        "Prefab/Activities/IceRewardItem", "Prefab/Home/Icons/CommonGiftIconUIView", "Prefab/Home/Icons/CommonGiftIconUIView1",
        "Prefab/Home/Icons/CommonGiftIconUIView2", "Prefab/Home/Icons/CommonGiftIconUIView3",
        "Prefab/Home/Icons/CommonStrategyGiftIconGoldUIView", "Prefab/Home/Icons/CommonStrategyGiftIconGemUIView",
        "Prefab/Home/Icons/IceGiftIconUIView"}) {
    SCOPED_TRACE(path);
    ASSERT_NE(engine::Layout::Load(path), nullptr);
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty()) << engine::Layout::ErrorsOf(path).front();
  }
}

// One view class serves four packs: the title, picture and tag follow the model, while rewards,
// price, discount and time come from the product.
TEST_F(GiftViewsTest, EachPackShowsItsLooksRewardRowsPriceDiscountAndCountDown) {
  struct Case {
    CommonActivityGiftBaseModel* model;
    int product;
    std::string title, picture, tag;
    bool twoRows;
    std::vector<std::string> coins, props;
    bool discount;
    // In these rows up to 48 hours read as a clock and longer times as whole days: product 23
    // shows 48:00:00, product 22 shows 3 days.
    std::string countDown;
  } cases[] = {
      {Models().commonGoldGiftModel.get(), 21, "Coin pack", "Ice_GiftBag", "ui_commonGift_yellow_tagBg", false, {"1001:2500"}, {}, true,
       "24:00:00"},
      {Models().commonDiamondGiftModel.get(), 22, "Gem pack", "ui_commonGift_diamondImage", "ui_commonGift_bule_tagBg", false,
       {"1004:200"}, {}, false, "3 days"},
      {Models().commonPropGiftModel.get(), 23, "Booster pack", "ui_commonGift_itemImage", "ui_commonGift_bule_tagBg", false, {},
       {"2001:3", "2002:3", "2003:3"}, true, "48:00:00"},
      {Models().commonMixtureGiftModel.get(), 24, "Mega pack", "ui_commonGift_allItemImage", "ui_commonGift_yellow_tagBg", true,
       {"1001:3000", "1004:150"}, {"2001:2", "2002:2"}, true, "4 days"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    OnSale(*c.model, c.product);
    auto* view = Open<CommonGiftViewLogic, CommonGiftViewData>(c.model);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->TitleLb), c.title);
    EXPECT_EQ(SpriteOf(view->ContentIcon), c.picture);
    EXPECT_EQ(SpriteOf(view->discountSignBg), c.tag);
    // The tag is drawn with a material that has two textures of its own, so both must change along
    // with the sprite.
    EXPECT_EQ(view->discountSignBg->material()->GetTexture("_MainTex"), c.tag);
    EXPECT_EQ(view->discountSignBg->material()->GetTexture("_MaskTex"), c.tag);
    EXPECT_EQ(Shown(view->TwoRowRewardNode), c.twoRows);
    EXPECT_EQ(Shown(view->OneRowRewardNode), !c.twoRows);
    // The one-row and two-row nodes each have their own coin and prop lists, so the pair to read
    // depends on which node is shown.
    EXPECT_EQ(Cells(c.twoRows ? view->rewardListCoin : view->rewardListOneCoin), c.coins);
    EXPECT_EQ(Cells(c.twoRows ? view->rewardListProp : view->rewardListOneProp), c.props);
    // Expected through the shared price helper, so the check holds whatever price the product has.
    EXPECT_EQ(TextOf(view->BuyText), OfferViewSupport::PriceText(*view->productInfo));
    // A product without a discount hides the whole tag, and its text is then not looked at.
    EXPECT_EQ(view->discountSignBg->gameObject().activeSelf(), c.discount);
    if (c.discount) {
      EXPECT_EQ(TextOf(view->discountText), std::to_string(Shop().GetShopVOById(c.product)->discount));
    }
    EXPECT_EQ(TextOf(view->countDownTimeText), c.countDown);
    view->OnClickCloseBtn();
    // Closing takes some frames; the view is gone only after them.
    Step(20);
    EXPECT_EQ(Find<CommonGiftViewLogic>(), nullptr);
    c.model->activityDataVo = ActivityDataVO();
  }
}

// The mixture pack has both kinds in one view: currencies read "3000" and "150", props read "x2".
TEST_F(GiftViewsTest, APropCellReadsTimesItsCountAndACurrencyCellTheBareCount) {
  OnSale(*Models().commonMixtureGiftModel, 24);
  auto* view = Open<CommonGiftViewLogic, CommonGiftViewData>(Models().commonMixtureGiftModel.get());
  ASSERT_NE(view, nullptr);
  std::vector<std::string> texts;
  // Coins before props, each row from its first child, so the order of the texts is checked as
  // well.
  for (const auto* row : {view->rewardListCoin.Get(), view->rewardListProp.Get()})
    for (size_t i = 0; i < row->childCount(); ++i)
      if (auto* cell = row->GetChild(i)->gameObject().GetComponent<CommonGiftAwardItemLogic>())
        texts.push_back(cell->spriteName + " " + TextOf(cell->ItemText));
  EXPECT_EQ(texts, (std::vector<std::string>{"common_gold_small_new 3000", "uimain_diamonds 150", "ui_signin_lightning x2",
                                             "dengpao x2"}));
}

// The result event reaches an open view whichever product it is for, so the view has to compare
// ids. Another product's result changes nothing; a failure of its own closes the view but leaves
// the offer on sale; its own purchase ends both.
TEST_F(GiftViewsTest, OnlyTheViewsOwnProductsResultEndsOrKeepsTheOffer) {
  struct Case {
    const char* name;
    bool strategy;
    int resultFor;  // 0: own product
    bool success;
    bool closes, stillOnSale;
    // Empty when the view stays open. Otherwise g_gift_close is 1 after a failed purchase and 2
    // after a good one.
    std::string closeEvent;
  } cases[] = {
      {"pack: another product bought", false, 1, true, false, true, ""},
      {"pack: another product failed", false, 1, false, false, true, ""},
      {"pack: own product failed", false, 0, false, true, true, "{\"g_gift_close\":1,\"g_gift_mode\":1,\"g_gift_type\":2}"},
      {"pack: own product bought", false, 0, true, true, false, "{\"g_gift_close\":2,\"g_gift_mode\":1,\"g_gift_type\":2}"},
      {"strategy: another product bought", true, 1, true, false, true, ""},
      {"strategy: own product bought", true, 0, true, true, false, "{\"g_gift_close\":2,\"g_gift_mode\":1,\"g_gift_type\":13}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The events are read from the call trace, which would still hold the closes of the round
    // before.
    Orv::CallTrace::Clear();
    CommonActivityGiftBaseModel* model =
        c.strategy ? static_cast<CommonActivityGiftBaseModel*>(Models().commonStrategyGiftGoldModel.get()) : Models().commonGoldGiftModel.get();
    // Product 1 in the table is neither of these, so it stands for another product.
    const int own = c.strategy ? 100 : 21;
    OnSale(*model, own);
    Orv::BaseViewLogic* view = c.strategy
        ? static_cast<Orv::BaseViewLogic*>(Open<CommonStrategyGiftViewLogic, CommonStrategyGiftViewData>(model))
        : Open<CommonGiftViewLogic, CommonGiftViewData>(model);
    ASSERT_NE(view, nullptr);
    // Made after the view has opened, so the count covers just what the result sets off.
    EventCounter next(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
    Result(c.resultFor ? c.resultFor : own, c.success);
    // The view leaves the screen over several frames, so looking at once would still find it.
    Step(30);
    const bool open = c.strategy ? Find<CommonStrategyGiftViewLogic>() != nullptr : Find<CommonGiftViewLogic>() != nullptr;
    EXPECT_EQ(open, !c.closes);
    EXPECT_EQ(model->JudgeCommonGiftSysOpen(0), c.stillOnSale);
    EXPECT_EQ(next.count, c.closes ? 1 : 0) << "a closed gift hands the queue on";
    EXPECT_EQ(Events("g_gift_close"), c.closes ? std::vector<std::string>{c.closeEvent} : std::vector<std::string>{});
    // In the rounds where the view stays, it would otherwise still be open to answer the next
    // round's result.
    if (auto* pack = Find<CommonGiftViewLogic>()) pack->OnClickCloseBtn();
    if (auto* offer = Find<CommonStrategyGiftViewLogic>()) offer->OnClickCloseBtn();
    Step(30);
    model->activityDataVo = ActivityDataVO();
  }
}

// The click event names only the gift's type. The product waiting in cachePurchaseShopVo shows
// that the view hands the purchase to the shop and does not carry it out itself.
TEST_F(GiftViewsTest, BuyingReportsTheClickAndGoesThroughTheShop) {
  OnSale(*Models().commonDiamondGiftModel, 22);
  auto* view = Open<CommonGiftViewLogic, CommonGiftViewData>(Models().commonDiamondGiftModel.get(), 2);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Events("g_gift_open").size(), 1u);
  view->OnClickBuyBtn();
  EXPECT_EQ(Events("g_gift_click"), std::vector<std::string>{"{\"g_gift_type\":3}"});
  ASSERT_TRUE(Shop().cachePurchaseShopVo.has_value());
  EXPECT_EQ(Shop().cachePurchaseShopVo->id, 22);
}

// One view class serves both offers. The gold offer shows the pictures under their plain names,
// the gem offer those with a 2 added: ui_strategy_gift_close becomes ui_strategy_gift_close2.
TEST_F(GiftViewsTest, TheGemOfferLoadsItsSuffixedBoardAndSecondEffectAndTheGoldOfferKeepsTheLayout) {
  struct Case {
    CommonActivityGiftBaseModel* model;
    int product;
    std::string board, close, title, reward, count;
    // The number of the box effect that must be on, counted from 1. It also tells the kinds apart
    // below: 1 is the gold offer, 2 the gem offer.
    int effect;
  } cases[] = {
      {Models().commonStrategyGiftGoldModel.get(), 100, "ui_strategy_gift_bg", "ui_strategy_gift_close", "Limited coin gift",
       "common_gold_small_new", "1500", 1},
      {Models().commonStrategyGiftDiamondModel.get(), 200, "ui_strategy_gift_bg2", "ui_strategy_gift_close2", "Limited gem gift",
       "ui_commo_small_diamond", "80", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    OnSale(*c.model, c.product);
    auto* view = Open<CommonStrategyGiftViewLogic, CommonStrategyGiftViewData>(c.model);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(SpriteOf(view->ImgBoardContent), c.board);
    EXPECT_EQ(SpriteOf(view->CloseBtn), c.close);
    EXPECT_EQ(TextOf(view->LabTitle), LocalizedLang::GetUIValueByKey(c.effect == 1 ? "limited_coin_gift" : "limited_diamond_gift"));
    EXPECT_EQ(SpriteOf(view->ImgRewardIcon), c.reward);
    EXPECT_EQ(TextOf(view->LabRewardNum), c.count);
    EXPECT_EQ(TextOf(view->LabDiscount), GiftViewSupport::DiscountText(50));
    ASSERT_EQ(view->BoxEffectArr.size(), 2u);
    // Just one of the two may be on: for effect 2, index 0 must be off and index 1 on.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(view->BoxEffectArr[static_cast<size_t>(i)]->activeSelf(), i + 1 == c.effect);
    // Both products run 7200 seconds and the offer starts now, so the full two hours show.
    EXPECT_EQ(TextOf(view->CountDownTimeText), "02:00:00");
    view->OnClickCloseBtn();
    Step(30);
    c.model->activityDataVo = ActivityDataVO();
  }
}

// Both looks of the limited offer (the gem look sets its board pictures at their native size): the price
// button stands on the board, and the title ribbon's two halves end inside the side rails.
TEST_F(GiftViewsTest, TheLimitedOffersPriceButtonIsOnItsBoardAndItsRibbonInsideTheRails) {
  struct Box {
    float left, bottom, right, top;
  };
  // Corner 0 is the bottom left and corner 2 the top right. World coordinates let boxes of nodes
  // under different parents be compared.
  const auto box = [](engine::Transform& t) {
    engine::Vector3 c[4];
    t.rectTransform()->GetWorldCorners(c);
    return Box{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  const std::pair<CommonActivityGiftBaseModel*, int> offers[] = {{Models().commonStrategyGiftGoldModel.get(), 100},
                                                                 {Models().commonStrategyGiftDiamondModel.get(), 200}};
  for (const auto& [model, product] : offers) {
    SCOPED_TRACE(product);
    OnSale(*model, product);
    auto* view = Open<CommonStrategyGiftViewLogic, CommonStrategyGiftViewData>(model);
    ASSERT_NE(view, nullptr);
    // Gives the entry time to finish, as a board still moving or growing would give passing
    // positions.
    Step(60);
    ASSERT_TRUE(view->BuyBtnLab.Get() && view->ImgBoardContent.Get());
    const Box board = box(view->ImgBoardContent->transform());
    // Measures the label's parent, which is the button, and not the smaller area of the price
    // text.
    const Box buy = box(*view->BuyBtnLab->transform().parent());
    // The 0.001 allows for float rounding, since the edges may lie exactly on each other.
    EXPECT_GE(buy.bottom, board.bottom - 1e-3f);
    EXPECT_LE(buy.top, board.top + 1e-3f);
    const Box left = box(view->ImgBoardSideLeft->transform()), right = box(view->ImgBoardSideRight->transform());
    // Each half has to fit between the rails' inner edges: the right edge of the left rail and the
    // left edge of the right one.
    for (auto* ribbon : {view->ImgBoardSideTopLeft.Get(), view->ImgBoardSideTopRight.Get()}) {
      const Box r = box(ribbon->transform());
      EXPECT_GE(r.left, left.right - 1e-3f);
      EXPECT_LE(r.right, right.left + 1e-3f);
    }
    view->OnClickCloseBtn();
    Step(30);
    model->activityDataVo = ActivityDataVO();
  }
}

// The store's prices come in after an offer took its product: the buy button shows the store's price text
// all the same ("$0.99"), not the bare configured number the product had when the offer began.
TEST_F(GiftViewsTest, TheBuyButtonShowsTheStoresPriceThatCameAfterTheOfferBegan) {
  struct Case {
    CommonActivityGiftBaseModel* model;
    int product;
    bool strategy;
  } cases[] = {
      {Models().commonStrategyGiftDiamondModel.get(), 200, true},
      {Models().commonGoldGiftModel.get(), 21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    // The order is the point of the case: the model copies the product here, before the store's
    // price arrives, so a price kept in that copy would be out of date.
    OnSale(*c.model, c.product);
    ASSERT_TRUE(c.model->curComGiftProduct);
    ProductModel::ProductLocalization store;
    // The store's entry is tied to the product by payId, not by the shop id.
    store.productId = c.model->curComGiftProduct->payId;
    store.price = "$9.87";
    store.price_currency_code = "USD";
    // Micros are millionths of the currency unit: 9.87 x 1000000 = 9870000.
    store.price_amount_micros = "9870000";
    Products().updateLocalPrice({store});
    // The text is copied out while the view is open and compared after the close, so a failed
    // check leaves no view behind for the next round.
    std::string shown;
    if (c.strategy) {
      auto* view = Open<CommonStrategyGiftViewLogic, CommonStrategyGiftViewData>(c.model);
      ASSERT_NE(view, nullptr);
      shown = TextOf(view->BuyBtnLab);
      view->OnClickCloseBtn();
    } else {
      auto* view = Open<CommonGiftViewLogic, CommonGiftViewData>(c.model);
      ASSERT_NE(view, nullptr);
      shown = TextOf(view->BuyText);
      view->OnClickCloseBtn();
    }
    EXPECT_EQ(shown, "$9.87");
    Step(30);
    c.model->activityDataVo = ActivityDataVO();
  }
}

// The limited gift's title stands on one band: along the title's middle line, whichever of the two top
// halves is drawn there shows the band's own colour (their tails or a knot met in the middle, across
// the title's words).
TEST_F(GiftViewsTest, TheLimitedGiftsTitleStandsOnOneEvenBand) {
  OnSale(*Models().commonStrategyGiftDiamondModel, 200);
  auto* view = Open<CommonStrategyGiftViewLogic, CommonStrategyGiftViewData>(Models().commonStrategyGiftDiamondModel.get());
  ASSERT_NE(view, nullptr);
  // The order counts: the sampling loop keeps the last half that covers a point, so the right one
  // must come second to win where they overlap.
  const engine::Image* halves[] = {view->ImgBoardSideTopLeft.Get(), view->ImgBoardSideTopRight.Get()};
  ASSERT_TRUE(halves[0] && halves[1]);
  ASSERT_TRUE(view->LabTitle.Get());
  engine::Vector3 corners[4];
  view->LabTitle->gameObject().rectTransform()->GetWorldCorners(corners);
  // The largest colour distance from the first sample, summed over red, green, blue and alpha.
  int widest = 0;
  std::optional<engine::Color32> first;
  // Nineteen samples from 5% to 95% of the way between the two corners; the corners themselves are
  // left out.
  for (int i = 1; i < 20; ++i) {
    const engine::Vector3 at = corners[0] + (corners[2] - corners[0]) * (i / 20.0f);
    std::optional<engine::Color32> seen;
    for (const engine::Image* half : halves) {  // the right half is drawn over the left one
      const engine::RectTransform* r = half->gameObject().rectTransform();
      // Brings the point into the half's own space, so it can be held against its rect whatever
      // position or scale the parents give it.
      const engine::Vector3 local = half->gameObject().transform().InverseTransformPoint(at);
      const engine::Rect box = r->rect();
      // A half that does not reach the point is passed over; one half behind each point is enough.
      if (local.x < box.xMin() || local.x > box.xMax() || local.y < box.yMin() || local.y > box.yMax()) continue;
      const engine::SpriteInfo* info = half->sprite.info();
      ASSERT_NE(info, nullptr);
      const auto picture = engine::Texture2D::FromFile(info->texture);
      ASSERT_NE(picture, nullptr) << info->texture;
      // Carries the point over from the rect to the sprite's pixels in proportion: 25 of 100 units
      // across a sprite 200 pixels wide gives u = 50.
      const float u = (local.x - box.xMin()) / box.width * info->textureRect.width;
      const float v = (local.y - box.yMin()) / box.height * info->textureRect.height;
      // At the far edge u equals the full width, one pixel past the sprite. The min keeps it on
      // the last pixel and out of whatever lies next to it in the texture.
      seen = picture->GetPixel32(static_cast<int>(info->textureRect.x + std::min(u, info->textureRect.width - 1)),
                                 static_cast<int>(info->textureRect.y + std::min(v, info->textureRect.height - 1)));
    }
    // Stops the case at a gap between the halves, as the colour is dereferenced just below.
    ASSERT_TRUE(seen) << "no band behind the title at " << i << "/20 of its width";
    if (!first) first = seen;
    widest = std::max(widest, std::abs(seen->r - first->r) + std::abs(seen->g - first->g) + std::abs(seen->b - first->b) +
                                  std::abs(seen->a - first->a));
  }
  // Leaves room for slight shading, for example a difference of 3 in each of the four channels.
  EXPECT_LE(widest, 12) << "the band changes colour behind the title";
  view->OnClickCloseBtn();
  Step(30);
}

// The first reward alone decides: here it is a prop, so both icon and count are hidden, although a
// currency follows it.
TEST_F(GiftViewsTest, AStrategyProductLeadingWithAPropShowsNoRewardIcon) {
  CommonStrategyGiftGoldModel& gold = *Models().commonStrategyGiftGoldModel;
  OnSale(gold, 100);
  // Rewards are id|count pairs parted by semicolons, so this reads one of item 2002, then 1500 of
  // item 1001.
  gold.curComGiftProduct->obtain = "2002|1;1001|1500";
  auto* view = Open<CommonStrategyGiftViewLogic, CommonStrategyGiftViewData>(&gold);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->ImgRewardIcon->gameObject().activeSelf());
  EXPECT_FALSE(view->LabRewardNum->gameObject().activeSelf());
}

// The first view has a model without a product, the second no model at all. Both must close by
// themselves and each send MAIN_POP_CLOSE_SHOW, or the home queue would go on waiting for a view
// that is gone.
TEST_F(GiftViewsTest, AViewWithoutAProductOrModelClosesAtOnce) {
  EventCounter next(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
  Open<CommonGiftViewLogic, CommonGiftViewData>(Models().commonGoldGiftModel.get());
  Step(30);
  EXPECT_EQ(Find<CommonGiftViewLogic>(), nullptr);
  Open<CommonStrategyGiftViewLogic, CommonStrategyGiftViewData>(nullptr);
  Step(30);
  EXPECT_EQ(Find<CommonStrategyGiftViewLogic>(), nullptr);
  EXPECT_EQ(next.count, 2);
}

TEST_F(GiftViewsTest, ThePackIconCountsDownHidesOffSaleAndOpensItsView) {
  const engine::GameObject* tpl = engine::Layout::Load("Prefab/Home/Icons/CommonGiftIconUIView");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject& icon = engine::Instantiate(*tpl, nullptr, false);
  auto* logic = icon.GetComponent<CommonGiftIconUIViewLogic>();
  ASSERT_NE(logic, nullptr);
  CommonGoldGiftModel& gold = *Models().commonGoldGiftModel;
  OnSale(gold, 21);
  // Fills in the picture and the count-down at once, before any timer event.
  logic->SetData(&gold);
  EXPECT_EQ(logic->iconPath, "ui_commonGift_goldIcon");
  EXPECT_EQ(TextOf(logic->TextTime), "24:00:00");
  Orv::TimeManager::Instance().Update(0);
  // The timer event does not move time by itself, so the clock goes first: 24:00:00 less 3600
  // seconds leaves 23:00:00.
  engine::Clock::SetNowMillis((kNowSeconds + 3600) * 1000, false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_EQ(TextOf(logic->TextTime), "23:00:00");
  logic->OnClickUI();
  Step(5);
  auto* view = Find<CommonGiftViewLogic>();
  ASSERT_NE(view, nullptr);
  // The icon opens its view with state 2, while the pack entries opened through the queue in these
  // cases carry 1.
  EXPECT_EQ(view->Data->state, 2);
  view->OnClickCloseBtn();
  Step(30);
  // Marks the product as bought without sending a result, so the icon has to notice it at its next
  // timer event.
  ProductModel::Instance().addPurchasedShopId(21);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_FALSE(icon.activeSelf()) << "a bought pack is off sale";
  // The icon has no parent that would take it down, and left alive it could still react to timer
  // events.
  engine::DestroyImmediate(&icon);
}

// All three offers are on sale together, so an opener that mixed up the pop ids would show the
// wrong model and not simply fail to open.
TEST_F(GiftViewsTest, TheQueuesOpenersHandTheViewsTheirModelAndTheEntrysState) {
  OnSale(*Models().commonMixtureGiftModel, 24);
  OnSale(*Models().commonStrategyGiftDiamondModel, 200);
  testsupport::SetIceGift(true, *Shop().GetShopVOById(61), kNowSeconds);
  MainPopCheckData pack(MainPopId::COMMON_MIXTURE_GIFT);
  pack.state = 1;
  ASSERT_TRUE(Queue().OpenPopView(pack));
  Step(5);
  auto* packView = Find<CommonGiftViewLogic>();
  ASSERT_NE(packView, nullptr);
  EXPECT_EQ(packView->dataModel, Models().commonMixtureGiftModel.get());
  EXPECT_EQ(packView->Data->state, 1);
  packView->OnClickCloseBtn();
  MainPopCheckData strategy(MainPopId::PREFERENTIAL_GIFT_GEM);
  strategy.state = 1;
  ASSERT_TRUE(Queue().OpenPopView(strategy));
  Step(5);
  auto* strategyView = Find<CommonStrategyGiftViewLogic>();
  ASSERT_NE(strategyView, nullptr);
  EXPECT_EQ(strategyView->dataModel, Models().commonStrategyGiftDiamondModel.get());
  strategyView->OnClickCloseBtn();
  MainPopCheckData ice(MainPopId::ICE_GIFT);
  // A value other than the 1 used for the packs, to show that the entry's state is handed through
  // and not a fixed one.
  ice.state = 3;
  ASSERT_TRUE(Queue().OpenPopView(ice));
  Step(5);
  auto* iceView = Find<IceGiftViewLogic>();
  ASSERT_NE(iceView, nullptr);
  EXPECT_EQ(iceView->Data->state, 3);
}

// A gift box with a bow (the welcome gift's bags, the limited coin and gem gifts' box) has it tied on its
// lid: the knot sits on the ribbon in the ribbon's colour, the loops either side, not two loose discs.
TEST_F(GiftViewsTest, TheGiftBoxesHaveABowTiedOnTheRibbon) {
  for (const char* name : {"Ice_GiftBag_low", "Ice_GiftBag_hight", "Ice_GiftBag_low_lightning", "Ice_GiftBag_hight_lightning",
                           "ui_strategy_gift_box"}) {
    SCOPED_TRACE(name);
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(name);
    ASSERT_NE(info, nullptr);
    const auto picture = engine::Texture2D::FromFile(info->texture);
    ASSERT_NE(picture, nullptr) << info->texture;
    // (across, down) as parts of the picture, from its top left
    auto at = [&](float across, float down) {
      // The texture's rows count from the bottom, so down is turned over: 0 is the top row and 1
      // the bottom one. The width and height less one keep a value of 1 on the last pixel.
      return picture->GetPixel32(static_cast<int>(info->textureRect.x + across * (info->textureRect.width - 1)),
                                 static_cast<int>(info->textureRect.y + (1 - down) * (info->textureRect.height - 1)));
    };
    // Both points lie on the middle line: the knot 27% down and the ribbon below it at 42%.
    const engine::Color32 knot = at(.5f, .27f), ribbon = at(.5f, .42f);
    EXPECT_EQ(knot.a, 255) << "a knot over the ribbon";
    for (auto [k, r] : {std::pair{knot.r, ribbon.r}, std::pair{knot.g, ribbon.g}, std::pair{knot.b, ribbon.b}})
      EXPECT_NEAR(k, r, 24) << "the knot is the ribbon's colour";
    // One opaque point on either side of the knot proves two loops; the clear point between them,
    // higher up, proves that they are not one solid shape.
    for (float across : {.3f, .7f}) EXPECT_EQ(at(across, .2f).a, 255) << "a loop at " << across;
    EXPECT_EQ(at(.5f, .12f).a, 0) << "the loops part above the knot";
  }
}

// The queue may still hold an offer's forced entry when the player buys it from its icon: once bought the
// offer is over, and the entry's window closes at once instead of selling it again with no time left.
TEST_F(GiftViewsTest, AnOfferBoughtFromItsIconIsNotOfferedAgainByTheQueue) {
  const struct {
    MainPopId id;
    CommonActivityGiftBaseModel* model;
    int product;
  } cases[] = {{MainPopId::COMMON_GOLD_GIFT, Models().commonGoldGiftModel.get(), 21},
               {MainPopId::PREFERENTIAL_GIFT_GOLD, Models().commonStrategyGiftGoldModel.get(), 100},
               {MainPopId::PREFERENTIAL_GIFT_GEM, Models().commonStrategyGiftDiamondModel.get(), 200}};
  EventCounter next(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
  for (const auto& c : cases) {
    SCOPED_TRACE(MainPopIdName(c.id));
    const bool strategy = c.id == MainPopId::PREFERENTIAL_GIFT_GEM || c.id == MainPopId::PREFERENTIAL_GIFT_GOLD;
    // Looks up the view class of this kind of offer afresh at each call, so it can be asked before
    // and after the closes.
    auto open = [&] {
      return strategy ? Find<CommonStrategyGiftViewLogic>() != nullptr : Find<CommonGiftViewLogic>() != nullptr;
    };
    OnSale(*c.model, c.product);
    // State 2, as when the player opens the offer from its icon.
    if (strategy) Open<CommonStrategyGiftViewLogic, CommonStrategyGiftViewData>(c.model, 2);
    else Open<CommonGiftViewLogic, CommonGiftViewData>(c.model, 2);
    ASSERT_TRUE(open());
    Result(c.product, true);
    Step(30);
    ASSERT_FALSE(open());
    ASSERT_FALSE(c.model->JudgeCommonGiftSysOpen(0));
    // The purchase has already sent a close event of its own, so the queue's event is counted from
    // here.
    const int handedOn = next.count;
    MainPopCheckData entry(c.id);
    entry.state = 1;
    entry.isForcePop = true;
    // The return value is left alone: what matters is that no window stays and that the queue is
    // told to go on.
    Queue().OpenPopView(entry);
    Step(30);
    EXPECT_FALSE(open()) << "the bought offer's window stays shut";
    EXPECT_EQ(next.count, handedOn + 1) << "the queue goes on";
    // Finds a view only if a check above has failed, and then keeps it from upsetting the next
    // round.
    if (auto* pack = Find<CommonGiftViewLogic>()) pack->OnClickCloseBtn();
    if (auto* offer = Find<CommonStrategyGiftViewLogic>()) offer->OnClickCloseBtn();
    Step(30);
    c.model->activityDataVo = ActivityDataVO();
    // The purchase mark is kept apart from the period, so resetting the period does not remove it,
    // and a marked product stays off sale.
    ProductModel::Instance().removePurchasedShopId(c.product);
  }
}

// The back key on the offers the queue opens closes them as their close buttons do, instead of passing on
// to the home, whose back key asks the quit question.
TEST_F(GiftViewsTest, TheBackKeyClosesTheQueuesOffersAsTheirCloseButtonsDo) {
  OnSale(*Models().commonMixtureGiftModel, 24);
  OnSale(*Models().commonStrategyGiftDiamondModel, 200);
  testsupport::SetIceGift(true, *Shop().GetShopVOById(61), kNowSeconds);
  for (MainPopId id : {MainPopId::COMMON_MIXTURE_GIFT, MainPopId::PREFERENTIAL_GIFT_GEM, MainPopId::ICE_GIFT}) {
    SCOPED_TRACE(static_cast<int>(id));
    MainPopCheckData pop(id);
    pop.state = 1;
    const size_t before = Orv::ViewManager::Instance().GetViewLogicList().size();
    ASSERT_TRUE(Queue().OpenPopView(pop));
    Step(25);  // its entry
    // Without this check an offer that did not open would pass the null checks below.
    ASSERT_EQ(Orv::ViewManager::Instance().GetViewLogicList().size(), before + 1) << "the offer opened";
    Orv::ViewManager::Instance().OnBackPressed();
    Step(25);
    // Looks for all three kinds in each round, so a view left from an earlier round shows up too.
    EXPECT_EQ(Find<CommonGiftViewLogic>(), nullptr);
    EXPECT_EQ(Find<CommonStrategyGiftViewLogic>(), nullptr);
    EXPECT_EQ(Find<IceGiftViewLogic>(), nullptr);
  }
}

// Both callbacks must run inside the call itself. With no clip there is no end of animation to
// wait for, and a view that waited would stay behind the touch mask for good.
TEST_F(GiftViewsTest, AMissingClipCompletesItsStepAtOnce) {
  OnSale(*Models().commonStrategyGiftGoldModel, 100);
  auto* view = Open<CommonStrategyGiftViewLogic, CommonStrategyGiftViewData>(Models().commonStrategyGiftGoldModel.get());
  ASSERT_NE(view, nullptr);
  // Removed at once and not at the end of the frame, so the component is already gone when
  // EnterAnimation runs.
  engine::DestroyImmediate(view->gameObject().GetComponent<engine::Animation>());
  bool entered = false, left = false;
  view->EnterAnimation(engine::Action::Forever([&] { entered = true; }));
  EXPECT_TRUE(entered);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the touch mask is off again";
  view->ExitAnimation(engine::Action::Forever([&] { left = true; }));
  EXPECT_TRUE(left);
}

// ---- the ice-breaker pop-up and icon

TEST_F(GiftViewsTest, TheIcePopUpClosesTheOfferWhenItsTimeIsOverAndMarksTheGuidesDue) {
  SpecialGiftModel& ice = *Models().specialGiftModel;
  const ShopVO offer = *Shop().GetShopVOById(61);
  // Leaves one second on the offer: a timer of 86400 means it began 86399 seconds ago. Two seconds
  // later it is over.
  testsupport::SetIceGift(true, offer, kNowSeconds - offer.timer + 1);
  // Cleared first, so a true value below can only come from the close.
  GuideManager::Instance().HasOpenGuide = false;
  EventCounter next(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
  Orv::ViewManager::Instance().ShowView<IceGiftViewLogic>(std::make_shared<IceGiftViewData>(), Orv::ViewManager::ViewLayer::NORMAL, true);
  Step(5);
  ASSERT_NE(Find<IceGiftViewLogic>(), nullptr);
  engine::Clock::SetNowMillis((kNowSeconds + 2) * 1000, false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  Step(30);
  EXPECT_EQ(Find<IceGiftViewLogic>(), nullptr);
  EXPECT_FALSE(ice.iceSpecialGiftVO.isOpen);
  EXPECT_EQ(next.count, 1);
  GuideManager& guides = GuideManager::Instance();
  // The expected value is worked out from the guide's state and the data pack, because a finished
  // guide, or one the pack lacks, must not be marked due.
  EXPECT_EQ(guides.HasOpenGuide, !guides.mGuideModel.IsFinish("Guide_10_001") && guides.GetGuideDataByName("Guide_10_001"))
      << "its close marks the ice-breaker's guide due while it is unfinished and the pack has it";
  if (!guides.GetGuideDataByName("Guide_10_001")) {
    EXPECT_FALSE(guides.HasOpenGuide) << "a guide the pack lacks never holds the home queue";
  }
  // The flag belongs to a singleton, and left on it would hold the home queue in later cases.
  guides.HasOpenGuide = false;
}

// Product 61 gives the low look with lightning, 62 the high look without it. Each look has its own
// background, bag, icon and title, and just one of the two titles may be on.
TEST_F(GiftViewsTest, TheIcePopUpTakesTheLooksOfItsQualityAndLightning) {
  struct Case {
    int product;
    std::string bg, bag, icon;
    bool lowTitle;
    std::vector<int> gold, items;
  } cases[] = {
      {61, "Ice_UIBg", "Ice_GiftBag_low_lightning", "ui_icon_ice_lowlightning", true, {1001}, {2001}},
      {62, "Ice_UIBg_hight", "Ice_GiftBag_hight", "ui_icon_ice_hight", false, {1001, 1004}, {2002}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    // Begun 600 seconds ago with a timer of 24 hours, which leaves the 23:50:00 checked below.
    testsupport::SetIceGift(true, *Shop().GetShopVOById(c.product), kNowSeconds - 600);
    auto data = std::make_shared<IceGiftViewData>();
    data->state = 2;
    Orv::ViewManager::Instance().ShowView<IceGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
    Step(5);
    auto* view = Find<IceGiftViewLogic>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ContentBg->gameObject().GetComponent<engine::Image>()->sprite.name(), c.bg);
    EXPECT_EQ(SpriteOf(view->IconImage), c.bag);
    EXPECT_EQ(view->TitleText->gameObject().activeSelf(), c.lowTitle);
    EXPECT_EQ(view->HightTitleText->gameObject().activeSelf(), !c.lowTitle);
    EXPECT_FALSE(view->TextOldPrice->gameObject().activeSelf());
    EXPECT_EQ(TextOf(view->BuyText), OfferViewSupport::PriceText(*view->giftData));
    EXPECT_EQ(TextOf(view->countDownTimeText), "23:50:00");
    // The rewards are split over two rows: items 1001 and 1004 go to the gold row, 2001 and 2002
    // to the item row.
    std::vector<int> gold, items;
    for (size_t i = 0; i < view->rewardContentGold->childCount(); ++i)
      gold.push_back(view->rewardContentGold->GetChild(i)->gameObject().GetComponent<IceRewardItem>()->itemData->id);
    for (size_t i = 0; i < view->rewardContentItem->childCount(); ++i)
      items.push_back(view->rewardContentItem->GetChild(i)->gameObject().GetComponent<IceRewardItem>()->itemData->id);
    EXPECT_EQ(gold, c.gold);
    EXPECT_EQ(items, c.items);
    // The icon's picture is asked for by quality and lightning alone, so no icon has to be built.
    // The model still holds this round's offer here.
    EXPECT_EQ(IceGiftIconUIViewLogic::IconSprite(Models().specialGiftModel->GetIceQuality(), Models().specialGiftModel->HaveLightning()),
              c.icon);
    view->OnCloseClick();
    Step(30);
  }
}

// Both results are successes, so only the product id can make the difference: 2 leaves pop-up and
// offer alone, 61 closes the pop-up and ends the offer.
TEST_F(GiftViewsTest, TheIcePopUpEndsTheChainOnlyForItsOwnProduct) {
  SpecialGiftModel& ice = *Models().specialGiftModel;
  testsupport::SetIceGift(true, *Shop().GetShopVOById(61), kNowSeconds - 60);
  Orv::ViewManager::Instance().ShowView<IceGiftViewLogic>(std::make_shared<IceGiftViewData>(), Orv::ViewManager::ViewLayer::NORMAL, true);
  Step(5);
  ASSERT_NE(Find<IceGiftViewLogic>(), nullptr);
  Result(2, true);
  Step(30);
  EXPECT_NE(Find<IceGiftViewLogic>(), nullptr) << "another product's purchase leaves the offer running";
  EXPECT_TRUE(ice.iceSpecialGiftVO.isOpen);
  Result(61, true);
  Step(30);
  EXPECT_EQ(Find<IceGiftViewLogic>(), nullptr);
  EXPECT_FALSE(ice.iceSpecialGiftVO.isOpen);
  EXPECT_TRUE(ice.iceSpecialGiftVO.isEnd) << "buying ends the chain";
}

// No pop-up is open here, so the icon alone has to close an offer that ran out. Unlike a purchase,
// this must leave isEnd unset.
TEST_F(GiftViewsTest, TheIceIconClosesTheOfferOnceItsTimeIsOver) {
  SpecialGiftModel& ice = *Models().specialGiftModel;
  const ShopVO offer = *Shop().GetShopVOById(61);
  // Begun two seconds short of its whole timer ago, so 00:00:02 is left.
  testsupport::SetIceGift(true, offer, kNowSeconds - offer.timer + 2);
  const engine::GameObject* tpl = engine::Layout::Load("Prefab/Home/Icons/IceGiftIconUIView");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject& icon = engine::Instantiate(*tpl, nullptr, false);
  auto* logic = icon.GetComponent<IceGiftIconUIViewLogic>();
  ASSERT_NE(logic, nullptr);
  logic->init();
  EXPECT_EQ(TextOf(logic->TextTime), "00:00:02");
  // Goes on second by second to one past the end, so the icon also meets the moment when exactly
  // nothing is left.
  for (int s = 1; s <= 3; ++s) {
    engine::Clock::SetNowMillis((kNowSeconds + s) * 1000, false);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  }
  EXPECT_FALSE(icon.activeSelf());
  EXPECT_FALSE(ice.iceSpecialGiftVO.isOpen);
  EXPECT_FALSE(ice.iceSpecialGiftVO.isEnd) << "an offer that ran out is not the chain's end unless it is the last";
  engine::DestroyImmediate(&icon);
}

}  // namespace
}  // namespace yelvo::test
