// The dining-car screen, its customer cells and its help on their layouts, on a fixed clock with
// controlled draws: the opening (timings, slot colours, the open way, the pop-up counter), the count-down
// per status and length, both modes and the end claim, the box row and its chests, the compose
// choreography element by element, the lack pop-up and the ways of closing; the cell's bubble, rows and
// reward; the help's texts and clips; the icon's tap and the town's touch opening the screen.
#include "restaurantevents/diningcar/DiningCarViewLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "core/ConditionCtrl.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Random.h"
#include "engine/scene/Layout.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "home/CommonRewardViewLogic.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainPopManager.h"
#include "home/RewardType.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopViewSubCell.h"
#include "level/StarLackAlertViewLogic.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/RegisterRestaurantEvents.h"
#include "restaurantevents/diningcar/DiningCarTestSupport.h"
#include "restaurantevents/diningcar/DiningCarIconViewLogic.h"
#include "restaurantevents/diningcar/DiningCarPeopleItemLogic.h"
#include "restaurantevents/diningcar/DiningHelpViewLogic.h"
#include "restaurantevents/diningcar/IIcecreamVO.h"
#include "seasonevents/ExchangeFixture.h"
#include "shop/ShopTest.h"
#include "town/SimplePolygonTouchMono.h"
#include "ui/ViewManager.h"
#include "support/SpritePixels.h"

namespace yelvo::test {
namespace {

// Row 0: a local period "7" of 1000 s shown 500 more; English vowels; costs A 3, E 1, I 1, O 3, U 3 from
// stage 1; thresholds 10, 25, 50; 5 coins per served customer.
IIcecreamVO DiningScreenRow() {
  IIcecreamVO r;
  r.icecreamID = 7;
  r.durationTime = "1000|500";
  r.levellimit = 3;
  r.FoodConfig = "10;25;50";
  r.FoodReward = "1|1001|20;1|1004|5;2|3002|7,1|1001|100";
  r.WordLetter = "en,1|5|9|15|21";
  r.OrderReward = "1001|5";
  r.StageConfig = "3|1|1|3|3,1";
  return r;
}

class DiningCarViewTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    LogInToClosedServer();
    Models().itemDataModel->InitModel();
    GameDataModel& game = *Models().gameDataModel;
    if (!game.gameDataVO) game.gameDataVO = std::make_shared<Orv::GameDataVO>();
    game.gameDataVO->stage = 300;
    SetDiningCarCondition(true);
    RunExchange(0);
    StaticDataManager::GetInstance().IcecreamDataList.list = {DiningScreenRow()};
    Model().InitModel();
    ASSERT_TRUE(Model().CheckOpen());
    Model().m_Data.clear();
    Orv::CallTrace::Clear();
  }
  void TearDown() override {
    engine::Random::Inject({});
    ShopTest::TearDown();
  }
  static DiningCarModel& Model() { return *Models().diningCarModel; }
  static void Seat(int seat, std::vector<std::array<int, 3>> wants, int nameId = 1) {
    SeatDiningCustomer(Model(), seat, wants, nameId);
  }
  // Owned letters per slot A, E, I, O, U.
  static void Own(std::array<int, 5> owned) {
    Model().m_Data.clear();
    for (int slot = 0; slot < 5; ++slot)
      if (owned[slot] > 0) Model().AddOwnDataByIdx(slot, owned[slot]);
  }
  static DiningCarViewLogic* OpenScreen(int state = 2, DiningCarViewShowType type = DiningCarViewShowType::NONE,
                                        bool settle = true) {
    auto data = std::make_shared<DiningCarViewData>();
    data->state = state;
    data->showType = type;
    Orv::ViewManager::Instance().ShowView<DiningCarViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
    // The 0.1 s wait, the cells' entrances (the last starts at 0.45 s and settles 1.2 s later).
    if (settle) Step(40, 0.05f);
    return Find<DiningCarViewLogic>();
  }
  static void SetNow(int64_t offset) {
    engine::Clock::SetNowMillis((kNowSeconds + offset) * 1000, false);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  }
  static int Coins() { return Models().itemDataModel->GetItemNum(1001); }
  static std::vector<std::string> Dots() { return Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_IcecreamActivity"); }
  static size_t LiveChildren(engine::Transform& node, const std::string& prefix) {
    size_t n = 0;
    for (size_t i = 0; i < node.childCount(); ++i) {
      engine::GameObject& g = node.GetChild(i)->gameObject();
      if (!g.IsBeingDestroyed() && g.activeSelf() && g.name().rfind(prefix, 0) == 0) ++n;
    }
    return n;
  }
  static void Draws(std::vector<uint32_t> draws) { InjectDiningDraws(std::move(draws)); }
};

TEST_F(DiningCarViewTest, OpeningWaitsThenShowsSlotsInTheirColoursAndTheCustomersOneAfterAnother) {
  struct Case {
    const char* name;
    int state;
    DiningCarViewShowType type;
    int way;
    bool counterReset;
  };
  const Case cases[] = {{"from the home icon", 2, DiningCarViewShowType::NONE, 1, false},
                        {"from the town", 3, DiningCarViewShowType::NONE, 2, false},
                        {"after a won level", 0, DiningCarViewShowType::SETTLEMENT, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orv::CallTrace::Clear();
    Own({7, 3, 0, 0, 1});
    Seat(1, {{0, 1, 0}});
    Seat(2, {{1, 2, 0}, {2, 1, 0}});
    Seat(3, {{4, 3, 0}, {3, 1, 0}, {0, 2, 1}});
    Model().m_autoPopIdx = 4;
    DiningCarViewLogic* v = OpenScreen(c.state, c.type, false);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->ViewNode->activeSelf()) << "hidden for the first 0.1 s";
    EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible());
    Step(3, 0.05f);
    EXPECT_TRUE(v->ViewNode->activeSelf());
    EXPECT_TRUE(v->m_PeopleItem1->gameObject().activeSelf()) << "cell 1 enters after 0.05 s";
    EXPECT_FALSE(v->m_PeopleItem3->gameObject().activeSelf()) << "cell 3 waits 0.45 s";
    Step(40, 0.05f);
    EXPECT_TRUE(v->m_PeopleItem3->gameObject().activeSelf());
    EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "cell 3 entered";
    EXPECT_EQ(Model().m_autoPopIdx, c.counterReset ? 0 : 4);
    const std::vector<std::string> dots = Dots();
    ASSERT_FALSE(dots.empty());
    EXPECT_NE(dots[0].find("\"IcecreamActivity_interface_open_way\":" + std::to_string(c.way)), std::string::npos) << dots[0];
    // Owned 7, 3, 0, 0, 1 against costs 3, 1, 1, 3, 3.
    const engine::Handle<engine::Text>* own[] = {&v->m_OwnNumA, &v->m_OwnNumE, &v->m_OwnNumI, &v->m_OwnNumO, &v->m_OwnNumU};
    const engine::Handle<engine::Text>* need[] = {&v->m_NeedNumA, &v->m_NeedNumE, &v->m_NeedNumI, &v->m_NeedNumO, &v->m_NeedNumU};
    const engine::Handle<engine::GameObject>* bg[] = {&v->m_ItemBgA, &v->m_ItemBgE, &v->m_ItemBgI, &v->m_ItemBgO, &v->m_ItemBgU};
    const char* owned[] = {"7", "3", "0", "0", "1"};
    const char* costs[] = {"3", "1", "1", "3", "3"};
    const bool green[] = {true, true, false, false, false};
    for (int s = 0; s < 5; ++s) {
      SCOPED_TRACE(s);
      EXPECT_EQ((*own[s])->text, owned[s]);
      EXPECT_EQ((*need[s])->text, costs[s]);
      EXPECT_EQ((*bg[s])->activeSelf(), std::string(owned[s]) != "0");
      const engine::Color col = (*need[s])->color;
      EXPECT_NEAR(col.r * 255, green[s] ? 93 : 199, 0.5);
      EXPECT_NEAR(col.g * 255, green[s] ? 163 : 24, 0.5);
    }
    EXPECT_TRUE(v->PeopleNode->activeSelf());
    EXPECT_FALSE(v->EndNode->activeSelf());
    EXPECT_EQ(v->UiBtnLab->text, LocalizedLang::GetUIValueByKey(std::string("make")));
    v->CloseView();
    Step(10, 0.05f);
  }
}

TEST_F(DiningCarViewTest, TheCountDownReadsTheTimeLeftPerStatusAndSwitchesTheButtonOffAtTheEnd) {
  struct Case {
    const char* name;
    int64_t end;  // seconds from now to the period's end
    int64_t now;  // the clock moved by
    std::string text;
  };
  const std::string days = LocalizedLang::GetUIValueByKey(std::string("gift_days"));
  const std::string day = LocalizedLang::GetUIValueByKey(std::string("gift_day"));
  const Case cases[] = {{"an hour and a bit", 3661, 0, "01:01:01"},
                        {"two days exactly", 172800, 0, "48:00:00"},
                        {"past two days", 3 * 86400 + 5, 0, "3" + days},
                        {"showing: the time to the show's end", 1000, 1200, "00:05:00"}};
  (void)day;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model().activityDataVo.endTime = kNowSeconds + c.end;
    Model().activityDataVo.showTime = Model().activityDataVo.endTime + 500;
    DiningCarViewLogic* v = OpenScreen();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->UiBtn->interactable());
    SetNow(c.now);
    EXPECT_EQ(v->CountDownTimeText->text, c.text);
    const bool ended = c.now > c.end;
    EXPECT_EQ(v->UiBtn->interactable(), !ended) << "the end switches make off";
    if (ended) {
      EXPECT_TRUE(v->UiBtnLabGrey->gameObject().activeSelf());
      EXPECT_EQ(v->UiBtnLabGrey->text, LocalizedLang::GetUIValueByKey(std::string("EventEnded")));
    }
    v->CloseView();
    Step(10, 0.05f);
    SetNow(0);
  }
}

TEST_F(DiningCarViewTest, EndModeOffersTheLettersLeftAsCoinsAndTheClaimStopsTheEvent) {
  struct Case {
    const char* name;
    std::array<int, 5> owned;
    int coins;
    bool byBack;
    int progress = 0;  // box 1 (20 coins) is reached at 10
  };
  const Case cases[] = {{"eleven letters", {7, 3, 0, 0, 1}, 3, false}, {"none", {0, 0, 0, 0, 0}, 0, false},
                        {"five, claimed by the back button", {5, 0, 0, 0, 0}, 1, true},
                        {"box 1 reached and not opened before the end", {0, 0, 0, 0, 0}, 0, false, 12}};
  // The claim clears the period's own parameters; each new period gets the row's again.
  ASSERT_NE(Model().activityDataVo.parameters, nullptr);
  const nlohmann::ordered_json parameters = *Model().activityDataVo.parameters;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!Model().HoldsPeriod()) {
      // The claim ended the last case's period; a server period of its own starts the next.
      ActivityVO vo;
      vo.id = std::string("70") + std::to_string(&c - cases);
      vo.activityId = "1015";
      vo.beginTime = kNowSeconds - 10;
      vo.endTime = kNowSeconds + 1000;
      vo.showTime = kNowSeconds + 1500;
      vo.countdown = 1;
      vo.show = 1;
      vo.parameters = std::make_shared<nlohmann::ordered_json>(parameters);
      Model().SetNewActivityData(vo);
    }
    ASSERT_TRUE(Model().HoldsPeriod());
    Own(c.owned);
    Model().SetDiningCarProgressNum(c.progress);
    SetNow(1200);  // showing
    const int before = Coins();
    Orv::CallTrace::Clear();
    DiningCarViewLogic* v = OpenScreen(2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->mInitDoing, 2);
    EXPECT_TRUE(v->EndNode->activeSelf());
    EXPECT_FALSE(v->PeopleNode->activeSelf());
    EXPECT_FALSE(v->ItemNode->activeSelf());
    EXPECT_FALSE(v->ProgressNode->activeSelf());
    EXPECT_TRUE(v->UiBtn->interactable());
    // The entrance still shows what box 3 holds and opens a box the period reached: it is paid, not lost.
    EXPECT_NE(Find<CosplayRewardViewLogic>(), nullptr) << "box 3's rewards previewed";
    const int chestCoins = c.progress >= 10 ? 20 : 0;
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskView_openbox_nodeLogic.OnEnter(5,33,1001x20").size(),
              chestCoins ? 1u : 0u);
    EXPECT_EQ(Coins(), before) << "the chest pays once it has been seen";
    Step(40, 0.05f);
    EXPECT_EQ(Coins(), before + chestCoins);
    EXPECT_EQ(v->UiBtnLab->text, LocalizedLang::GetUIValueByKey(std::string("Claim_sign")));
    EXPECT_EQ(v->EndAwardLab->text, std::to_string(c.coins));
    engine::Handle<DiningCarViewLogic> alive(v);
    if (c.byBack)
      v->_CloseView();
    else
      v->OnClickCompose();
    Step(20, 0.05f);
    EXPECT_EQ(Coins(), before + chestCoins + c.coins);
    EXPECT_FALSE(Model().HoldsPeriod()) << "the claim stops the period";
    EXPECT_EQ(alive.Get(), nullptr) << "and closes the screen";
    for (auto* reward = Find<Orv::BaseViewLogic>(); reward; reward = Find<Orv::BaseViewLogic>()) {
      reward->CloseView();
      Step(2);
    }
    SetNow(0);
  }
}

TEST_F(DiningCarViewTest, BoxesSitAtTheirThresholdsAndOnlyTheFirstClaimableOpensByItself) {
  Model().SetDiningCarProgressNum(49);
  Seat(1, {{0, 1, 0}});
  Seat(2, {{0, 1, 0}});
  Seat(3, {{0, 1, 0}});
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  const float width = v->SliderBg->rect().width;
  EXPECT_FLOAT_EQ(v->BoxNode1->transform().localPosition().x, width * 10 / 50 - width / 2);
  EXPECT_FLOAT_EQ(v->BoxNode3->transform().localPosition().x, width / 2);
  EXPECT_EQ(v->BoxLab2->text, "25");
  EXPECT_EQ(v->OrderLab->text, "49");
  EXPECT_NEAR(v->Slider->value(), 49.0f / 50, 1e-5);
  // Cell 3 entered: box 3's preview, then box 1 opens in the chest (style 5); box 2 waits. Box 1 is taken
  // as its chest pays, once seen.
  EXPECT_NE(Find<CosplayRewardViewLogic>(), nullptr) << "box 3's rewards previewed";
  EXPECT_EQ(Model().GetBoxState().size(), 0u);
  Step(40, 0.05f);
  EXPECT_EQ(Model().GetBoxState().size(), 1u);
  EXPECT_EQ(v->_CheckBoxState(1), DiningCarViewLogic::kBoxOpened);
  EXPECT_EQ(v->_CheckBoxState(2), DiningCarViewLogic::kBoxClaimable);
  EXPECT_EQ(v->_CheckBoxState(3), DiningCarViewLogic::kBoxLocked);
  EXPECT_FALSE(v->BoxNode1->activeSelf());
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskView_openbox_nodeLogic.OnEnter(5,33,1001x20").size(), 1u);
  v->OnClickBox(2);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskView_openbox_nodeLogic.OnEnter(4,33,1004x5").size(), 1u);
  Orv::CallTrace::Clear();
  v->OnClickBox(3);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("TaskView_openbox_nodeLogic.OnEnter").empty()) << "locked: a preview only";
  EXPECT_EQ(Model().GetBoxState().size(), 2u);
}

// The box the screen opens by itself as its customers come in comes up under a finger already on its way
// to a button of the screen (Make, lying under the chest's Claim): the tap in the chest's unseen moment is
// Make's, not the chest's (with no letters Make asks for more). Withdrawn unseen, the chest has paid
// nothing and the box stays claimable (saved); it comes again over the screen once that question has gone,
// pays once seen, and ends for the screen when claimed.
TEST_F(DiningCarViewTest, ATapOnMakeAsTheBoxOpensByItselfIsMakesAndTheChestComesAfter) {
  engine::Canvas* canvas = Orv::ViewManager::Instance().canvas.Get();
  ASSERT_NE(canvas, nullptr);
  if (!canvas->gameObject().GetComponent<engine::GraphicRaycaster>()) canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
  if (!engine::EventSystem::current()) engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  MainPopManager::Instance().SetCurrentSceneType(CurrentSceneType::MAIN);  // the screen is the town's
  Model().SetDiningCarProgressNum(49);
  Seat(1, {{0, 1, 0}});
  Seat(2, {{0, 1, 0}});
  Seat(3, {{0, 1, 0}});
  const int before = Coins();
  DiningCarViewLogic* v = OpenScreen(2, DiningCarViewShowType::NONE, false);
  ASSERT_NE(v, nullptr);
  TaskView_openbox_nodeLogic* chest = nullptr;
  for (int i = 0; i < 100 && !chest; ++i) {
    Step(1, 0.02f);
    chest = Find<TaskView_openbox_nodeLogic>();
  }
  ASSERT_NE(chest, nullptr) << "box 1 opened by itself";
  EXPECT_EQ(Coins(), before) << "nothing paid before it has been seen";
  ASSERT_TRUE(v->UiBtn.Get() && chest->ButtonCanvasGroup.Get());
  chest->ButtonCanvasGroup->transform().set_position(v->UiBtn->transform().position());
  Step(5, 0.02f);
  engine::Canvas* root = v->UiBtn->GetComponentInParent<engine::Canvas>();
  const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(
      root ? root->rootCanvas()->worldCamera.Get() : nullptr, v->UiBtn->transform().position());
  for (const bool down : {true, false}) {
    engine::Input::QueueMouseButton(0, down, at);
    Step(1, 0.02f);
  }
  Step(20, 0.05f);
  StarLackAlertViewLogic* ask = Find<StarLackAlertViewLogic>();
  ASSERT_NE(ask, nullptr) << "the tap was Make's";
  EXPECT_EQ(Find<TaskView_openbox_nodeLogic>(), nullptr) << "the chest stayed over the question";
  EXPECT_EQ(Coins(), before) << "withdrawn unseen, it paid nothing";
  EXPECT_EQ(v->_CheckBoxState(1), DiningCarViewLogic::kBoxClaimable) << "the box stays owed";
  EXPECT_EQ(Model().GetBoxState().get(1), nullptr) << "also over a restart";
  ask->CloseView();
  chest = nullptr;
  for (int i = 0; i < 100 && !(chest && chest->isEnableClick); ++i) {
    Step(1, 0.05f);
    chest = Find<TaskView_openbox_nodeLogic>();
  }
  ASSERT_NE(chest, nullptr) << "the chest comes again over the screen";
  EXPECT_NE(Find<DiningCarViewLogic>(), nullptr);
  chest->ClickClose();
  Step(60, 0.05f);
  EXPECT_EQ(Coins(), before + 20) << "paid once, on the showing that was seen";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskView_openbox_nodeLogic.OnEnter(5,33,1001x20").size(), 2u);
  EXPECT_EQ(v->_CheckBoxState(1), DiningCarViewLogic::kBoxOpened);
}

TEST_F(DiningCarViewTest, MakeFliesEachElementInTurnServesTheCustomerAndOpensTheBoxItReached) {
  // Customer 3 wants 1 E and 1 O (served), customer 1 wants 2 E (one more arrives); progress 49 of 50.
  Model().SetDiningCarProgressNum(49);
  Model().SetDiningCarBoxState(1, 1);
  Model().SetDiningCarBoxState(2, 1);
  Seat(1, {{1, 2, 0}}, 1);
  Seat(2, {{2, 1, 0}}, 2);
  Seat(3, {{1, 1, 0}, {3, 1, 0}}, 3);
  Own({0, 2, 0, 3, 0});
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  // Customer 3's replacement: id 4 (draw 3 of the unseen 4, 5, 6... ), one kind, A, two pieces.
  Draws({0, 0, 0, 1});
  Orv::CallTrace::Clear();
  const int coins = Coins();
  v->OnClickCompose();
  EXPECT_EQ(Dots().back().find("\"IcecreamActivity_make_icecream\":1") != std::string::npos, true);
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  EXPECT_FALSE(v->UiBtn->interactable());
  EXPECT_EQ(v->mComposeAniIdx, 2) << "E and O";
  EXPECT_EQ(Coins(), coins + 5) << "the model pays the served customer at once";
  EXPECT_EQ(v->m_OwnNumE->text, "2") << "slots redraw only when their pieces fly";
  engine::Transform& view = v->ViewNode->transform();
  // The back key waits while the letters fly: the touch mask holds it back as it holds back taps.
  Orv::ViewManager::Instance().OnBackPressed();
  Step(2, 0.05f);  // 0.1 s
  ASSERT_EQ(Find<DiningCarViewLogic>(), v) << "the screen stays for the animation";
  EXPECT_EQ(LiveChildren(view, "FlyEffectE"), 1u) << "E launches at once";
  EXPECT_EQ(LiveChildren(view, "FlyEffectO"), 0u);
  Step(3, 0.05f);  // 0.25 s
  EXPECT_EQ(LiveChildren(view, "FlyEffectO"), 1u) << "O 0.2 s later";
  Step(35, 0.05f);  // 2.0 s: E delivered 1.85 s after its launch (a frame's start lag aside)
  EXPECT_EQ(LiveChildren(view, "FlyEffectE"), 0u);
  EXPECT_EQ(v->m_OwnNumE->text, "0");
  EXPECT_EQ(v->m_OwnNumO->text, "3") << "O has not been delivered yet";
  EXPECT_EQ(LiveChildren(v->transform(), "trans1"), 2u) << "one piece each for customers 3 and 1, flying over the cells";
  Step(8, 0.05f);  // 2.4 s: O delivered at 0.2 + 2.05
  EXPECT_EQ(v->m_OwnNumO->text, "0");
  EXPECT_EQ(Model().GetData().mNpcDic.get(3)->nameId, 3) << "not replaced before its last piece lands";
  Step(40, 0.05f);  // O's piece lands at 3.25 s, settles at 4.05 s
  const DiningCarNpcData* fresh = Model().GetData().mNpcDic.get(3);
  ASSERT_NE(fresh, nullptr);
  // The replacement's name comes from a draw whose place among the frames' draws is not the same from run
  // to run (other parts of the frames draw too), so the new customer is told by her wants: none met yet.
  EXPECT_FALSE(fresh->AllMet()) << "a new customer at seat 3";
  EXPECT_EQ(Model().GetData().mNpcShowList.back(), fresh->nameId) << "her name is among those shown";
  EXPECT_EQ(v->mCurProgress, 50);
  EXPECT_EQ(v->OrderLab->text, "50");
  EXPECT_EQ(v->mComposeAniIdx, 1) << "O's step waits two seconds after a served customer";
  EXPECT_FALSE(v->UiBtn->interactable());
  Step(45, 0.05f);
  EXPECT_EQ(v->mComposeAniIdx, 0);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  EXPECT_TRUE(v->UiBtn->interactable());
  // Box 3 reached: opened in its chest (style 3); once the chest has been seen and paid, the cycle closed
  // and the progress back to 0.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskView_openbox_nodeLogic.OnEnter(3,33").size(), 1u);
  Step(40, 0.05f);
  EXPECT_TRUE(Model().GetBoxState().empty());
  EXPECT_EQ(Model().GetDiningCarProgressNum(), 0);
  // The chest's close plays the row's clip, whose event redraws the row for the new cycle.
  auto* chest = Find<TaskView_openbox_nodeLogic>();
  ASSERT_NE(chest, nullptr);
  chest->Data->EndCallback();
  Step(20, 0.05f);
  EXPECT_EQ(v->OrderLab->text, "0");
  EXPECT_TRUE(v->BoxNode1->activeSelf());
  EXPECT_TRUE(v->BoxNode3->activeSelf());
  const DiningCarPeopleItemLogic* cell1 = v->m_PeopleItem1.Get();
  ASSERT_EQ(cell1->mNpcData.haveNumList.size(), 1u);
  EXPECT_EQ(cell1->mNpcData.haveNumList[0], 1) << "customer 1's row refreshed as its piece landed";
}

// The make button's label reads on the button (white on a light green was faint).
TEST_F(DiningCarViewTest, TheMakeLabelReadsOnItsButton) {
  Seat(1, {{1, 2, 0}}, 1);
  Own({0, 2, 0, 3, 0});
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  const engine::Image* plate = v->UiBtn->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(plate, nullptr);
  ASSERT_NE(engine::SpriteCatalog::Find(plate->sprite.name()), nullptr) << plate->sprite.name();
  EXPECT_GE(ContrastRatio(v->UiBtnLab->color, TintedGround(plate->sprite.name(), plate->color)), 3.0f);
}

// The make button's label through its states: while the pieces fly it is greyed at the size it had, and
// the period's end reads whole on the button (no line dropped, no line wider than the label).
TEST_F(DiningCarViewTest, TheButtonsLabelKeepsItsSizeWhileMakeRunsAndReadsWholeAtTheEnd) {
  Seat(1, {{1, 2, 0}}, 1);
  Seat(2, {{2, 1, 0}}, 2);
  Seat(3, {{1, 1, 0}, {3, 1, 0}}, 3);
  Own({0, 2, 0, 3, 0});
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  auto shown = [&]() -> const engine::Text* {
    const bool normal = v->UiBtnLab->gameObject().activeSelf();
    EXPECT_NE(normal, v->UiBtnLabGrey->gameObject().activeSelf()) << "one label at a time";
    return normal ? v->UiBtnLab.Get() : v->UiBtnLabGrey.Get();
  };
  auto expectWhole = [](const engine::Text& label) {
    const engine::TextLayout& layout = label.GetLayout();
    EXPECT_FALSE(layout.truncated) << label.text;
    EXPECT_LE(layout.width, label.rectTransform()->rect().width + 0.5f) << label.text;
  };
  const engine::Text* idle = shown();
  ASSERT_EQ(idle, v->UiBtnLab.Get());
  const int idleSize = idle->GetLayout().fontSize;
  expectWhole(*idle);
  Draws({0, 0, 0, 1});
  v->OnClickCompose();
  Step(10, 0.05f);
  const engine::Text* making = shown();
  EXPECT_EQ(making, v->UiBtnLabGrey.Get()) << "greyed while the pieces fly";
  EXPECT_EQ(making->text, idle->text);
  EXPECT_EQ(making->GetLayout().fontSize, idleSize) << "the greyed label shrank";
  expectWhole(*making);
  Step(140, 0.05f);
  ASSERT_TRUE(v->UiBtn->interactable());
  EXPECT_EQ(shown(), v->UiBtnLab.Get());
  SetNow(Model().activityDataVo.endTime - kNowSeconds + 1);
  const engine::Text* ended = shown();
  EXPECT_EQ(ended->text, LocalizedLang::GetUIValueByKey(std::string("EventEnded")));
  expectWhole(*ended);
  SetNow(0);
}

// A served customer's change: the bubble shrinks and fades, the customer fades to 0.95 of her size, and
// the next customer grows from there (0.95 to 1.05 to 1) while the bubble pops from half its size.
TEST_F(DiningCarViewTest, TheNextCustomerGrowsFromTheSizeTheServedOneShrankTo) {
  Seat(1, {{0, 1, 0}});
  Seat(2, {{0, 1, 0}});
  Seat(3, {{1, 1, 0}});
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  DiningCarPeopleItemLogic* cell = v->m_PeopleItem2.Get();
  ASSERT_NE(cell, nullptr);
  engine::Transform& people = cell->PeopleNode->transform();
  engine::Transform& bubble = cell->BubbleImg->transform();
  ASSERT_FLOAT_EQ(people.localScale().x, 1) << "settled after the entrance";
  cell->ChangeNpcAni(2);
  Step(30, 0.02f);  // 0.6 s: the old customer has shrunk and faded; the new one starts
  EXPECT_NEAR(people.localScale().x, 0.95f, 0.02f);
  Step(3, 0.02f);
  EXPECT_GT(people.localScale().x, 0.95f) << "growing on from 0.95, not from nothing";
  EXPECT_NEAR(bubble.localScale().x, 0.5f, 0.01f) << "the bubble waits at half its size";
  Step(60, 0.02f);
  EXPECT_FLOAT_EQ(people.localScale().x, 1);
  EXPECT_FLOAT_EQ(bubble.localScale().x, 1);
}

TEST_F(DiningCarViewTest, MakeWithoutEnoughLettersShowsTheLackPopUpAndLeavingForALevelClosesTheScreen) {
  Seat(1, {{0, 1, 0}});
  Seat(2, {{0, 1, 0}});
  Seat(3, {{0, 1, 0}});
  Own({2, 0, 0, 0, 0});  // A costs 3
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  const std::string before = Model().GetData().ToJson();
  Orv::CallTrace::Clear();
  v->OnClickCompose();
  Step(2);
  auto* lack = Find<StarLackAlertViewLogic>();
  ASSERT_NE(lack, nullptr);
  EXPECT_EQ(lack->imgNotEnoughIconType, 2);
  EXPECT_EQ(Model().GetData().ToJson(), before) << "the model is untouched";
  EXPECT_EQ(Model().GetOwnDataByIdx(0), 2);
  EXPECT_NE(Dots().back().find("\"IcecreamActivity_make_icecream\":2"), std::string::npos);
  engine::Handle<DiningCarViewLogic> alive(v);
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::CloseTaskView);
  Step(5);
  EXPECT_EQ(alive.Get(), nullptr);
  EXPECT_NE(Dots().back().find("\"IcecreamActivity_enter_level\":1"), std::string::npos);
}

// The lack pop-up stands on the top bar's own layer and dims it with the screen: it leaves the bar to
// the screen (back, title, counters), where hiding it made the bar vanish while the rest stayed dimmed.
TEST_F(DiningCarViewTest, TheLackPopUpLeavesTheTopBarToTheScreenItDims) {
  Seat(1, {{0, 1, 0}});
  Own({2, 0, 0, 0, 0});  // A costs 3
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  std::vector<const engine::GameObject*> askers;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::TOP_PUSH_SUB_LIST,
      Orv::EventListener::Forever(
          [&askers](int, const engine::EventData& d) { askers.push_back(TopViewSubCell::FromEventData(d).cKey.Get()); },
          "dining-car-test.top"));
  v->OnClickCompose();
  Step(2);
  auto* lack = Find<StarLackAlertViewLogic>();
  ASSERT_NE(lack, nullptr);
  EXPECT_EQ(std::count(askers.begin(), askers.end(), &lack->gameObject()), 0) << "the pop-up asks the bar for nothing";
}

// The lack pop-up that Make opens over the orders is a panel with the round cross on its corner: its
// close was a bare orange block standing out over the third order, its panel a pill stretched to a square.
TEST_F(DiningCarViewTest, TheLackPopUpOverTheOrdersClosesByTheCrossOnItsPanel) {
  Seat(1, {{0, 1, 0}});
  Own({2, 0, 0, 0, 0});  // A costs 3
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  v->OnClickCompose();
  Step(2);
  auto* lack = Find<StarLackAlertViewLogic>();
  ASSERT_NE(lack, nullptr);
  const engine::Image* cross = lack->CloseBtn->GetComponent<engine::Image>();
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->sprite.name(), "ui_common_close") << "the round cross, not a tinted block";
  EXPECT_EQ(cross->color, engine::Color::white());
  engine::Vector3 b[4], p[4];
  lack->CloseBtn->gameObject().rectTransform()->GetWorldCorners(b);
  lack->ContentBg->gameObject().rectTransform()->GetWorldCorners(p);
  const engine::Vector3 middle = (b[0] + b[2]) * 0.5f;
  EXPECT_TRUE(middle.x > p[0].x && middle.x < p[2].x && middle.y > p[0].y && middle.y < p[2].y) << "the cross stands on the panel";
  const engine::Image* panel = lack->ContentBg.Get();
  ASSERT_TRUE(panel->sprite.IsKnown()) << panel->sprite.name();
  if (!(panel->type == engine::Image::Type::Sliced && panel->hasBorder())) {
    const engine::Vector2 picture = panel->sprite.size(), drawn = panel->gameObject().rectTransform()->sizeDelta();
    ASSERT_GT(picture.x * picture.y, 0.0f);
    EXPECT_NEAR((drawn.x / picture.x) / (drawn.y / picture.y), 1.0f, 0.25f) << "the panel's picture stretches evenly";
  }
  lack->CloseBtn->onClick.Invoke();
  Step(30);
  EXPECT_EQ(Find<StarLackAlertViewLogic>(), nullptr) << "the cross closes it";
  EXPECT_NE(Find<DiningCarViewLogic>(), nullptr) << "over the screen it came from";
}

// Every way out of the screen (its cross, the top bar's back, the back key) closes it, hands the home
// queue on and gives the town its taps back; the back key does not fall through to the home screen.
TEST_F(DiningCarViewTest, EveryWayOutClosesTheScreenHandsTheQueueOnAndFreesTheTownsTaps) {
  struct Case {
    const char* name;
    std::function<void(DiningCarViewLogic&)> leave;
  };
  const Case cases[] = {{"the cross", [](DiningCarViewLogic& v) { v.OnClickClose(1); }},
                        {"the top bar's back", [](DiningCarViewLogic& v) { v._CloseView(); }},
                        {"the back key", [](DiningCarViewLogic&) { Orv::ViewManager::Instance().OnBackPressed(); }}};
  std::vector<std::string> heard;
  for (int tag : {static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW), static_cast<int>(UserEventType::POLYGONTOUCH_IGNORE_CLICK)})
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever([&heard](int t, const engine::EventData& d) { heard.push_back(std::to_string(t) + d.ToString()); },
                                         "dining-close-test"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    DiningCarViewLogic* v = OpenScreen();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"1059True"}));
    c.leave(*v);
    Step(20, 0.05f);
    EXPECT_EQ(Find<DiningCarViewLogic>(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"1059True", "1059False", "1064"}));
    Step(60, 0.05f);
  }
}

// Left by its back arrow while its customers settle or while box 3's preview shows, the screen takes
// the preview with it: nothing of the screen opens or stays over the town. (The last customer settles
// 1.75 s after the opening: the 0.1 s wait, its 0.45 s start, the bubble's 0.4 s and three 0.266 s
// steps; left in the frame before, its callback still comes due in the screen's last frame.)
TEST_F(DiningCarViewTest, LeavingTakesTheBoxPreviewWithTheScreen) {
  struct Case {
    const char* name;
    int frames;  // of 0.05 s after the opening
  };
  const Case cases[] = {{"as the last customer settles", 34}, {"as the preview fades in", 36}, {"while the preview shows", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiningCarViewLogic* v = OpenScreen(2, DiningCarViewShowType::NONE, false);
    ASSERT_NE(v, nullptr);
    Step(c.frames, 0.05f);
    v->_CloseView();
    int overTheTown = 0;  // frames with a box preview after the screen left
    for (int i = 0; i < 60; ++i) {
      Step(1, 0.05f);
      if (Find<CosplayRewardViewLogic>()) ++overTheTown;
    }
    EXPECT_EQ(overTheTown, 0);
    EXPECT_EQ(Find<DiningCarViewLogic>(), nullptr);
  }
}

TEST_F(DiningCarViewTest, AScreenClosedMidChoreographyLiftsTheMaskAndItsCustomerIsReplacedAtTheNextStart) {
  Seat(1, {{0, 1, 0}});
  Seat(2, {{0, 1, 0}});
  Seat(3, {{1, 1, 0}});
  Own({0, 1, 0, 0, 0});
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  v->OnClickCompose();
  Step(10, 0.05f);
  ASSERT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  v->CloseView();
  Step(40, 0.05f);
  EXPECT_EQ(Find<DiningCarViewLogic>(), nullptr);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the mask does not outlive the screen";
  ASSERT_TRUE(Model().GetData().mNpcDic.get(3)->AllMet()) << "served, its replacement not drawn";
  Model().InitModel();
  EXPECT_FALSE(Model().GetData().mNpcDic.get(3)->AllMet()) << "the next start seats a new customer";
}

// A customer served while the screen closed before her change, and a seat left without customer, both
// get their next customer when the screen opens again: no served order stays on its card, no cell comes
// in without a face and an order.
TEST_F(DiningCarViewTest, AServedCustomerAndAnEmptySeatGetTheirNextCustomerWhenTheScreenOpens) {
  Seat(1, {{0, 1, 0}}, 1);
  Seat(3, {{1, 2, 2}, {3, 1, 1}}, 3);  // every want met
  Model().modelDataVO.mNpcDic.erase(2);
  Model().SaveUserPBData();
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  for (int seat : {2, 3}) {
    SCOPED_TRACE(seat);
    const DiningCarNpcData* npc = Model().GetData().mNpcDic.get(seat);
    ASSERT_NE(npc, nullptr);
    EXPECT_FALSE(npc->AllMet());
    EXPECT_GT(npc->nameId, 0);
    DiningCarPeopleItemLogic* cell = v->PeopleItem(seat);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->mNpcData.nameId, npc->nameId);
    ASSERT_EQ(cell->mItemList.size(), npc->needList.size());
    for (const auto& row : cell->mItemList)
      EXPECT_FALSE(row->transform().Find("CompleteImg")->gameObject().activeSelf()) << "nothing delivered yet";
    EXPECT_FALSE(cell->PeopleImg->sprite.name().empty()) << "a face";
  }
  EXPECT_EQ(Model().GetData().mNpcDic.get(1)->nameId, 1) << "a customer still waiting stays";
  const std::string saved = engine::PlayerPrefs::GetString("KEY_DINING_CAR_DATA");
  EXPECT_NE(saved.find("\"2\":"), std::string::npos) << "the new customers are saved";
}

TEST_F(DiningCarViewTest, TheCellsBubbleRowsAndRewardFollowTheCustomer) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> wants;
    std::string orderReward;
    float height;
    std::vector<std::string> labels;  // "" for a done mark
    const char* rewardText;
  };
  const Case cases[] = {
      {"three wants, one done", {{0, 2, 2}, {3, 3, 1}, {4, 1, 0}}, "1001|5", 254, {"", "x2", "x1"}, "x5"},
      {"one want, gems", {{2, 1, 0}}, "1004|3", 130, {"x1"}, "x3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model().orderRewardItem.reset();
    auto params = std::make_shared<nlohmann::ordered_json>(*Model().activityDataVo.parameters);
    (*params)["OrderReward"] = c.orderReward;
    Model().activityDataVo.parameters = params;
    Seat(2, c.wants, 4);
    DiningCarViewLogic* v = OpenScreen();
    ASSERT_NE(v, nullptr);
    DiningCarPeopleItemLogic* cell = v->m_PeopleItem2.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->BubbleImg->gameObject().rectTransform()->sizeDelta().y, c.height);
    ASSERT_EQ(cell->mItemList.size(), c.labels.size());
    for (size_t i = 0; i < c.labels.size(); ++i) {
      SCOPED_TRACE(i);
      engine::GameObject* row = cell->mItemList[i].Get();
      ASSERT_NE(row, nullptr);
      EXPECT_FLOAT_EQ(row->transform().localPosition().y, cell->ItemNode->transform().localPosition().y + 62.0f * i);
      auto* lab = row->transform().Find("ItemLab");
      auto* done = row->transform().Find("CompleteImg");
      EXPECT_EQ(lab->gameObject().activeSelf(), !c.labels[i].empty());
      EXPECT_EQ(done->gameObject().activeSelf(), c.labels[i].empty());
      if (!c.labels[i].empty()) {
        EXPECT_EQ(lab->gameObject().GetComponent<engine::Text>()->text, c.labels[i]);
      }
      EXPECT_EQ(row->transform().Find("ItemIconImg")->gameObject().GetComponent<engine::Image>()->sprite.name(),
                "ui_dining_car_icon_" + std::to_string(c.wants[i][0] + 1));
    }
    EXPECT_EQ(cell->PeopleImg->sprite.name(), "ui_dining_car_npc_4");
    EXPECT_EQ(cell->GoldLab->text, c.rewardText);
    const bool gems = c.orderReward.rfind("1004", 0) == 0;
    EXPECT_EQ(cell->GoldImg->sprite.name(), gems ? "ui_commo_small_diamond" : "common_gold_small_new");
    cell->FlyReward();
    auto* fly = Find<CommonRewardViewLogic>();
    ASSERT_NE(fly, nullptr) << "the reward flies to its counter";
    EXPECT_EQ(fly->data->rewardVo.id, gems ? 1004 : 1001);
    EXPECT_EQ(fly->data->rewardType, gems ? RewardType::SingMoney : RewardType::SingCoin2);
    v->CloseView();
    Step(20, 0.05f);
    for (auto* left = Find<Orv::BaseViewLogic>(); left; left = Find<Orv::BaseViewLogic>()) {
      left->CloseView();
      Step(2);
    }
  }
}

// With every seat wanting three flavours (the tallest bubbles), the help button and the count-down stand
// clear of the order bubbles: a "?" half under the left order card cannot be read or tapped whole.
TEST_F(DiningCarViewTest, TheHelpButtonAndTheTimerStandClearOfTheTallestOrders) {
  for (int seat = 1; seat <= 3; ++seat) Seat(seat, {{0, 2, 0}, {3, 3, 0}, {4, 1, 0}}, seat);
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  auto worldRect = [](const engine::GameObject& g) {
    engine::Vector3 c[4];
    g.rectTransform()->GetWorldCorners(c);
    return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  for (const char* name : {"ViewNode/HelpBtn", "ViewNode/TimeBg"}) {
    SCOPED_TRACE(name);
    const engine::Transform* node = v->transform().Find(name);
    ASSERT_NE(node, nullptr);
    const auto a = worldRect(node->gameObject());
    for (DiningCarPeopleItemLogic* cell : {v->m_PeopleItem1.Get(), v->m_PeopleItem2.Get(), v->m_PeopleItem3.Get()}) {
      ASSERT_NE(cell, nullptr);
      ASSERT_EQ(cell->mItemList.size(), 3u);
      const auto b = worldRect(cell->BubbleImg->gameObject());
      const bool apart = a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
      EXPECT_TRUE(apart) << "overlaps " << cell->gameObject().name() << "'s order bubble by "
                         << std::min(a[3], b[3]) - std::max(a[1], b[1]) << " units";
    }
  }
}

TEST_F(DiningCarViewTest, TheHelpShowsItsTipsAndPlaysItsClips) {
  DiningCarViewLogic* v = OpenScreen();
  ASSERT_NE(v, nullptr);
  Orv::CallTrace::Clear();
  v->OnClickHelp();
  Step(1, 0.05f);
  auto* help = Find<DiningHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "while the entry clip plays";
  Step(10, 0.05f);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  EXPECT_EQ(help->InfoLab1->text, LocalizedLang::GetUIValueByKey(std::string("ice_cream_tips1")));
  EXPECT_EQ(help->InfoLab2->text, LocalizedLang::GetUIValueByKey(std::string("ice_cream_tips2")));
  EXPECT_EQ(help->InfoLab3->text, LocalizedLang::GetUIValueByKey(std::string("Rank_Course3")));
  EXPECT_EQ(help->ClickText->text, LocalizedLang::GetUIValueByKey(std::string("Click_continue")));
  EXPECT_EQ(help->CompleteImg->sprite.name(), "complete_en");
  ASSERT_FALSE(Dots().empty());
  EXPECT_NE(Dots()[0].find(R"("IcecreamActivity_interface_open_id":2,"IcecreamActivity_interface_open_way":1)"), std::string::npos);
  std::vector<int> heard;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MAIN_POP_CLOSE_SHOW,
      Orv::EventListener::Forever([&heard](int t, const engine::EventData&) { heard.push_back(t); }, "dining-help-test"));
  help->OnClickClose();
  help->OnClickClose();
  Step(10, 0.05f);
  EXPECT_EQ(Find<DiningHelpViewLogic>(), nullptr);
  EXPECT_EQ(heard, (std::vector<int>{1064}));
  EXPECT_NE(Find<DiningCarViewLogic>(), nullptr) << "the screen stays";
}

TEST_F(DiningCarViewTest, TheIconsTapAndTheTownsTouchOpenTheScreenWithTheirStates) {
  Orv::RegisterRestaurantEvents();
  engine::GameObject* icon = engine::Layout::Instantiate("Prefab/Home/Icons/DiningCarIconView", nullptr);
  ASSERT_NE(icon, nullptr);
  icon->GetComponent<DiningCarIconViewLogic>()->OnClickUI();
  Step(2);
  DiningCarViewLogic* v = Find<DiningCarViewLogic>();
  ASSERT_NE(v, nullptr) << "the icon opens the screen";
  EXPECT_EQ(v->Data->state, 2);
  v->CloseView();
  Step(10);
  engine::Destroy(icon);

  engine::GameObject& object = engine::GameObject::Create("town_dining_car");
  auto& touch = object.AddComponent<SimplePolygonTouchMono>();
  struct Case {
    const char* name;
    SimplePolygonTouchMonoType type;
    int exchange;
    bool opens;
  };
  const Case cases[] = {{"the dining car", SimplePolygonTouchMonoType::DiningCar, 0, true},
                        {"another object", SimplePolygonTouchMonoType::Christmas, 0, false},
                        {"the event closed", SimplePolygonTouchMonoType::DiningCar, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    touch.MonoType = c.type;
    RunExchange(c.exchange);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::SCENE_CLICK_EVENT,
                                                engine::EventData(static_cast<const engine::Object*>(&touch)));
    Step(2);
    DiningCarViewLogic* opened = Find<DiningCarViewLogic>();
    EXPECT_EQ(opened != nullptr, c.opens);
    if (!opened) continue;
    EXPECT_EQ(opened->Data->state, 3);
    opened->CloseView();
    Step(10);
  }
  engine::Destroy(&object);
}

}  // namespace
}  // namespace yelvo::test
