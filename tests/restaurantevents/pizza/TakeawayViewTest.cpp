// The pizza screen, its heads and cars, the buff shop and the home icon on their layouts, driven over
// the event bus on a fixed clock: the details per order state, a delivery's steps and their order, the
// lack pop-up, the arrival and its payment, an order without rewards, nested input locks, boxes reached
// together, the end part and the claim, the ways of closing, cars resumed part-way, the video buff and
// the pack's mark.
#include <gtest/gtest.h>

#include <cmath>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/TopViewSubCell.h"
#include "restaurantevents/pizza/TakeawayBoxUILogic.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layout.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Canvas.h"
#include "level/StarLackAlertViewLogic.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/pizza/TakeawayAwardItemLogic.h"
#include "restaurantevents/pizza/TakeawayCarUILogic.h"
#include "restaurantevents/pizza/TakeawayHeadUILogic.h"
#include "restaurantevents/pizza/TakeawayIconUIViewLogic.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "restaurantevents/pizza/TakeawayOrderFinishItemLogic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "restaurantevents/pizza/TakeawayShopViewLogic.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "shop/PayEventData.h"
#include "shop/ShopTest.h"
#include "shop/ShopViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "support/SpritePixels.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Row 0 costs 3 and takes 60 s (10 coins, 2 gems), row 1 costs 1 and takes 0 s (no rewards), row 2 is a
// special customer costing 5 over 120 s (50 coins).
Json ScreenParams() {
  return {{"Orders", "3"},
          {"Details", "1,3,60,5;1,1,0,0;2,5,120,5"},
          {"Reward", "1|1001|10,1|1004|2;;1|1001|50"},
          {"BoxConfig", "1;2;9"},
          {"BoxReward", "1|1001|20;1|1004|5;1|1001|100"},
          {"Conversion", "3|1001"},
          {"LevelLimit", "2"},
          {"pack1", "2,30"},
          {"pack2", "15"}};
}

class TakeawayViewTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    LogInToClosedServer();
    Models().itemDataModel->InitModel();
    GuideManager::Instance().FinishGuide(TakeawayModel::kGuideName);
    Model().InitModel();
    for (int tag = 1130; tag <= 1137; ++tag)
      Orv::EventManager::Instance().AddEventListener(
          tag, Orv::EventListener::Forever(
                   [this](int t, const engine::EventData& d) {
                     std::string line = std::to_string(t);
                     for (const auto& e : d.AsList()) line += " " + std::to_string(e.AsInt());
                     if (d.kind() == engine::EventData::Kind::Int) line += " " + std::to_string(d.AsInt());
                     bus.push_back(line);
                   },
                   "takeaway-view-test"));
  }
  void TearDown() override {
    engine::Random::Inject({});
    ShopTest::TearDown();
  }
  static TakeawayModel& Model() { return *Models().takeawayModel; }
  // A period played from −10 s to +1000 s and shown until +2000 s, with these orders (spot → row, state).
  static void Period(const Json& params, std::vector<TakeawayModelNpcData> orders) {
    ActivityVO vo;
    vo.id = "p9";
    vo.activityId = "1022";
    vo.beginTime = kNowSeconds - 10;
    vo.endTime = kNowSeconds + 1000;
    vo.showTime = kNowSeconds + 2000;
    vo.countdown = 1;
    vo.show = 1;
    vo.type = 1;
    vo.parameters = std::make_shared<const Json>(params);
    Model().InitNewActivityData(vo);
    Model().modelDataVO.npcDataDic.clear();
    for (const auto& o : orders) Model().modelDataVO.npcDataDic.insert_or_assign(o.positionId, o);
    Model().SaveUserPBData();
  }
  TakeawayViewLogic* OpenScreen(int state = 0) {
    auto data = std::make_shared<TakeawayViewData>();
    data->state = state;
    Orv::ViewManager::Instance().ShowView<TakeawayViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
    Step(3);
    return Find<TakeawayViewLogic>();
  }
  // The top bar and the screen over one delivery (spot 4) whose arrival has just paid its 10 coins;
  // `coins` is the count before it. Both pointers are null when either did not open.
  struct Arrival {
    TopUIViewLogic* top = nullptr;
    TakeawayViewLogic* view = nullptr;
    int coins = 0;
  };
  Arrival OpenOnAnArrival() {
    Period(ScreenParams(), {{4, 0, 1, kNowSeconds + 20, 0}});
    engine::GameObject* bar =
        Orv::ViewManager::Instance().ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
    Arrival a{bar ? bar->GetComponent<TopUIViewLogic>() : nullptr, OpenScreen(), Coins()};
    if (!a.top || !a.view) return {};
    engine::Random::Inject([] { return 0u; });
    Second(21);
    EXPECT_EQ(Coins() - a.coins, 10) << "the arrival paid";
    return a;
  }
  TakeawayShopViewLogic* OpenShop() {
    Orv::ViewManager::Instance().ShowView<TakeawayShopViewLogic>(std::make_shared<TakeawayShopViewData>(),
                                                                 Orv::ViewManager::ViewLayer::NORMAL, false);
    Step(3);
    return Find<TakeawayShopViewLogic>();
  }
  static void Second(int64_t at) {
    engine::Clock::SetNowMillis((kNowSeconds + at) * 1000, false);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  }
  static std::vector<TakeawayHeadUILogic*> SpotHeads(TakeawayViewLogic& v) {
    std::vector<TakeawayHeadUILogic*> heads;
    for (const auto& node : v.npcPosNodeArr)
      if (node.Get())
        for (size_t i = 0; i < node->childCount(); ++i)
          if (auto* h = node->GetChild(i)->gameObject().GetComponent<TakeawayHeadUILogic>(); h && !h->gameObject().IsBeingDestroyed())
            heads.push_back(h);
    return heads;
  }
  static size_t Cars(TakeawayViewLogic& v) {
    size_t n = 0;
    for (size_t i = 0; i < v.ImgCarNode->childCount(); ++i)
      if (!v.ImgCarNode->GetChild(i)->gameObject().IsBeingDestroyed()) ++n;
    return n;
  }
  static int Coins() { return Models().itemDataModel->GetItemNum(1001); }
  std::vector<std::string> bus;
};

TEST_F(TakeawayViewTest, TheScreenShowsHeadsBoxesAndTheSelectedOrdersDetailsPerState) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}, {1, 2, 1, kNowSeconds + 30, 0}, {6, 0, 2, 0, 0}});
  Model().AddOwnItemNum(2);
  TakeawayViewLogic* v = OpenScreen(2);
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(Model().modelDataVO.npcDataDic.contains(6)) << "a finished order of an earlier visit goes";
  EXPECT_EQ(SpotHeads(*v).size(), 2u);
  // The layout sets every reference, also those the screen's code leaves alone.
  EXPECT_TRUE(v->homePosNode.Get() && v->AnimShowNodeRun.Get() && v->RewardGroup1.Get() && v->RewardNode1.Get() &&
              v->OwnNode.Get() && v->OwnBg.Get() && v->HelpBtn.Get() && v->EndAwardItem.Get());
  EXPECT_EQ(Cars(*v), 1u) << "the order on its way drives again";
  EXPECT_EQ(v->ProgressNode->childCount(), 2u + 3u) << "the slider, the count and three boxes";
  EXPECT_EQ(v->SelectedSpot(), 4) << "the waiting order comes first";
  EXPECT_TRUE(v->ShowNode1->activeSelf());
  EXPECT_FALSE(v->ShowNode2->activeSelf());
  EXPECT_EQ(v->LabShow1Num->text, "3");
  EXPECT_EQ(v->LabTime1Time->text, "01:00");
  EXPECT_EQ(v->OwnLab->text, "2");
  EXPECT_FALSE(v->ImgDoubleReward1->activeSelf()) << "no pack bought";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_takeaway_open"),
            (std::vector<std::string>{R"(AnalyticInit.OnEvent(g_takeaway_open,{"take_open_way":1,"take_open_pizza_num":2}))"}));

  // The pack doubles what the panel shows; the order on its way shows its time left.
  Model()._SetDoubleRewardMark(2);
  v->_UpdateSelectHead(1, false);
  EXPECT_TRUE(v->ShowNode2->activeSelf());
  EXPECT_TRUE(v->Reward2Bg2->activeSelf()) << "a special customer";
  EXPECT_EQ(v->LabTime2Time->text, "00:30");
  EXPECT_TRUE(v->ImgDoubleReward2->activeSelf());
  EXPECT_EQ(v->LabDoubleNum2->text, "x2");

  // An order reward cell: the count in the double colour, the icon at 0.8; an item without a picture
  // leaves the icon as it was and says so.
  const auto cells = v->gameObject().GetComponentsInChildren<TakeawayAwardItemLogic>(true);
  ASSERT_FALSE(cells.empty());
  TakeawayAwardItemLogic& cell = *cells.front();
  ItemVO coins;
  coins.id = 1001;
  coins.num = 5;
  cell.InitAwardItemData(&coins, true);
  EXPECT_EQ(cell.LabNum->text, "x5");
  EXPECT_FLOAT_EQ(cell.LabNum->color.b, 23 / 255.0f);
  EXPECT_EQ(cell.ImgIcon->sprite.name(), "common_gold_small_new");
  EXPECT_FLOAT_EQ(cell.ImgIcon->transform().localScale().x, 0.8f);
  ItemVO unknown;
  unknown.id = 987654;
  unknown.num = 1;
  {
    ExpectErrors errors;
    cell.InitAwardItemData(&unknown, false);
    EXPECT_EQ(errors.Count(), 1) << "SetSprite...";
  }
  EXPECT_EQ(cell.ImgIcon->sprite.name(), "common_gold_small_new") << "the icon stays";
}

// Every reward count of the screen is written white (gold when doubled) over the pale order card and
// reward boxes: each stands on a dark badge drawn under it and carries a dark rim, so it reads on them.
TEST_F(TakeawayViewTest, EveryRewardCountStandsOnADarkBadgeWithADarkRimOverThePaleCards) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}, {1, 2, 1, kNowSeconds + 30, 0}});
  TakeawayViewLogic* v = OpenScreen(2);
  ASSERT_NE(v, nullptr);
  std::vector<engine::Text*> counts;
  for (auto* c : v->gameObject().GetComponentsInChildren<TakeawayAwardItemLogic>(true)) counts.push_back(c->LabNum.Get());
  for (auto* c : v->gameObject().GetComponentsInChildren<TakeawayOrderFinishItemLogic>(true)) counts.push_back(c->LabNum.Get());
  for (const char* layout : {"Prefab/Takeaway/TakeawayOrderFinishItem", "Prefab/Takeaway/TakeawayHeadUI",
                             "Prefab/Takeaway/TakeawayAwardItem"}) {
    engine::GameObject* go = engine::Layout::Instantiate(layout, &v->transform());
    ASSERT_NE(go, nullptr) << layout;
    for (auto* c : go->GetComponentsInChildren<TakeawayAwardItemLogic>(true)) counts.push_back(c->LabNum.Get());
    for (auto* c : go->GetComponentsInChildren<TakeawayOrderFinishItemLogic>(true)) counts.push_back(c->LabNum.Get());
  }
  ASSERT_GE(counts.size(), 3u);
  for (engine::Text* count : counts) {
    ASSERT_NE(count, nullptr);
    SCOPED_TRACE(count->gameObject().name() + " under " + count->transform().parent()->gameObject().name());
    const auto* rim = count->gameObject().GetComponent<engine::Outline>();
    ASSERT_NE(rim, nullptr) << "a white count without a rim is lost on the pale card";
    const engine::Color& c = rim->effectColor;
    EXPECT_LT(0.299f * c.r + 0.587f * c.g + 0.114f * c.b, 0.4f) << "the rim is dark";
    EXPECT_GT(c.a, 0.9f);
    // What lies right under the count: the last image before it among its siblings holding its middle.
    engine::Vector3 t[4];
    count->rectTransform()->GetWorldCorners(t);
    const engine::Vector3 middle{(t[0].x + t[2].x) / 2, (t[0].y + t[2].y) / 2, 0};
    engine::Transform* parent = count->transform().parent();
    engine::Image* ground = nullptr;
    for (size_t i = 0; i < parent->childCount() && parent->GetChild(i) != &count->transform(); ++i) {
      auto* image = parent->GetChild(i)->gameObject().GetComponent<engine::Image>();
      if (!image || !image->gameObject().activeSelf()) continue;
      engine::Vector3 b[4];
      image->rectTransform()->GetWorldCorners(b);
      if (middle.x > b[0].x && middle.x < b[2].x && middle.y > b[0].y && middle.y < b[2].y) ground = image;
    }
    ASSERT_NE(ground, nullptr) << "nothing of its own under the count: it lies on the pale card";
    const float light = SpriteLuminance(ground->sprite.name());
    EXPECT_GE(light, 0) << ground->sprite.name();
    EXPECT_LT(light, 0.45f) << ground->sprite.name() << ": white on a light ground";
  }
}

// The screen is opaque down to the screen's foot: its layer stops short of the banner strip there, and
// the strip shows the screen's own ground, not the dimmed town through the dim.
TEST_F(TakeawayViewTest, TheScreensGroundReachesTheFootOfTheScreenUnderTheBannerStrip) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}});
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  engine::Vector3 screen[4];
  canvas->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(screen);
  const float unit = (screen[2].y - screen[0].y) / 1136;  // one design unit in world units
  engine::Vector3 root[4];
  v->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(root);
  ASSERT_GT(root[0].y, screen[0].y + 30 * unit) << "the view's layer stops short of the banner strip";
  for (float share : {0.02f, 0.5f, 0.98f}) {
    const float x = screen[0].x + share * (screen[2].x - screen[0].x);
    for (float up : {1.0f, 20.0f, 39.0f}) {
      const float y = screen[0].y + up * unit;
      bool covered = false;
      for (engine::Image* image : v->gameObject().GetComponentsInChildren<engine::Image>()) {
        if (!image->gameObject().activeInHierarchy() || image->color.a < 0.99f || &image->gameObject() == v->GrayBg.Get())
          continue;
        engine::Vector3 c[4];
        image->rectTransform()->GetWorldCorners(c);
        if (x > c[0].x && x < c[2].x && y > c[0].y && y < c[2].y) covered = true;
      }
      EXPECT_TRUE(covered) << "nothing of the screen at " << share << " of the width, " << up << " units up";
    }
  }
}

TEST_F(TakeawayViewTest, EveryCustomersHeadHasAPlaceOfItsOwnOnTheMap) {
  // Every spot taken: whichever spots a run's orders fill, no head covers another's.
  std::vector<TakeawayModelNpcData> orders;
  for (int32_t spot = 0; spot < 8; ++spot) orders.push_back({spot, 0, 0, 60, 0});
  Period(ScreenParams(), orders);
  TakeawayViewLogic* v = OpenScreen(2);
  ASSERT_NE(v, nullptr);
  const std::vector<TakeawayHeadUILogic*> heads = SpotHeads(*v);
  ASSERT_EQ(heads.size(), 8u);
  struct Box {
    int32_t spot;
    float x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  for (TakeawayHeadUILogic* h : heads) {
    auto* rt = dynamic_cast<engine::RectTransform*>(&h->gameObject().transform());
    ASSERT_NE(rt, nullptr);
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    boxes.push_back({h->mPositionIdx, std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                     std::max(c[0].y, c[2].y)});
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
      EXPECT_TRUE(apart) << "the heads of spots " << a.spot << " and " << b.spot << " overlap";
    }
}

// The order panel, waiting and under way: the time row, the rewards card and the button each stand
// apart (a gap between them, none touching or overlapping another) and on the panel.
TEST_F(TakeawayViewTest, TheOrderPanelsTimeRewardsAndButtonStandApartOnThePanel) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}});
  TakeawayViewLogic* v = OpenScreen(2);
  ASSERT_NE(v, nullptr);
  struct Box {
    std::string name;
    float x0, y0, x1, y1;
  };
  auto box = [](engine::GameObject* go) {
    Box b{go ? go->name() : "?", 0, 0, 0, 0};
    const auto* rt = go ? go->rectTransform() : nullptr;
    if (!rt) return b;
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    b.x0 = std::min(c[0].x, c[2].x), b.y0 = std::min(c[0].y, c[2].y), b.x1 = std::max(c[0].x, c[2].x),
    b.y1 = std::max(c[0].y, c[2].y);
    return b;
  };
  struct Case {
    const char* state;
    engine::GameObject* panel;
    std::vector<engine::GameObject*> parts;
    engine::GameObject* doubleBadge;  // the bought pack's mark, on the rewards card (the second part)
  } cases[] = {
      {"waiting", &v->ImgShow1Bg->gameObject(), {v->RewardTime1.Get(), v->Reward1Bg.Get(), v->BtnDeliver.Get()}, v->ImgDoubleReward1.Get()},
      {"under way", v->ShowNode2->transform().Find("ImgShow2Bg") ? &v->ShowNode2->transform().Find("ImgShow2Bg")->gameObject() : nullptr,
       {&v->LabTime2Title->gameObject(), v->Reward2Bg.Get(), v->VideoButton.Get()}, v->ImgDoubleReward2.Get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    ASSERT_NE(c.panel, nullptr);
    const Box panel = box(c.panel);
    const float unit = (panel.x1 - panel.x0) / 420;  // the panel's own units
    std::vector<Box> parts;
    for (engine::GameObject* go : c.parts) {
      ASSERT_NE(go, nullptr);
      parts.push_back(box(go));
      const Box& b = parts.back();
      // Inside the panel and clear of its rim (the advert button's right end ran onto it).
      const float rim = 6 * unit;
      EXPECT_TRUE(b.x0 >= panel.x0 + rim && b.x1 <= panel.x1 - rim && b.y0 >= panel.y0 + rim && b.y1 <= panel.y1 - rim)
          << b.name << " off the panel or on its rim";
    }
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j) {
        const Box& a = parts[i];
        const Box& b = parts[j];
        const float gap = 6 * unit;
        const bool apart = a.x1 + gap <= b.x0 || b.x1 + gap <= a.x0 || a.y1 + gap <= b.y0 || b.y1 + gap <= a.y0;
        EXPECT_TRUE(apart) << a.name << " and " << b.name << " touch or overlap";
      }
    ASSERT_NE(c.doubleBadge, nullptr);
    const Box badge = box(c.doubleBadge), card = parts[1];
    EXPECT_TRUE(badge.x0 >= card.x0 && badge.x1 <= card.x1 && badge.y0 >= card.y0 && badge.y1 <= card.y1)
        << "the x2 badge hangs over its rewards card";
  }
}

// A waiting order's panel reads from its order line down without an empty band: with a delivery time the
// time row stands under the order line and the rewards card under it; an order delivered at once has no
// time row, and its rewards card stands as close under the order line as the time row would.
TEST_F(TakeawayViewTest, AnOrderWithoutDeliveryTimeLeavesNoEmptyBandUnderItsOrderLine) {
  auto top = [](engine::GameObject& go) {
    engine::Vector3 c[4];
    go.rectTransform()->GetWorldCorners(c);
    return std::max(c[0].y, c[2].y);
  };
  auto bottom = [](engine::GameObject& go) {
    engine::Vector3 c[4];
    go.rectTransform()->GetWorldCorners(c);
    return std::min(c[0].y, c[2].y);
  };
  struct Case {
    const char* what;
    int row;  // of ScreenParams' Details: row 0 takes 60 s, row 1 no time
    bool timeRow;
  } cases[] = {{"an order with a delivery time", 0, true}, {"an order delivered at once", 1, false},
               {"again one with a delivery time", 0, true}};
  float lineGap = -1;  // order line to the first row under it, with a time row
  Period(ScreenParams(), {{4, 0, 0, 60, 0}, {2, 1, 0, 0, 0}});
  TakeawayViewLogic* v = OpenScreen(2);
  ASSERT_NE(v, nullptr);
  engine::Vector3 panel[4];
  v->ImgShow1Bg->rectTransform()->GetWorldCorners(panel);
  const float unit = std::abs(panel[2].x - panel[0].x) / 420;  // the panel's own units
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int spot = c.row == 0 ? 4 : 2;
    v->UpdateHeadInfo(spot);
    v->_UpdateSelectHead(spot, false);
    Step(2);
    ASSERT_EQ(v->SelectedSpot(), spot);
    EXPECT_EQ(v->RewardTime1->activeSelf(), c.timeRow);
    const float line = bottom(v->LabShow1Title->gameObject());
    const float next = c.timeRow ? top(*v->RewardTime1) : top(*v->Reward1Bg);
    if (lineGap < 0) lineGap = line - next;
    EXPECT_NEAR(line - next, lineGap, 2 * unit) << "the first row under the order line";
    if (c.timeRow) {
      EXPECT_GT(bottom(*v->RewardTime1), top(*v->Reward1Bg)) << "the rewards card under the time row";
    }
  }
}

// The pizza shop's offer texts stand inside their cards with a margin: each label keeps clear of the card's
// edges and its text fits the label on one line.
TEST_F(TakeawayViewTest, TheShopsOfferTextsFitTheirCards) {
  Period(ScreenParams(), {});
  TakeawayShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  auto corners = [](engine::GameObject& go) {
    std::array<engine::Vector3, 4> c;
    go.rectTransform()->GetWorldCorners(c.data());
    return c;
  };
  struct Case {
    engine::GameObject* card;
    engine::Text* label;
    bool oneLine;
  } cases[] = {
      {shop->VideoNode.Get(), shop->VideoLabInfo1.Get(), false},
      {shop->BuyNode.Get(), shop->BuyLabInfo1.Get(), true},
      {shop->BuyNode.Get(), shop->BuyLabInfo2.Get(), true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.card && c.label);
    SCOPED_TRACE(c.label->text);
    const auto card = corners(*c.card), label = corners(c.label->gameObject());
    const float unit = (card[2].x - card[0].x) / c.card->rectTransform()->rect().width;
    EXPECT_GE(label[0].x - card[0].x, 20 * unit) << "left margin";
    EXPECT_GE(card[2].x - label[2].x, 20 * unit) << "right margin";
    const float width = c.label->gameObject().rectTransform()->rect().width;
    if (c.oneLine) {
      EXPECT_LE(c.label->GetPreferredSize(0).x, width) << "wider than its label";
    }
  }
}

// The shop's clock reads the double pizzas' time left, and "00:00" (nought seconds in its format) while
// none runs: never granted, or run out.
TEST_F(TakeawayViewTest, TheShopsClockReadsTheDoublePizzasTimeLeftAndNoughtWhenNoneRuns) {
  const struct {
    const char* name;
    int64_t buffEnd;  // 0: never granted
    const char* shown;
  } cases[] = {{"never granted", 0, "00:00"},
               {"run out", kNowSeconds - 5, "00:00"},
               {"two minutes left", kNowSeconds + 125, "02:05"},
               {"over an hour left", kNowSeconds + 3700, "01:01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Period(ScreenParams(), {});
    Model().modelDataVO.buffData.doubleItemBuff = c.buffEnd;
    TakeawayShopViewLogic* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->TopLabTimer.Get(), nullptr);
    EXPECT_EQ(shop->TopLabTimer->text, c.shown);
    shop->CloseView(false);
    Step(1);
  }
}

// The gift row's coin count reads beside its coin, and the panel under the two offers is one plain colour
// (a lighter band over its upper half ended across the cards and ran out past their edges).
TEST_F(TakeawayViewTest, TheShopsGiftCountStandsBesideItsCoinOnAPlainPanel) {
  Period(ScreenParams(), {});
  TakeawayShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->ImgItemIcon.Get() && shop->ImgItemNum.Get());
  engine::Vector3 icon[4], count[4];
  shop->ImgItemIcon->rectTransform()->GetWorldCorners(icon);
  shop->ImgItemNum->gameObject().rectTransform()->GetWorldCorners(count);
  EXPECT_GE(count[0].x, icon[2].x) << "the count's box starts on the coin";

  const auto panel = engine::Texture2D::Load("Atlas/ui_takeaway/ui_takeaway_shop_panel");
  ASSERT_NE(panel, nullptr);
  const engine::Color32 upper = panel->GetPixel32(panel->width / 2, panel->height * 3 / 4);
  const engine::Color32 lower = panel->GetPixel32(panel->width / 2, panel->height / 4);
  EXPECT_TRUE(upper.r == lower.r && upper.g == lower.g && upper.b == lower.b)
      << "upper half " << int(upper.r) << "," << int(upper.g) << "," << int(upper.b) << " against lower half "
      << int(lower.r) << "," << int(lower.g) << "," << int(lower.b);
}

TEST_F(TakeawayViewTest, ADeliverySpendsCountsStartsTheTripAndTellsTheHeadsInOrder) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}});
  Model().AddOwnItemNum(5);
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  bus.clear();
  v->OnClickDelivery();
  Step(8);  // the pizza's flight and the icon's pulse
  EXPECT_EQ(Model().GetOwnItemNum(), 2);
  EXPECT_EQ(Model().GetProgressNum(), 1);
  const TakeawayModelNpcData* o = Model().modelDataVO.npcDataDic.get(4);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->state, 1);
  EXPECT_EQ(o->endTime, kNowSeconds + 60);
  EXPECT_EQ(Cars(*v), 1u);
  ASSERT_GE(bus.size(), 3u);
  // The recorder hears each event after the screen and heads (listeners run newest first), so the lock the
  // details change takes inside 1131 is noted before 1131 itself.
  EXPECT_EQ(std::vector<std::string>(bus.begin(), bus.begin() + 3),
            (std::vector<std::string>{"1130 4 -1 1", "1137 0", "1131 4 1"}));
  EXPECT_NE(std::find(bus.begin(), bus.end(), "1132"), bus.end()) << "the progress is told";
  EXPECT_NE(Find<CommonReceiveRewardsViewLogic>(), nullptr) << "the first box (threshold 1) opens";
  EXPECT_EQ(*Model().GetBoxState().get(1), 1);
}

TEST_F(TakeawayViewTest, AnInstantDeliveryIsSettledByItsHeadWhichReleasesTheInput) {
  Period(ScreenParams(), {{4, 1, 0, 0, 0}});  // row 1: no delivery time, no rewards
  Model().AddOwnItemNum(5);
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  bus.clear();
  v->OnClickDelivery();
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the delivery blocks input";
  Step(8);
  EXPECT_FALSE(Model().modelDataVO.npcDataDic.contains(4)) << "arrived at once: the head settled it";
  EXPECT_EQ(std::find(bus.begin(), bus.end(), "1131 4 1"), bus.end()) << "no details change for it";
  Step(60);  // the details move on to the next customer (none here), then unlock
  EXPECT_EQ(v->mTouchStateCount, 0);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the head's settling released it";
}

TEST_F(TakeawayViewTest, TooFewPizzasOpenTheLackPopUpAndSpendNothing) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}});
  Model().AddOwnItemNum(2);
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  // The top bar's requests: who asks and for how many items, then who withdraws.
  std::vector<std::pair<const engine::GameObject*, int>> top;
  for (auto tag : {UserEventType::TOP_PUSH_SUB_LIST, UserEventType::TOP_POP_SUB_LIST})
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever(
                 [&top, tag](int, const engine::EventData& d) {
                   if (tag == UserEventType::TOP_POP_SUB_LIST)
                     top.emplace_back(d.As<engine::GameObject>(), -1);
                   else {
                     const TopViewSubCell cell = TopViewSubCell::FromEventData(d);
                     top.emplace_back(cell.cKey.Get(), static_cast<int>(cell.uiList.size()));
                   }
                 },
                 "takeaway-view-test.top" + std::to_string(static_cast<int>(tag))));
  v->OnClickDelivery();
  Step(3);
  auto* lack = Find<StarLackAlertViewLogic>();
  ASSERT_NE(lack, nullptr);
  // Opened below the top bar's layer, it asks the bar for nothing, so the counters and the back button do not
  // stand bright over its dim; closing withdraws the request.
  EXPECT_EQ(top, (std::vector<std::pair<const engine::GameObject*, int>>{{&lack->gameObject(), 0}}));
  const engine::GameObject* alert = &lack->gameObject();
  lack->OnClickClose();
  Step(20);
  EXPECT_EQ(Find<StarLackAlertViewLogic>(), nullptr);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[1], (std::pair<const engine::GameObject*, int>{alert, -1}));
  v->OnClickDelivery();
  Step(3);
  lack = Find<StarLackAlertViewLogic>();
  ASSERT_NE(lack, nullptr);
  EXPECT_EQ(lack->GetViewData<StarLackAlertViewData>()->imgNotEnoughIconType, 4);
  EXPECT_EQ(Model().GetOwnItemNum(), 2);
  EXPECT_EQ(Model().GetProgressNum(), 0);
  EXPECT_EQ(Model().modelDataVO.npcDataDic.get(4)->state, 0);
  EXPECT_EQ(Cars(*v), 0u);
}

TEST_F(TakeawayViewTest, AnArrivalPaysBringsANewCustomerAndTheFlightEndsTheOrder) {
  Period(ScreenParams(), {{4, 0, 1, kNowSeconds + 20, 0}});
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  const int coins = Coins();
  Second(20);
  EXPECT_EQ(Model().modelDataVO.npcDataDic.get(4)->state, 1) << "the arrival second still counts down";
  engine::Random::Inject([] { return 0u; });
  Second(21);
  EXPECT_EQ(Coins() - coins, 10);
  EXPECT_TRUE(Model().modelDataVO.npcDataDic.contains(0)) << "a new customer on the first free spot";
  Step(40);  // the reward display and its flights
  EXPECT_FALSE(Model().modelDataVO.npcDataDic.contains(4)) << "removed once the last reward has flown";
  EXPECT_EQ(v->mTouchStateCount, 0);
  EXPECT_EQ(Cars(*v), 0u) << "the car has left";
}

// The selected customer's arrival shows what it paid at full size, as every arrival does: the details
// moving on to the next customer do not shrink the paying head back to an unselected customer's size.
TEST_F(TakeawayViewTest, TheSelectedOrdersArrivalShowsItsRewardsAtFullSize) {
  Period(ScreenParams(), {{4, 0, 1, kNowSeconds + 20, 0}});
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->SelectedSpot(), 4) << "the one order is the selected one";
  engine::Random::Inject([] { return 0u; });
  Second(21);
  Step(2);
  TakeawayHeadUILogic* paying = nullptr;
  for (TakeawayHeadUILogic* h : SpotHeads(*v))
    if (h->mPositionIdx == 4) paying = h;
  ASSERT_NE(paying, nullptr);
  ASSERT_TRUE(paying->RewardNode.Get() && paying->RewardNode->activeInHierarchy()) << "the head shows its rewards";
  EXPECT_FLOAT_EQ(paying->transform().localScale().x, 1.0f) << "at full size";
  EXPECT_FALSE(paying->mIsSelect) << "the selection has moved on";
}

TEST_F(TakeawayViewTest, AVideoFinishesTheSelectedDeliveryAtOnceAndTheDetailsMoveOn) {
  Period(ScreenParams(), {{4, 0, 1, kNowSeconds + 50, 0}});
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->SelectedSpot(), 4);
  EXPECT_TRUE(v->VideoButton->activeSelf()) << "an order on its way offers the video";
  const int coins = Coins();
  engine::Random::Inject([] { return 0u; });
  SDKManager::Instance().rewardVideoReady = true;
  v->OnClickVideo();
  SDKManager::Instance().FinishRewardVideo(true);
  Step(3);
  EXPECT_EQ(Coins() - coins, 10) << "paid at once, long before the arrival";
  EXPECT_TRUE(Model().modelDataVO.npcDataDic.contains(0)) << "the new customer";
  // Until the details move on, they show the delivery as arrived, not the time it had left.
  ASSERT_EQ(v->SelectedSpot(), 4);
  EXPECT_EQ(v->LabTime2Time->text, "00:00");
  EXPECT_FALSE(v->m_SelectHeadLogic->LabTimer->gameObject().activeSelf()) << "the large head still counts down";
  Step(60);
  EXPECT_FALSE(Model().modelDataVO.npcDataDic.contains(4)) << "removed after its reward flight";
  EXPECT_EQ(v->SelectedSpot(), 0) << "the details show the new customer";
  EXPECT_EQ(v->mTouchStateCount, 0);
}

TEST_F(TakeawayViewTest, AnOrderWithoutRewardsStillEndsAndReleasesTheLock) {
  Period(ScreenParams(), {{2, 1, 1, kNowSeconds - 5, 0}});
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  Second(1);
  Step(30);  // the details move on to the new customer
  EXPECT_FALSE(Model().modelDataVO.npcDataDic.contains(2));
  EXPECT_EQ(v->mTouchStateCount, 0);
  EXPECT_TRUE(SpotHeads(*v).size() <= Model().modelDataVO.npcDataDic.size());
}

TEST_F(TakeawayViewTest, NestedLocksReleaseOnceAndNeverCountBelowZero) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}});
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  auto& bus = Orv::EventManager::Instance();
  const struct {
    int value;
    int count;
  } steps[] = {{0, 1}, {0, 2}, {1, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 0}};
  for (const auto& s : steps) {
    bus.DispatchEvent(UserEventType::TAKEAWAY_TOUCH_STATE, s.value);
    EXPECT_EQ(v->mTouchStateCount, s.count);
  }
}

TEST_F(TakeawayViewTest, BoxesReachedTogetherOpenOnceEachAlsoAfterReopening) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}});
  Model().SetProgressNum(2);
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  size_t opened = 0;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (dynamic_cast<CommonReceiveRewardsViewLogic*>(h.Get())) ++opened;
  EXPECT_EQ(opened, 2u) << "thresholds 1 and 2";
  EXPECT_EQ(Model().GetBoxState().Keys(), (std::vector<int32_t>{1, 2}));
  Orv::ViewManager::Instance().CloseAllView();
  Step(3);
  ASSERT_NE(OpenScreen(), nullptr);
  EXPECT_EQ(Find<CommonReceiveRewardsViewLogic>(), nullptr) << "claimed boxes never open again";
}

// A box's rewards reach the reward screen once each: its items as items (a single one may be doubled by a
// video), a skin entry as the slot's skin, never as an item named by the slot's id.
TEST_F(TakeawayViewTest, ABoxHandsEachRewardToTheRewardScreenOnceAndASkinAsTheSlotsSkin) {
  Json params = ScreenParams();
  params["BoxReward"] = "1|1004|5;1|1001|30,2|2002|2;1|1001|100";
  Period(params, {{4, 0, 0, 60, 0}});
  Model().SetProgressNum(2);
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  std::vector<CommonReceiveRewardsViewLogic*> opened;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* r = dynamic_cast<CommonReceiveRewardsViewLogic*>(h.Get())) opened.push_back(r);
  ASSERT_EQ(opened.size(), 2u);
  auto items = [](const CommonReceiveRewardsViewData& d) {
    std::vector<std::pair<int, int>> out;
    for (const ItemVO& i : d.rewardList) out.emplace_back(i.id, i.num);
    return out;
  };
  using Pairs = std::vector<std::pair<int, int>>;
  const CommonReceiveRewardsViewData& gems = *opened[0]->Data;
  EXPECT_EQ(items(gems), (Pairs{{1004, 5}}));
  EXPECT_TRUE(gems.itemRewardList.empty()) << "listed once";
  EXPECT_EQ(gems.rewardList.size() + gems.itemRewardList.size(), 1u) << "one entry: the video doubling may be offered";
  EXPECT_EQ(gems.from, InfoReportSource::Takeaway);
  EXPECT_EQ(gems.videoScene, 26);
  const CommonReceiveRewardsViewData& mixed = *opened[1]->Data;
  EXPECT_EQ(items(mixed), (Pairs{{1001, 30}})) << "no item under the slot's id";
  ASSERT_EQ(mixed.itemRewardList.size(), 1u);
  EXPECT_EQ(mixed.itemRewardList[0].itemType, ItemRewardType::Cosplay);
  EXPECT_EQ(mixed.itemRewardList[0].id, 2002);
  EXPECT_EQ(mixed.itemRewardList[0].itemValue, 2);
  EXPECT_EQ(Models().itemDataModel->GetItemNum(2002), 0);
}

TEST_F(TakeawayViewTest, TheEndPartFillsOnceSettlesTheOrdersAndTheClaimEndsThePeriod) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}, {1, 0, 1, kNowSeconds + 5000, 0}});
  Model().AddOwnItemNum(7);
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  const int coins = Coins();
  bus.clear();
  Second(1500);
  Second(1501);
  EXPECT_TRUE(v->ShowNodeEnd->activeSelf());
  EXPECT_FALSE(v->ShowNodeRun->activeSelf());
  EXPECT_EQ(std::count(bus.begin(), bus.end(), "1135"), 1) << "told once";
  EXPECT_EQ(v->EndAwardLab->text, "3") << "7 pizzas at 3 a coin, rounded up";
  EXPECT_FALSE(Model().modelDataVO.npcDataDic.contains(4)) << "a waiting order goes without reward";
  EXPECT_EQ(Coins() - coins, 10) << "the order on its way is paid";
  Step(40);
  v->_CloseView();  // the back button claims once the event is over
  Step(10);
  EXPECT_EQ(Coins() - coins, 10 + 3);
  EXPECT_FALSE(Model().HoldsPeriod());
  EXPECT_EQ(Find<TakeawayViewLogic>(), nullptr);
}

TEST_F(TakeawayViewTest, APeriodWithoutConversionPaysNothingAtTheClaimAndStillEnds) {
  Json params = ScreenParams();
  params.erase("Conversion");
  Period(params, {});
  Model().AddOwnItemNum(7);
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  Second(1500);
  const int coins = Coins();
  v->OnClickClamReward();
  Step(10);
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(Model().HoldsPeriod());
}

TEST_F(TakeawayViewTest, TheCloseWaysReportHowTheScreenWasLeft) {
  struct Case {
    const char* name;
    bool byEvent;
    const char* way;
  };
  for (const Case& c : {Case{"back button", false, "0"}, Case{"task view event", true, "1"}}) {
    SCOPED_TRACE(c.name);
    Period(ScreenParams(), {{4, 0, 0, 60, 0}});
    TakeawayViewLogic* v = OpenScreen();
    ASSERT_NE(v, nullptr);
    Orv::CallTrace::Clear();
    if (c.byEvent)
      Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView));
    else
      v->_CloseView();
    Step(10);
    EXPECT_EQ(Find<TakeawayViewLogic>(), nullptr);
    const auto dots = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_takeway_close");
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NE(dots[0].find(std::string("\"take_close_way\":") + c.way), std::string::npos) << dots[0];
  }
}

// The back key closes the screen (its layout lets it); it does not fall through to the home screen's
// quit question.
TEST_F(TakeawayViewTest, TheBackKeyClosesTheScreen) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}});
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  Orv::ViewManager::Instance().OnBackPressed();
  Step(10);
  EXPECT_EQ(Find<TakeawayViewLogic>(), nullptr);
}

// The top bar's back button while an arrived order's rewards fly to the counters and count up: the
// tap is the player's, not lost to the screen's lock over the heads and buttons. The screen closes
// at once, the rewards were paid when the order finished, and the finished order goes at the next
// opening; nothing is left locked behind the screen.
TEST_F(TakeawayViewTest, TheBackButtonWhileAnOrdersRewardsFlyClosesTheScreen) {
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  const Arrival arrival = OpenOnAnArrival();
  ASSERT_NE(arrival.view, nullptr);
  TopUIViewLogic* top = arrival.top;
  TakeawayViewLogic* v = arrival.view;
  const int coins = arrival.coins;
  Step(40, 1.0f / 60);  // the cells shown, the flights under way
  ASSERT_GT(v->mTouchStateCount, 0) << "the flight still holds the screen's lock";
  engine::Button* back = top->nodes.BackNode.Get();
  ASSERT_TRUE(back && back->gameObject().activeInHierarchy()) << "the screen shows the top bar's back button";
  if (!canvas->gameObject().GetComponent<engine::GraphicRaycaster>()) canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
  if (!engine::EventSystem::current()) engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  const auto click = [this](const engine::GameObject& target) {
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(canvas->rootCanvas()->worldCamera.Get(),
                                                                               target.transform().position());
    engine::Input::QueueMouseButton(0, true, at);
    Step(1, 0.02f);
    engine::Input::QueueMouseButton(0, false, at);
    Step(1, 0.02f);
  };
  ASSERT_TRUE(top->nodes.GoldNode.Get() && top->nodes.GoldNode->gameObject().activeInHierarchy());
  click(top->nodes.GoldNode->gameObject());
  Step(5, 0.1f);
  EXPECT_EQ(Find<ShopViewLogic>(), nullptr) << "the lock still keeps the other buttons";
  ASSERT_GT(v->mTouchStateCount, 0);
  click(back->gameObject());
  Step(30, 0.1f);
  EXPECT_EQ(Find<TakeawayViewLogic>(), nullptr) << "the back tap closed the screen";
  EXPECT_FALSE(vm.GetTouchMaskVisible()) << "nothing left locked behind the screen";
  EXPECT_EQ(Coins() - coins, 10) << "paid once";
  v = OpenScreen();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(Model().modelDataVO.npcDataDic.contains(4)) << "the finished order is gone at the next opening";
}

// An arrival pays at once and the bar shows the new total; the coins that fly to the bar afterwards do
// not take its counter back to the old total to count it up again.
TEST_F(TakeawayViewTest, TheCoinCounterNeverDropsWhileAnArrivalsCoinsFlyIn) {
  const Arrival arrival = OpenOnAnArrival();
  ASSERT_NE(arrival.view, nullptr);
  TopUIViewLogic* top = arrival.top;
  const int coins = arrival.coins;
  Step(1, 1.0f / 60);
  ASSERT_EQ(top->GoldText->text, std::to_string(coins + 10)) << "the bar shows the payment at once";
  int least = coins + 10;
  for (int f = 0; f < 240; ++f) {
    Step(1, 1.0f / 60);
    least = std::min(least, std::stoi(top->GoldText->text));
  }
  EXPECT_EQ(least, coins + 10) << "the counter went back down while the coins flew";
  EXPECT_EQ(top->GoldText->text, std::to_string(coins + 10));
  EXPECT_FALSE(Model().modelDataVO.npcDataDic.contains(4)) << "the flight ended the order";
}

TEST_F(TakeawayViewTest, DeliveringWithNoOrderSelectedDoesNothing) {
  Period(ScreenParams(), {});
  Model().AddOwnItemNum(5);
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  v->OnClickDelivery();
  Step(5);
  EXPECT_EQ(Model().GetOwnItemNum(), 5);
  EXPECT_EQ(Find<StarLackAlertViewLogic>(), nullptr);
}

TEST_F(TakeawayViewTest, AResumedCarStandsWhereTheElapsedShareOfItsPathLies) {
  Period(ScreenParams(), {});
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  const auto path = TakeawayCarUILogic::_GetPathPositionList(0);
  std::vector<float> along{0};
  for (size_t i = 1; i < path.size(); ++i) along.push_back(along.back() + engine::Vector3::Distance(path[i - 1].pos, path[i].pos));
  // The point at `share` of the path's length.
  auto pointAt = [&](float share) {
    const float d = share * along.back();
    for (size_t i = 1; i < path.size(); ++i)
      if (d <= along[i] && along[i] > along[i - 1])
        return engine::Vector3::Lerp(path[i - 1].pos, path[i].pos, (d - along[i - 1]) / (along[i] - along[i - 1]));
    return path.back().pos;
  };
  for (float driven : {10.0f, 40.0f, 75.0f, 99.0f, 100.0f, 130.0f}) {
    SCOPED_TRACE(driven);
    v->CreateCarData(0, 100, driven);
    TakeawayCarUILogic* car = v->ImgCarNode->GetChild(v->ImgCarNode->childCount() - 1)->gameObject().GetComponent<TakeawayCarUILogic>();
    ASSERT_NE(car, nullptr);
    const engine::Vector3 expected = pointAt(std::min(driven / 100.0f, 1.0f));
    EXPECT_NEAR(car->transform().localPosition().x, expected.x, 1.0f);
    EXPECT_NEAR(car->transform().localPosition().y, expected.y, 1.0f);
    EXPECT_EQ(car->m_status, driven >= 100 ? 2 : 1);
  }
}

TEST_F(TakeawayViewTest, WithTheDeveloperSwitchTheCarFollowsThePointerInsteadOfDriving) {
  Period(ScreenParams(), {});
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  v->CreateCarData(0, 100, 40);
  TakeawayCarUILogic* car = v->ImgCarNode->GetChild(v->ImgCarNode->childCount() - 1)->gameObject().GetComponent<TakeawayCarUILogic>();
  ASSERT_NE(car, nullptr);
  car->m_IsGetPath = true;
  const engine::Vector3 parked = car->transform().localPosition();
  Step(30);
  EXPECT_EQ(car->transform().localPosition(), parked) << "no driving, no pointer: the car stays";
  engine::GameObject* ui = engine::GameObject::FindGlobal("UICamera");
  ASSERT_NE(ui, nullptr);
  auto* camera = ui->GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  const engine::Vector2 at{400, 700};
  engine::Input::QueueMouseButton(0, true, at);
  Step(1);
  engine::Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 0});
  world.z = 0;
  const engine::Vector3 expected = v->ImgCarNode->InverseTransformPoint(world);
  EXPECT_NEAR(car->transform().localPosition().x, expected.x, 0.5f);
  EXPECT_NEAR(car->transform().localPosition().y, expected.y, 0.5f);
  EXPECT_NE(car->transform().localPosition(), parked);
  engine::Input::QueueMouseButton(0, false, at);
  Step(1);
}

TEST_F(TakeawayViewTest, AHeadsClipAndIdleTimersRunOnTheClockServiceAndGoWithTheHead) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}, {2, 0, 0, 60, 0}});
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  TakeawayHeadUILogic* idle = nullptr;
  for (TakeawayHeadUILogic* h : SpotHeads(*v))
    if (!h->mIsSelect) idle = h;
  ASSERT_NE(idle, nullptr);
  const Orv::ScheduleTarget target(idle);
  EXPECT_GE(Orv::TimeManager::Instance().TimerCount(target), 1) << "the begin clip's end is a timer";
  Step(120);
  EXPECT_GE(Orv::TimeManager::Instance().TimerCount(target), 1) << "the idle loop waits on a timer";
  engine::Destroy(&idle->gameObject());
  Step(1);
  EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(target), 0);
}

TEST_F(TakeawayViewTest, AVideoGrantsItsBuffAtOnceAndOnlyThePackSetsTheMark) {
  Period(ScreenParams(), {});
  TakeawayShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->VideoLabTips->text, "2");
  SDKManager::Instance().rewardVideoReady = true;
  shop->OnClickDoubleItem();
  SDKManager::Instance().FinishRewardVideo(true);
  Step(3);  // the success arrives on its short timer; the flight has not ended
  EXPECT_EQ(Model().modelDataVO.buffData.doubleItemBuff, kNowSeconds + 1800) << "granted with the video's success";
  EXPECT_EQ(Model().GetDoubleItemMultiple(), 2);

  auto result = [](int shopId) {
    PayEventData e;
    e.hasShopVO = true;
    e.isSuccess = true;
    e.shopVO.id = ShopDataMode::GetPlatformShopId(shopId);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::OPEN_RECEIVE_REWARD, e.ToJson());
  };
  result(16);
  EXPECT_EQ(Model()._GetDoubleRewardMark(), 0) << "another product bought meanwhile";
  EXPECT_NE(Find<TakeawayShopViewLogic>(), nullptr);
  result(15);
  EXPECT_EQ(Model()._GetDoubleRewardMark(), 2);
}

TEST_F(TakeawayViewTest, ThePacksRewardRowShowsOnlyWhenThePackListsItems) {
  Period(ScreenParams(), {});
  TakeawayShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  struct Case {
    const char* obtain;
    bool row;
    const char* count;
  };
  // The double-reward pack grants only its mark ("null" in the table): no coin without a count.
  for (const Case& c : {Case{"null", false, ""}, Case{"", false, ""}, Case{"1001|300", true, "300"}, Case{"1004|5;1001|50", true, "5"}}) {
    SCOPED_TRACE(c.obtain);
    shop->ImgItemNum->text.clear();
    ShopVO pack;
    pack.id = 87;
    pack.price = "1.99";
    pack.obtain = c.obtain;
    shop->productInfo = pack;
    shop->RefreshPackPart();
    EXPECT_TRUE(shop->BuyNode->activeSelf());
    EXPECT_EQ(shop->BuyRewardShopItemNode->activeSelf(), c.row);
    EXPECT_EQ(shop->ImgItemNum->text, c.count);
  }
}

// Each offer's texts stand beside the offer's picture, in the row's frame, none running into the picture.
TEST_F(TakeawayViewTest, TheShopsOfferTextsStandClearOfTheirPictures) {
  Period(ScreenParams(), {});
  TakeawayShopViewLogic* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  auto box = [](const engine::GameObject& go) {
    engine::Vector3 k[4];
    go.rectTransform()->GetWorldCorners(k);
    return engine::Rect{k[0].x, k[0].y, k[2].x - k[0].x, k[2].y - k[0].y};
  };
  struct Case {
    engine::GameObject* row;
    const char* picture;
    std::vector<engine::Text*> texts;
  } cases[] = {
      {shop->VideoNode.Get(), "VideoIcon", {shop->VideoLabTitle.Get(), shop->VideoLabInfo1.Get()}},
      {shop->BuyNode.Get(), "BuyIcon", {shop->BuyLabTitle.Get(), shop->BuyLabInfo1.Get(), shop->BuyLabInfo2.Get()}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.row, nullptr);
    SCOPED_TRACE(c.row->name());
    engine::Transform* pic = c.row->transform().Find(c.picture);
    ASSERT_NE(pic, nullptr);
    const engine::Rect frame = box(*c.row), p = box(pic->gameObject());
    for (engine::Text* t : c.texts) {
      ASSERT_NE(t, nullptr);
      SCOPED_TRACE(t->gameObject().name());
      const engine::Rect b = box(t->gameObject());
      EXPECT_GE(b.xMin(), p.xMax()) << "the text's box runs into the picture: picture to " << p.xMax() << ", text from " << b.xMin();
      EXPECT_LE(b.xMax(), frame.xMax()) << "the text's box runs out of its row";
    }
  }
}

TEST_F(TakeawayViewTest, TheIconShowsTheCountDownAndRedPointAndClearsTheCollectedCount) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}});
  Model().m_LevelCollectNum = 3;
  Model().AddOwnItemNum(3);
  engine::GameObject* icon =
      engine::Layout::Instantiate("Prefab/Home/Icons/TakeawayIconUIView", &Orv::ViewManager::Instance().normal->transform());
  ASSERT_NE(icon, nullptr);
  auto* logic = icon->GetComponent<TakeawayIconUIViewLogic>();
  ASSERT_NE(logic, nullptr);
  logic->init();
  Second(0);
  EXPECT_EQ(Model().m_LevelCollectNum, 0);
  EXPECT_EQ(logic->TimeLab->text, "00:16:40");
  EXPECT_TRUE(logic->RedImg->activeSelf()) << "enough pizzas for the waiting order";
  logic->OnClickUI();
  Step(3);
  TakeawayViewLogic* v = Find<TakeawayViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Data->state, 2);
}

// A delivery pays where the player sees it: not while the screen is closed, but on the screen's next opening,
// where its customer shows the paid rewards and flies them.
TEST_F(TakeawayViewTest, ADeliveryThatArrivesWhileTheScreenIsClosedPaysOnTheScreenWithItsRewardsShown) {
  Period(ScreenParams(), {{4, 0, 1, kNowSeconds + 20, 0}});
  ASSERT_NE(OpenScreen(), nullptr);
  const int coins = Coins();
  Orv::ViewManager::Instance().OnBackPressed();
  Step(10);
  ASSERT_EQ(Find<TakeawayViewLogic>(), nullptr);
  Second(21);
  Step(40);
  EXPECT_EQ(Coins(), coins) << "nothing is paid unseen";
  EXPECT_EQ(Model().modelDataVO.npcDataDic.get(4)->state, 1);
  engine::Random::Inject([] { return 0u; });
  TakeawayViewLogic* again = OpenScreen();
  ASSERT_NE(again, nullptr);
  Second(22);
  EXPECT_EQ(Coins() - coins, 10);
  bool shown = false;
  for (TakeawayHeadUILogic* h : SpotHeads(*again))
    if (h->mPositionIdx == 4) shown = h->RewardNode.Get() && h->RewardNode->activeInHierarchy();
  EXPECT_TRUE(shown) << "the customer shows what the delivery paid";
}

// Each reward count stands beside or under its icon, never over it.
TEST_F(TakeawayViewTest, NoRewardCountLiesOverItsIcon) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}, {1, 2, 1, kNowSeconds + 30, 0}});
  TakeawayViewLogic* v = OpenScreen(2);
  ASSERT_NE(v, nullptr);
  std::vector<std::pair<engine::Image*, engine::Text*>> cells;
  for (auto* c : v->gameObject().GetComponentsInChildren<TakeawayAwardItemLogic>(true))
    if (c->gameObject().activeInHierarchy()) cells.emplace_back(c->ImgIcon.Get(), c->LabNum.Get());
  engine::GameObject* finish = engine::Layout::Instantiate("Prefab/Takeaway/TakeawayOrderFinishItem", &v->transform());
  ASSERT_NE(finish, nullptr);
  auto* f = finish->GetComponent<TakeawayOrderFinishItemLogic>();
  f->InitItemData(ItemVO{1001, 30}, false);
  cells.emplace_back(f->ImgIcon.Get(), f->LabNum.Get());
  ASSERT_GE(cells.size(), 2u) << "the selected order's reward and a finished order's";
  auto box = [](const engine::Component& c) {
    engine::Vector3 k[4];
    c.gameObject().rectTransform()->GetWorldCorners(k);
    return engine::Rect{k[0].x, k[0].y, k[2].x - k[0].x, k[2].y - k[0].y};
  };
  for (const auto& [icon, count] : cells) {
    ASSERT_TRUE(icon && count);
    SCOPED_TRACE(count->transform().parent()->gameObject().name());
    EXPECT_EQ(count->text.rfind("x", 0), 0u) << count->text;
    const engine::Rect a = box(*icon), b = box(*count);
    const bool apart = a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
    EXPECT_TRUE(apart) << "the count over its icon: icon (" << a.x << ", " << a.y << ", " << a.width << " x " << a.height
                       << "), count (" << b.x << ", " << b.y << ", " << b.width << " x " << b.height << ")";
  }
}

// The advert button's two lines read on the face of the button where they stand: its small "Watch" lay on
// the pill's light top band in white and all but vanished there.
TEST_F(TakeawayViewTest, TheAdvertButtonsWordsReadOnTheFaceUnderThem) {
  Period(ScreenParams(), {{4, 0, 1, kNowSeconds + 60, 0}});
  TakeawayViewLogic* v = OpenScreen(2);
  ASSERT_NE(v, nullptr);
  const engine::Image* face = v->VideoButton.Get() ? v->VideoButton->GetComponent<engine::Image>() : nullptr;
  ASSERT_TRUE(face && face->sprite.IsKnown());
  const engine::SpriteInfo* info = face->sprite.info();
  const auto picture = engine::Texture2D::FromFile(info->texture);
  ASSERT_NE(picture, nullptr) << info->texture;
  const engine::Rect button = face->rectTransform()->rect();
  for (const engine::Text* words : {v->AdLab.Get(), v->VideoLab.Get()}) {
    ASSERT_NE(words, nullptr);
    SCOPED_TRACE(words->gameObject().name());
    // The face's colour at the middle of the words' line, in the button's picture.
    const engine::Vector3 at = face->transform().InverseTransformPoint(words->transform().position());
    const float u = (at.x - button.xMin()) / button.width, w = (at.y - button.yMin()) / button.height;
    ASSERT_TRUE(u > 0 && u < 1 && w > 0 && w < 1) << "the words stand on the button";
    const engine::Color32 p = picture->GetPixel32(static_cast<int>(info->textureRect.x + u * info->textureRect.width),
                                                  static_cast<int>(info->textureRect.y + w * info->textureRect.height));
    const engine::Color ground{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
    EXPECT_GE(ContrastRatio(words->color, ground), 3.0f);
  }
}

// The two buttons' words stand inside their faces with room to spare at both ends: "Arrive now" ran up to
// the advert button's right edge. On the advert button the words also keep clear of its film mark.
TEST_F(TakeawayViewTest, TheButtonsWordsKeepClearOfTheirEdgesAndTheFilmMark) {
  Period(ScreenParams(), {{4, 0, 1, kNowSeconds + 60, 0}});
  TakeawayViewLogic* v = OpenScreen(2);
  ASSERT_NE(v, nullptr);
  engine::GameObject* filmMark = v->VideoButton.Get() ? v->VideoButton->Find("Video") : nullptr;
  ASSERT_NE(filmMark, nullptr);
  struct Case {
    engine::GameObject* button;
    engine::Text* words;
    engine::GameObject* leftMark;  // what the words start right of, else the button's left edge
  } cases[] = {
      {v->VideoButton.Get(), v->VideoLab.Get(), filmMark},
      {v->VideoButton.Get(), v->AdLab.Get(), filmMark},
      {v->BtnDeliver.Get(), v->BtnDeliverLab.Get(), nullptr},
  };
  constexpr float kRoom = 10;  // layout units at each end
  for (const Case& c : cases) {
    ASSERT_TRUE(c.button && c.words);
    SCOPED_TRACE(c.words->text);
    // The button's frame: its rectangle and, in it, the words' drawn width about their label's centre.
    const engine::Rect face = c.button->rectTransform()->rect();
    const engine::Vector3 at = c.button->transform().InverseTransformPoint(c.words->transform().position());
    const float half = c.words->GetPreferredSize(0).x / 2;
    float left = face.xMin();
    if (c.leftMark) {
      engine::Vector3 corners[4];
      c.leftMark->rectTransform()->GetWorldCorners(corners);
      left = c.button->transform().InverseTransformPoint(corners[2]).x;
    }
    EXPECT_GE(at.x - half - left, kRoom) << "the words' start";
    EXPECT_GE(face.xMax() - (at.x + half), kRoom) << "the words' end";
  }
}

// The selected order's rewards of every kind stand side by side on their card: an item's picture (the
// booster's, far larger than the small coin's) is fitted to its cell's box, never drawn over the next
// reward's count or the card's title.
// Each reward is its icon, its count and the count's plate; a reward's parts stand apart from the title and,
// by a gap, from the other reward's (a count's plate may meet its own icon, never the next one).
TEST_F(TakeawayViewTest, AnOrdersRewardsOfAnyKindStandApartOnTheirCard) {
  struct Case {
    const char* name;
    const char* reward;
  } cases[] = {{"coins and gems", "1|1001|80,1|1004|2"}, {"coins and a booster", "1|1001|80,1|2001|1"},
               {"a booster and coins", "1|2002|1,1|1001|80"}};
  auto box = [](const engine::GameObject& go) {
    engine::Vector3 k[4];
    go.rectTransform()->GetWorldCorners(k);
    return engine::Rect{k[0].x, k[0].y, k[2].x - k[0].x, k[2].y - k[0].y};
  };
  struct Part {
    std::string name;
    int cell;  // -1 for the title
    engine::Rect rect;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json params = ScreenParams();
    params["Reward"] = std::string(c.reward) + ";;1|1001|50";
    Period(params, {{4, 0, 0, 60, 0}});
    TakeawayViewLogic* v = OpenScreen(2);
    ASSERT_NE(v, nullptr);
    std::vector<Part> parts = {{"the title", -1, box(v->LabReward1Title->gameObject())}};
    const auto cells = v->Reward1Bg->transform().parent()->gameObject().GetComponentsInChildren<TakeawayAwardItemLogic>(false);
    for (size_t i = 0; i < cells.size(); ++i) {
      TakeawayAwardItemLogic* cell = cells[i];
      const std::string at = cell->transform().parent()->gameObject().name();
      const engine::Transform* plate = cell->ItemNode->transform().Find("NumBg");
      ASSERT_NE(plate, nullptr) << at;
      parts.push_back({at + " icon", static_cast<int>(i), box(cell->ImgIcon->gameObject())});
      parts.push_back({at + " count", static_cast<int>(i), box(cell->LabNum->gameObject())});
      parts.push_back({at + " count plate", static_cast<int>(i), box(plate->gameObject())});
    }
    ASSERT_EQ(parts.size(), 7u) << "the title and two rewards";
    const engine::Rect card = box(*v->Reward1Bg);
    const float unit = card.width / v->Reward1Bg->rectTransform()->sizeDelta().x;  // one layout unit, in world
    const float between = 4 * unit;  // the gap between two rewards
    for (size_t i = 0; i < parts.size(); ++i) {
      const engine::Rect& a = parts[i].rect;
      EXPECT_TRUE(a.xMin() >= card.xMin() && a.xMax() <= card.xMax() && a.yMin() >= card.yMin() && a.yMax() <= card.yMax())
          << parts[i].name << " off its card";
      for (size_t j = i + 1; j < parts.size(); ++j) {
        const engine::Rect& b = parts[j].rect;
        const bool sameCell = parts[i].cell == parts[j].cell;
        if (sameCell && parts[i].name.ends_with("count") && parts[j].name.ends_with("count plate")) continue;
        const float gap = parts[i].cell >= 0 && parts[j].cell >= 0 && !sameCell ? between : -0.01f * unit;  // a cell's parts may meet
        const bool apart = a.xMax() + gap <= b.xMin() || b.xMax() + gap <= a.xMin() || a.yMax() + gap <= b.yMin() ||
                           b.yMax() + gap <= a.yMin();
        EXPECT_TRUE(apart) << parts[i].name << " too near " << parts[j].name;
      }
    }
    v->CloseView();
    Step(3);
  }
}

// A tap on a box still to be reached shows what the box holds: the preview bubble over the screen, with the
// box's rewards, until the next click (the click that opened it, pressed and released in one frame, does
// not close it at once); a reached box takes no tap.
TEST_F(TakeawayViewTest, ATapOnABoxStillToComePreviewsItsRewards) {
  Period(ScreenParams(), {{4, 0, 0, 60, 0}});
  Model().SetProgressNum(1);
  Models().takeawayModel->SetBoxState(1, 1);
  TakeawayViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  engine::GameObject& root = canvas->rootCanvas()->gameObject();
  if (!root.GetComponent<engine::GraphicRaycaster>()) root.AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  Step(2);
  std::vector<TakeawayBoxUILogic*> boxes;
  for (auto* b : v->ProgressNode->gameObject().GetComponentsInChildren<TakeawayBoxUILogic>()) boxes.push_back(b);
  ASSERT_EQ(boxes.size(), 3u);
  // A click as the desktop window reports it (the left button and touch 0), pressed and released within
  // one frame.
  auto tapOn = [this](const engine::Transform& t) {
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(canvas->worldCamera.Get(), t.position());
    engine::Input::QueueMouseButton(0, true, p);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    engine::Input::QueueMouseButton(0, false, p);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Step(25, 0.02f);  // half a second
  };
  // The bubble is a part of the screen, not a view of its own.
  auto bubble = [v]() -> CosplayRewardViewLogic* {
    for (auto* b : v->gameObject().GetComponentsInChildren<CosplayRewardViewLogic>())
      if (!b->gameObject().IsBeingDestroyed()) return b;
    return nullptr;
  };
  struct Case {
    size_t box;
    std::vector<std::pair<int, int>> shown;  // item, count; empty: no bubble
  };
  for (const Case& c : {Case{0, {}}, Case{1, {{1004, 5}}}, Case{2, {{1001, 100}}}}) {
    SCOPED_TRACE(c.box);
    tapOn(boxes[c.box]->BoxBtn->transform());
    CosplayRewardViewLogic* b = bubble();
    if (c.shown.empty()) {
      EXPECT_EQ(b, nullptr) << "a reached box previews nothing";
      continue;
    }
    ASSERT_NE(b, nullptr) << "the box's preview";
    std::vector<std::pair<int, int>> shown;
    for (const auto& r : b->Data->rewardList) shown.emplace_back(r->id, r->num);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(b->gameObject().activeInHierarchy());
    const auto* group = b->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(!group || group->alpha > 0.99f) << "shown whole: " << (group ? group->alpha : -1);
    tapOn(v->CountDownTimeText->transform());  // the next click anywhere closes it
    EXPECT_EQ(bubble(), nullptr) << "closed by the next click";
  }
}

}  // namespace
}  // namespace yelvo::test
