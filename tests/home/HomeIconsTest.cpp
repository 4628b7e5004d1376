// The home screen's event icons: the refresh walks them in a fixed order, an icon is made only while
// the buttons show, and hidden icons leave their column.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activities/CommonGiftIconUIViewLogic.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/GiftViewSupport.h"
#include "activities/IceGiftIconUIViewLogic.h"
#include "activities/MailModel.h"
#include "activities/IceBreakerGiftModel.h"
#include "challenge/ChallengeLevelIconViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeTest.h"
#include "home/MainUIViewLogic.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "home/TopUIViewLogic.h"
#include "minigames/diceboard/RichmanIconUIViewLogic.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/slotmachine/SlotMachineIconLogic.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "restaurantevents/diningcar/DiningCarIconViewLogic.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/DiningCarTestSupport.h"
#include "restaurantevents/pizza/TakeawayIconUIViewLogic.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "seasonevents/ExchangeDoubleIconViewLogic.h"
#include "seasonevents/ExchangeFixture.h"
#include "seasonevents/ExchangeIconViewLogic.h"
#include "seasonevents/PuzzlePassIconLogic.h"
#include "seasonevents/PuzzlePassModel.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "sceneevents/SceneEventModel.h"
#include "shop/NoAdsLimitedGiftIconLogic.h"
#include "shop/PiggyBankModel.h"
#include "shop/PiggyBankIconUIViewLogic.h"
#include "shop/PiggyBankShowViewData.h"
#include "shop/PiggyBankShowViewLogic.h"
#include "core/TimeUtils.h"
#include "story/VxStoryManager.h"
#include "support/IceGiftSetup.h"
#include "support/NoAdsGiftSetup.h"
#include "support/SpritePixels.h"

namespace yelvo::test {
namespace {

using B = MainUIButtonType;

class HomeIconsTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    Orv::ViewManager& vm = Orv::ViewManager::Instance();
    vm.ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
    home = vm.ShowView<MainUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false)->GetComponent<MainUIViewLogic>();
    Models().userDataModel->userDataVo.isFirstEnterMain = true;  // no pop-up queue at the first arrival
  }
  static void EnterTown() { Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN); }
  // The icon types in the order the last refreshes reported them to the town map.
  static std::vector<int> Reported() {
    std::vector<int> out;
    const std::string prefix = "TownMapCtrl.AddOpenActivity(";
    for (const auto& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(std::stoi(c.substr(prefix.size())));
    return out;
  }
  std::vector<std::string> RightColumn() const {
    std::vector<std::string> names;
    const engine::Transform& col = home->RightLayouParent->transform();
    for (size_t i = 0; i < col.childCount(); ++i)
      if (col.GetChild(i)->gameObject().activeSelf()) names.push_back(col.GetChild(i)->gameObject().name());
    return names;
  }
  static void OpenRightIcons(bool piggy, bool ice, bool mail) {
    SetPiggyBank(piggy);
    ShopVO offer;
    offer.id = 9903;
    offer.type = 1;
    offer.timer = 3600;
    if (ice) testsupport::SetIceGift(true, offer, Orv::TimeManager::GetTimeStamp(true));
    else testsupport::SetIceGift(false);
    auto& served = Models().mailModel->gmMailVOList;
    served.clear();
    if (mail) {
      // A server mail every player sees (task and stage 0 are always met by the stage rule's type 1).
      IMailVO visible;
      visible.MailID = 7;
      visible.TriggerType = 1;
      visible.isServer = true;
      served.push_back(visible);
    }
  }
  MainUIViewLogic* home = nullptr;
};

TEST_F(HomeIconsTest, TheRefreshWalksTheIconsInItsOrderAndTheActivityUpdateSkipsThePiggyBank) {
  // The fixed places last, the scene event icon (104) after the others.
  const std::vector<int> local = {11, 12, 13, 15, 110, 111, 112, 1, 2, 3, 4, 5, 6, 7, 9, 113, 10,
                                  100, 101, 102, 103, 108, 109, 8, 105, 106, 107, 104};
  home->CheckRightTopPopShow(true);
  EXPECT_EQ(Reported(), local);
  Orv::CallTrace::Clear();
  home->CheckRightTopPopShow(false);
  EXPECT_EQ(Reported(), std::vector<int>(local.begin() + 1, local.end()));
}

TEST_F(HomeIconsTest, AnIconOpenedWhileTheButtonsAreHiddenIsMadeOnTheNextRefreshAfterTheyShow) {
  OpenRightIcons(false, false, true);
  home->CheckRightTopPopShow(true);  // hidden while loading: nothing is made
  EXPECT_TRUE(home->systemButtonMap.empty());
  EnterTown();
  Step(1);  // the front ALL request applies and refreshes
  ASSERT_EQ(home->systemButtonMap.count(B::MailBtn_position_Right), 1u);
  EXPECT_EQ(RightColumn(), (std::vector<std::string>{"MailBtn_position"}));
}

TEST_F(HomeIconsTest, IconsTakeThePlaceOfTheirValueAndHiddenOnesLeaveTheColumn) {
  struct Case {
    const char* name;
    bool piggy, ice, mail;
    std::vector<std::string> column;
  } cases[] = {
      {"all three", true, true, true, {"PiggyBankIconUIView", "IceGiftIconUIView", "MailBtn_position"}},
      {"the middle one closes", true, false, true, {"PiggyBankIconUIView", "MailBtn_position"}},
      {"only the last", false, false, true, {"MailBtn_position"}},
      {"it comes back in its place", false, true, true, {"IceGiftIconUIView", "MailBtn_position"}},
  };
  EnterTown();
  Step(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenRightIcons(c.piggy, c.ice, c.mail);
    home->CheckRightTopPopShow(true);
    EXPECT_EQ(RightColumn(), c.column);
  }
  EXPECT_EQ(home->systemButtonMap.size(), 3u);  // made once, kept
}

TEST_F(HomeIconsTest, TheRightColumnStaysClearOfTheSceneEventIcon) {
  // Three right icons, a fourth icon-sized object in the column, and a running scene event: the column
  // wraps instead of running down into the event icon's fixed place.
  OpenRightIcons(true, true, true);
  auto& event = Models().sceneEventModel->userSceneEventVO;
  event.CurSceneEventRestID = 1;
  event.EventTime_Start = Orv::TimeManager::GetTimeStamp(true);
  event.EventTime_Duration = 3600;
  EnterTown();
  Step(1);
  engine::GameObject& fourth = engine::GameObject::Create("FourthIcon", &home->RightLayouParent->transform(), true);
  fourth.rectTransform()->set_sizeDelta({96, 96});
  Step(1);
  ASSERT_EQ(RightColumn().size(), 4u);
  ASSERT_EQ(home->systemButtonMap.count(B::BigEventIconUIView_Fixed), 1u);
  struct Box {
    std::string name;
    float x0, y0, x1, y1;
  };
  auto box = [](engine::GameObject& go) {
    engine::Vector3 c[4];
    go.rectTransform()->GetWorldCorners(c);
    return Box{go.name(), c[0].x, c[0].y, c[2].x, c[2].y};
  };
  // The event icon's drawn parts: its ring and its time pill.
  engine::GameObject& event_icon = *home->systemButtonMap.at(B::BigEventIconUIView_Fixed);
  std::vector<Box> boxes;
  for (const char* part : {"EventBtnPosition/EventBtn", "EventBtnPosition/TimeBg"}) {
    engine::GameObject* drawn = event_icon.Find(part);
    ASSERT_NE(drawn, nullptr) << part;
    boxes.push_back(box(*drawn));
  }
  const size_t event_parts = boxes.size();
  const engine::Transform& col = home->RightLayouParent->transform();
  for (size_t i = 0; i < col.childCount(); ++i)
    if (col.GetChild(i)->gameObject().activeSelf()) boxes.push_back(box(col.GetChild(i)->gameObject()));
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = std::max(i + 1, event_parts); j < boxes.size(); ++j) {
      const Box &a = boxes[i], &b = boxes[j];
      const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
      EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
}

// Every set of icons the home shows a player through the first areas, at the desktop window's size and
// at the phone's: no drawn part of one icon lies on another icon, and every drawn part is inside the
// window. The icons are placed by the same path the refresh takes, in the refresh's order.
TEST_F(HomeIconsTest, NoSetOfIconsOverlapsOrStandsPastTheWindow) {
  const std::vector<B> firstHome = {B::SlotMachineIcon_Left, B::WeekendGoLevelIcon_Left, B::TakeawayIconUIView_Left,
                                    B::RichmanIconUIView_Left};
  auto with = [](std::vector<B> set, std::initializer_list<B> more) {
    set.insert(set.end(), more);
    return set;
  };
  const std::vector<B> wheel = with(firstHome, {B::WheelPosition_Left});
  const std::vector<B> town = with(wheel, {B::DiningCarIconView_Left, B::PiggyBankIconUIView_Right,
                                           B::MailBtn_position_Right, B::UIMainMapBtn_Fixed});
  const std::vector<B> shop = with(town, {B::MoneyForSkinIconUIView_Left});
  const std::vector<B> events = with(shop, {B::PuzzlePassIcon_Left, B::BigEventIconUIView_Fixed,
                                            B::IceGiftIconUIView_Right, B::NoAdsLimitedGiftIcon_Right});
  const std::vector<B> packs = with(events, {B::CommonGiftIconUIView_Right, B::CommonStrategyGiftIconGoldUIView_Right});
  struct Set {
    const char* name;
    std::vector<B> icons;
  } sets[] = {{"the first home", firstHome}, {"with the wheel", wheel},      {"the second town opens", town},
              {"the decoration shop", shop}, {"events and offers", events}, {"gift packs", packs}};
  struct Box {
    std::string name;
    float x0, y0, x1, y1;
  };
  EnterTown();
  Step(1);
  const std::vector<int> order = {11, 12, 13, 15, 110, 111, 112, 1, 2, 3, 4, 5, 6, 7, 9, 113, 10,
                                  100, 101, 102, 103, 108, 109, 8, 105, 106, 107, 104};
  for (const auto& size : {engine::Vector2{507, 900}, engine::Vector2{640, 1136}}) {
    engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    for (const auto& set : sets) {
      SCOPED_TRACE(std::string(set.name) + " at " + std::to_string(static_cast<int>(size.x)));
      for (const int value : order) {
        const B type = static_cast<B>(value);
        home->ShowMainUIButton(type, std::find(set.icons.begin(), set.icons.end(), type) != set.icons.end());
      }
      Step(1);
      engine::Vector3 c[4];
      canvas->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
      const Box window{"window", c[0].x, c[0].y, c[2].x, c[2].y};
      std::vector<std::vector<Box>> icons;  // each icon's drawn parts
      for (const B type : set.icons) {
        ASSERT_EQ(home->systemButtonMap.count(type), 1u) << MainUIButtonAssetName(type);
        engine::GameObject& icon = *home->systemButtonMap.at(type);
        ASSERT_TRUE(icon.activeInHierarchy()) << icon.name();
        std::vector<Box> parts;
        for (engine::Graphic* g : icon.GetComponentsInChildren<engine::Graphic>()) {
          if (!g->enabled() || g->color.a <= 0) continue;
          g->gameObject().rectTransform()->GetWorldCorners(c);
          parts.push_back({icon.name() + "/" + g->gameObject().name(), c[0].x, c[0].y, c[2].x, c[2].y});
        }
        ASSERT_FALSE(parts.empty()) << icon.name();
        icons.push_back(parts);
      }
      constexpr float kSlack = 0.01f;
      for (size_t i = 0; i < icons.size(); ++i)
        for (const Box& a : icons[i]) {
          EXPECT_TRUE(a.x0 >= window.x0 - kSlack && a.x1 <= window.x1 + kSlack && a.y0 >= window.y0 - kSlack &&
                      a.y1 <= window.y1 + kSlack)
              << a.name << " stands past the window";
          for (size_t j = i + 1; j < icons.size(); ++j)
            for (const Box& b : icons[j]) {
              const bool apart = a.x1 <= b.x0 + kSlack || b.x1 <= a.x0 + kSlack || a.y1 <= b.y0 + kSlack ||
                                 b.y1 <= a.y0 + kSlack;
              EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
            }
        }
    }
  }
}

TEST_F(HomeIconsTest, AStoryClosesEveryIconOnTheNextRefresh) {
  OpenRightIcons(true, true, true);
  EnterTown();
  Step(1);
  ASSERT_EQ(RightColumn().size(), 3u);
  VxStoryManager::Instance().isStorying = true;
  home->CheckRightTopPopShow(true);
  EXPECT_TRUE(RightColumn().empty());
  VxStoryManager::Instance().isStorying = false;
}

// A three-day bank reads "3 days" only in the second it opens (three whole days left, rounded down). The
// home puts its icons away while a window covers it (the icon follows no clock then); the bank's window
// counts on. Whenever the icon comes back it reads what the window reads from its first frame, not the
// time it was put away with until the next tick.
TEST_F(HomeIconsTest, ThePiggyBanksIconReadsWhatItsWindowReadsFromTheFrameItComesBack) {
  OpenRightIcons(true, false, false);
  Models().piggyBankModel->RemainTime = 3 * 86400;
  EnterTown();
  Step(1);
  ASSERT_EQ(home->systemButtonMap.count(B::PiggyBankIconUIView_Right), 1u);
  engine::GameObject& shown = *home->systemButtonMap.at(B::PiggyBankIconUIView_Right);
  auto* icon = shown.GetComponentInChildren<PiggyBankIconUIViewLogic>(true);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->CountTimeText->text, TimeUtils::GetTimeFormat(3 * 86400)) << "three whole days left";
  auto data = std::make_shared<PiggyBankShowViewData>();
  data->state = 2;
  auto* window = Orv::ViewManager::Instance()
                     .ShowView<PiggyBankShowViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false)
                     ->GetComponent<PiggyBankShowViewLogic>();
  ASSERT_NE(window, nullptr);
  for (const int64_t later : {1, 2, 86400, 86401, 172800, 172801}) {
    SCOPED_TRACE(later);
    icon->gameObject().SetActive(false);  // put away under the window
    engine::Clock::SetNowMillis((kNowSeconds + later) * 1000, false);
    Step(11);  // the window's own second has passed
    EXPECT_EQ(window->CountTimeText->text, TimeUtils::GetTimeFormat(3 * 86400 - later));
    icon->gameObject().SetActive(true);
    EXPECT_EQ(icon->CountTimeText->text, window->CountTimeText->text) << "back: the time left now";
    Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
    EXPECT_EQ(icon->CountTimeText->text, window->CountTimeText->text);
  }
}

// A seven-day event reads "7 days" only in the second it starts; its window counts whole days left,
// rounded down, so a second later it reads "6 days". The home puts its icons away under a level or a
// window; whenever an event's icon comes back it reads what the event's window reads from its first
// frame, not the count it was put away with until the next tick.
TEST_F(HomeIconsTest, EveryEventIconReadsWhatItsWindowReadsFromTheFrameItComesBack) {
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
  }
  ASSERT_TRUE(StaticDataManager::GetInstance().IsLoadFinish(true));
  GameDataModel& game = *Models().gameDataModel;
  if (!game.gameDataVO) game.gameDataVO = std::make_shared<Orv::GameDataVO>();
  game.gameDataVO->stage = 20;  // past every event's opening level
  SetDiningCarCondition(true);
  const int64_t week = 7 * 86400;
  // Each event's period from `begin` to `end`, as the event's model holds it.
  auto period = [](ActivityBaseDataModel* model) {
    return [model](int64_t begin, int64_t end) {
      model->SetOpenLocalMark(1);  // a period already held, not made from the table on the first look
      ActivityDataVO& p = model->activityDataVo;
      p.countdown = 1;
      p.beginTime = begin;
      p.endTime = end;
      p.showTime = end + 86400;
    };
  };
  struct Case {
    B type;
    std::function<void(int64_t, int64_t)> start;
    std::function<engine::Text*(engine::GameObject&)> label;
  } cases[] = {
      {B::SlotMachineIcon_Left, period(Models().slotMachineModel.get()),
       [](engine::GameObject& g) { return g.GetComponentInChildren<SlotMachineIconLogic>(true)->text.Get(); }},
      {B::DiningCarIconView_Left, period(Models().diningCarModel.get()),
       [](engine::GameObject& g) { return g.GetComponentInChildren<DiningCarIconViewLogic>(true)->TimeLab.Get(); }},
      {B::TakeawayIconUIView_Left, period(Models().takeawayModel.get()),
       [](engine::GameObject& g) { return g.GetComponentInChildren<TakeawayIconUIViewLogic>(true)->TimeLab.Get(); }},
      {B::RichmanIconUIView_Left, period(Models().richmanModel.get()),
       [](engine::GameObject& g) { return g.GetComponentInChildren<RichmanIconUIViewLogic>(true)->TimeLab.Get(); }},
      {B::PuzzlePassIcon_Left,
       [](int64_t begin, int64_t end) {
         Models().puzzlePassModel->userPuzzlePassDataVO.startTime = begin;
         Models().puzzlePassModel->userPuzzlePassDataVO.endTime = end;
       },
       [](engine::GameObject& g) {
         return g.GetComponentInChildren<PuzzlePassIconLogic>(true)->countDownTimeText.Get();
       }},
      {B::IceGiftIconUIView_Right,
       [](int64_t begin, int64_t end) {
         ShopVO offer;
         offer.id = 9903;
         offer.type = 1;
         offer.timer = static_cast<int>(end - begin);
         testsupport::SetIceGift(true, offer, begin);
       },
       [](engine::GameObject& g) { return g.GetComponentInChildren<IceGiftIconUIViewLogic>(true)->TextTime.Get(); }},
      {B::CommonGiftIconUIView_Right,
       [period](int64_t begin, int64_t end) {
         CommonGoldGiftModel& pack = *Models().commonGoldGiftModel;
         period(&pack)(begin, end);
         pack.activityDataVo.activitySoleId = "9910";
         ShopVO offer;
         offer.id = 9910;
         pack.curComGiftProduct = offer;
       },
       [](engine::GameObject& g) { return g.GetComponentInChildren<CommonGiftIconUIViewLogic>(true)->TextTime.Get(); }},
      {B::ExchangeIconView_Left,
       [](int64_t begin, int64_t end) {
         ExchangeModel& exchange = RunPackExchange(begin);
         if (const INoviceExchangeVO* row = exchange.GetExchangeConfig())
           exchange.GetExchangeVo().openTime = end - row->continuousTime();
       },
       [](engine::GameObject& g) { return g.GetComponentInChildren<ExchangeIconViewLogic>(true)->CountTimeText.Get(); }},
      {B::ExchangeDoubleIconView_Right,
       [](int64_t begin, int64_t end) {
         ExchangeModel& exchange = RunPackExchange(begin);
         if (const INoviceExchangeVO* row = exchange.GetExchangeConfig())
           exchange.GetExchangeShopVo().exchangeDoubleStarTime = end - row->DoubleLeafDuration();
       },
       [](engine::GameObject& g) { return g.GetComponentInChildren<ExchangeDoubleIconViewLogic>(true)->TextTime.Get(); }},
      {B::ChallengeLevelIconView_Left,
       [](int64_t, int64_t end) {
         ChallengeLevelModel& challenge = *Models().challengeLevelModel;
         challenge.challengeLevelVo.isOpen = true;
         challenge.challengeLevelVo.lastResetTime = 0;
         challenge.challengeLevelVo.openTime = end - challenge.ChallengeDurationTime();
       },
       [](engine::GameObject& g) { return g.GetComponentInChildren<ChallengeLevelIconViewLogic>(true)->TextTime.Get(); }},
      {B::NoAdsLimitedGiftIcon_Right,
       [](int64_t, int64_t end) { testsupport::RunLimitedNoAdsGift(end); },
       [](engine::GameObject& g) { return g.GetComponentInChildren<NoAdsLimitedGiftIconLogic>(true)->lbTime.Get(); }},
  };
  EnterTown();
  Step(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(MainUIButtonAssetName(c.type));
    engine::Clock::SetNowMillis(kNowSeconds * 1000, false);
    c.start(kNowSeconds, kNowSeconds + week);
    home->CheckRightTopPopShow(true);  // the gift packs are handed their models by the whole refresh
    ASSERT_EQ(home->systemButtonMap.count(c.type), 1u);
    engine::GameObject& icon = *home->systemButtonMap.at(c.type);
    engine::Text* label = c.label(icon);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(icon.activeInHierarchy());
    EXPECT_EQ(label->text, GiftViewSupport::CountDownText(week)) << "seven whole days left";
    for (const int64_t later : {1, 86400, 4 * 86400 + 1}) {
      SCOPED_TRACE(later);
      icon.SetActive(false);  // put away under a level or a window
      engine::Clock::SetNowMillis((kNowSeconds + later) * 1000, false);
      icon.SetActive(true);
      EXPECT_EQ(label->text, GiftViewSupport::CountDownText(week - later)) << "back: the days left now";
    }
    home->ShowMainUIButton(c.type, false);
  }
}

// The piggy bank's icon at the window's right edge: its coin and time plates stand under the pig, not over
// its lower half, and within the icon's own width, so neither reaches past the column's edge.
TEST_F(HomeIconsTest, ThePiggyBanksPlatesStandUnderThePigWithinTheIconsWidth) {
  OpenRightIcons(true, false, false);
  EnterTown();
  Step(1);
  ASSERT_EQ(home->systemButtonMap.count(B::PiggyBankIconUIView_Right), 1u);
  engine::GameObject& icon = *home->systemButtonMap.at(B::PiggyBankIconUIView_Right);
  auto box = [](const engine::Transform* t) {
    engine::Vector3 c[4];
    t->gameObject().rectTransform()->GetWorldCorners(c);
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  const engine::Rect face = box(&icon.transform());
  const engine::Transform* pig = icon.transform().Find("PigCollect");
  ASSERT_NE(pig, nullptr);
  const engine::Rect body = box(pig);
  for (const char* plate : {"CoinNumGroup", "timeBg"}) {
    SCOPED_TRACE(plate);
    const engine::Transform* t = icon.transform().Find(plate);
    ASSERT_NE(t, nullptr);
    const engine::Rect r = box(t);
    EXPECT_LE(r.yMax() - body.yMin(), body.height / 10) << "the plate lies over the pig";
    EXPECT_TRUE(r.xMin() >= face.xMin() && r.xMax() <= face.xMax()) << "the plate is wider than the icon";
  }
}

// The running events' icons in the left column carry their count-down on a plate of one dark tone, so the
// white count reads alike on each of them and on the green town around them.
// Every event icon of the left column carries its plate under it, the lucky wheel's too (its plate reads
// what a tap gives: today's free spin, or a spin).
TEST_F(HomeIconsTest, TheEventIconsCountDownPlatesAreOneDarkTone) {
  const B events[] = {B::SlotMachineIcon_Left, B::ExchangeIconView_Left, B::WeekendGoLevelIcon_Left,
                      B::DiningCarIconView_Left, B::TakeawayIconUIView_Left, B::RichmanIconUIView_Left,
                      B::WheelPosition_Left};
  EnterTown();
  Step(1);
  for (const B type : events) ASSERT_TRUE(home->ShowMainUIButton(type, true)) << MainUIButtonAssetName(type);
  Step(1);
  const engine::Color white{1, 1, 1, 1};
  std::optional<engine::Color> first;
  for (const B type : events) {
    SCOPED_TRACE(MainUIButtonAssetName(type));
    const engine::Transform* plate = home->systemButtonMap.at(type)->transform().Find("timeBg");
    ASSERT_NE(plate, nullptr);
    const auto* image = plate->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite.info(), nullptr) << "a sprite of the pack";
    const auto* label = plate->gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr) << "a label on the plate";
    if (type == B::WheelPosition_Left) {
      EXPECT_NE(label->text, "") << "the wheel's plate reads what a tap gives";
    }
    const engine::Color ground = TintedGround(image->sprite.name(), image->color);
    EXPECT_GE(ContrastRatio(white, ground), 7.0f) << "a light plate: " << ground.r << " " << ground.g << " " << ground.b;
    EXPECT_LE(std::max({ground.r, ground.g, ground.b}) - std::min({ground.r, ground.g, ground.b}), 0.25f)
        << "a coloured plate, not a dark neutral one";
    // One tone for every icon: a plate a shade redder or greener than the others reads as another kind.
    if (!first) first = ground;
    EXPECT_LE(std::max({std::abs(ground.r - first->r), std::abs(ground.g - first->g), std::abs(ground.b - first->b)}), 0.05f)
        << image->sprite.name() << " " << ground.r * 255 << " " << ground.g * 255 << " " << ground.b * 255;
  }
}

// Every home icon carries a caption on its plate: a real text (not a language key, not empty) that fits on
// the plate and stands within the icon's column, so no icon of the home stands there without a word.
TEST_F(HomeIconsTest, EveryShownIconCarriesAReadableCaptionWithinItsColumn) {
  // The count-down icons' captions are checked with their events' periods above; these read a word.
  const B icons[] = {B::WheelPosition_Left, B::MoneyForSkinIconUIView_Left, B::FacebookFansBtn_Fixed};
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
  }
  ASSERT_TRUE(StaticDataManager::GetInstance().IsLoadFinish(true));
  EnterTown();
  Step(1);
  for (const B type : icons) ASSERT_TRUE(home->ShowMainUIButton(type, true)) << MainUIButtonAssetName(type);
  Step(2);
  auto box = [](const engine::GameObject& g) {
    engine::Vector3 c[4];
    g.rectTransform()->GetWorldCorners(c);
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  for (const B type : icons) {
    SCOPED_TRACE(MainUIButtonAssetName(type));
    engine::GameObject& icon = *home->systemButtonMap.at(type);
    ASSERT_TRUE(icon.activeInHierarchy());
    const engine::Transform* plate = icon.transform().Find("timeBg");
    ASSERT_NE(plate, nullptr) << "no caption plate";
    EXPECT_TRUE(plate->gameObject().activeInHierarchy()) << "the caption plate is hidden";
    const auto* label = plate->gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr) << "a label on the plate";
    EXPECT_NE(label->text, "") << "an empty caption";
    EXPECT_EQ(label->text.find('_'), std::string::npos) << "a language key, not a text: " << label->text;
    EXPECT_LE(label->preferredWidth(), label->gameObject().rectTransform()->sizeDelta().x)
        << "the caption is cut: " << label->text;
    // The column's width: the widest icon plate of the home (the wheel's) centred on the icon.
    const engine::Rect face = box(icon);
    const engine::Rect r = box(plate->gameObject());
    EXPECT_LE(std::abs(r.center().x - face.center().x), 1.0f) << "the plate is off the icon's middle";
    EXPECT_LE(r.width, 120.0f * face.width / icon.rectTransform()->sizeDelta().x + 0.5f) << "wider than the column";
  }
}

TEST_F(HomeIconsTest, TheColumnsAlignToTheOpenOrClosedMarker) {
  EnterTown();  // every entry closes them
  auto at = [&](const engine::Handle<engine::GameObject>& go) { return go->rectTransform()->anchoredPosition(); };
  const float closedY = at(home->IconLeftClose).y;
  const float openY = at(home->IconLeftOpen).y;
  ASSERT_NE(closedY, openY);
  struct Case {
    const char* name;
    engine::EventData payload;
    float leftX, y;
  } cases[] = {{"open", true, 55, openY}, {"closed", false, 54, closedY}, {"no payload", {}, 54, closedY}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_SIDE_ICON_ALIGN, c.payload);
    EXPECT_EQ(at(home->LeftLayouParent), (engine::Vector2{c.leftX, c.y}));
    EXPECT_EQ(at(home->RightLayouParent), (engine::Vector2{-55, c.y + 7}));
  }
}

}  // namespace
}  // namespace yelvo::test
