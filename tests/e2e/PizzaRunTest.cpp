// The whole game with the pizza delivery the stand-in server lists from the run's own seed
// (tools/gameserver/activities.json): a won main-line level adds a pizza, the home icon opens the pizza
// screen, a tap on a customer selects it and the deliver button sends the order; the delivery reaches the
// server's save, the arrival pays the order, and after a restart the orders are the same and the car
// resumes part-way along its path. A first visit, opened by the home queue, plays the screen's tutorial:
// its finger is drawn on the tutorial's customer and a tap where it points ends the tutorial; a screen
// closed under its tutorial ends it, and the next opening plays it again; after it, a Deliver for more
// pizzas than in hand answers with the not-enough pop-up whichever customer is chosen.
#include <gtest/gtest.h>

#include <map>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "e2e/StoreRunTestFixture.h"
#include "e2e/WheelSwipe.h"
#include "engine/render/Texture2D.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "level/StarLackAlertViewLogic.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/pizza/TakeawayCarUILogic.h"
#include "restaurantevents/pizza/TakeawayHeadUILogic.h"
#include "restaurantevents/pizza/TakeawayIconUIViewLogic.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "results/SuccessViewLogic.h"
#include "server/ServerManager.h"
#include "restaurantevents/pizza/TakeawayBoxUILogic.h"
#include "story/tutorial/GuideManager.h"
#include "story/tutorial/GuideOverlays.h"
#include "tasks/panel/TaskViewLogic.h"

namespace yelvo::test {
namespace {

class PizzaRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override {
    return {"--activities", std::string(YELVO_SOURCE_DIR) + "/tools/gameserver/activities.json"};
  }
  static TakeawayModel& Pizza() { return *ObjectManager::GetInstance().takeawayModel; }
  static bool Drawing() {
    GameViewLogic* v = Showing<GameViewLogic>();
    return v && v->m_stateMachine && v->m_stateMachine->GetCurStateType() == StateType::DrawingWords &&
           Showing<GameUIViewLogic>();
  }
  // Pop-ups the home queue shows by itself (the pizza screen among them) are closed.
  static void CloseQueued() {
    for (int i = 0; i < 6; ++i) {
      if (auto* pizza = Showing<TakeawayViewLogic>()) pizza->CloseView();
      Frames(30);
    }
  }
  // Taps the head of the customer at `spot` and waits for the details to settle on it; false without a head.
  static bool TapCustomer(TakeawayViewLogic& screen, int32_t spot) {
    engine::Transform* node = screen.npcPosNodeArr[spot].Get();
    auto* head = node && node->childCount() ? node->GetChild(0)->gameObject().GetComponent<TakeawayHeadUILogic>() : nullptr;
    if (!head) return false;
    Tap(*head->ContentNode, 1);
    Wait([&] { return screen.SelectedSpot() == spot && screen.mTouchStateCount == 0; }, 60 * 5);
    return true;
  }
  static TakeawayViewLogic* OpenFromIcon(MainUIViewLogic& home) {
    home.CheckRightTopPopShow(true);
    Frames(60);
    auto* icon = home.gameObject().GetComponentInChildren<TakeawayIconUIViewLogic>();
    EXPECT_NE(icon, nullptr) << "the pizza icon is on the home screen";
    if (!icon) return nullptr;
    Tap(icon->gameObject(), 1);
    Wait([] { return Showing<TakeawayViewLogic>() != nullptr; }, 60 * 5);
    Frames(90);
    return Showing<TakeawayViewLogic>();
  }
};

TEST_F(PizzaRunTest, AWonLevelsPizzaIsDeliveredPaidAndTheTripResumesAfterARestart) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(Wait([] { return Pizza().activityDataVo.activitySoleId == "7022"; })) << "the seed's pizza period";
  ASSERT_TRUE(Pizza().CheckOpen());
  GuideManager::Instance().FinishAllGuide();
  GuideManager::Instance().HasOpenGuide = false;
  CloseQueued();
  ASSERT_EQ(Pizza().modelDataVO.npcDataDic.size(), 4u) << "four customers wait";

  // A main-line level won through the input queue gives its pizza.
  const int32_t before = Pizza().GetOwnItemNum();
  ASSERT_TRUE(home->PlayGameBtn.Get());
  Tap(home->PlayGameBtn->gameObject(), 1);
  FramesUntil(Drawing, 60 * 30);
  ASSERT_TRUE(Drawing()) << "the play button opens the level";
  {
    GameViewLogic* view = Showing<GameViewLogic>();
    GameUIViewLogic* ui = Showing<GameUIViewLogic>();
    for (const std::string& w : view->csvData->RightWordsList) {
      if (!Drawing()) break;
      SwipeWordOnWheel(*ui, w, [] { Frames(1); });
      Frames(150);
    }
  }
  FramesUntil([] { return Showing<SuccessViewLogic>() != nullptr; }, 60 * 15);
  SuccessViewLogic* results = Showing<SuccessViewLogic>();
  ASSERT_NE(results, nullptr) << "the results follow the win";
  EXPECT_EQ(Pizza().GetOwnItemNum(), before + 1) << "the won level's pizza";
  // Below the stage that shows the next button, the results' one button goes home.
  FramesUntil([&] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 10);
  ASSERT_TRUE(results->CommonButton->gameObject().activeInHierarchy());
  Tap(results->CommonButton->gameObject(), 1);
  // Home through the task panel the new stars open.
  Wait([] { return Showing<TaskViewLogic>() != nullptr; }, 60 * 20);
  if (TaskViewLogic* tasks = Showing<TaskViewLogic>()) tasks->CloseView();
  Wait([] { return Showing<MainUIViewLogic>() && !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 20);
  home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  CloseQueued();

  // Enough pizzas for the cheapest order (a restarted period may have spent some): the icon, a head, deliver.
  Pizza().AddOwnItemNum(20);
  TakeawayViewLogic* screen = OpenFromIcon(*home);
  ASSERT_NE(screen, nullptr);
  int32_t spot = -1;
  for (const auto& [s, o] : Pizza().modelDataVO.npcDataDic)
    if (o.state == 0 && Pizza().GetNpcConfig(o.id)->needTime > 0 && s != screen->SelectedSpot()) spot = s;
  ASSERT_GE(spot, 0);
  ASSERT_TRUE(TapCustomer(*screen, spot));
  ASSERT_EQ(screen->SelectedSpot(), spot) << "the tapped customer is selected";
  const int32_t progress = Pizza().GetProgressNum();
  Tap(*screen->BtnDeliver, 1);
  Wait([&] { return Pizza().modelDataVO.npcDataDic.get(spot)->state == 1; }, 60 * 5);
  const TakeawayModelNpcData order = *Pizza().modelDataVO.npcDataDic.get(spot);
  ASSERT_EQ(order.state, 1) << "the order is on its way";
  EXPECT_EQ(Pizza().GetProgressNum(), progress + 1);

  // The change reaches the server's save with the next upload.
  ServerManager::Instance().UpdateServerItemToServer();
  bool sent = false;
  ServerManager::Instance().SendDataBack([&](bool ok) { sent = ok; });
  ASSERT_TRUE(Wait([&] { return sent; }, 60 * 20));
  EXPECT_NE(DeviceTestJson("/test/save").dump().find("KEY_TAKEAWAY_PRO"), std::string::npos);

  // After a restart the orders are the same and the car resumes part-way.
  const int64_t trip = Pizza().GetNpcConfig(order.id)->needTime;
  const auto orders = Pizza().modelDataVO.ToJson();
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  engine::Clock::SetNowMillis(engine::Clock::UnixMillis() + trip * 500, false);  // half the trip later
  home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  GuideManager::Instance().FinishAllGuide();
  GuideManager::Instance().HasOpenGuide = false;
  CloseQueued();
  EXPECT_EQ(Pizza().modelDataVO.ToJson(), orders) << "the same orders";
  screen = OpenFromIcon(*home);
  ASSERT_NE(screen, nullptr);
  TakeawayCarUILogic* car = nullptr;
  for (size_t i = 0; i < screen->ImgCarNode->childCount(); ++i)
    if (auto* c = screen->ImgCarNode->GetChild(i)->gameObject().GetComponent<TakeawayCarUILogic>(); c && c->mPositionIdx == spot)
      car = c;
  ASSERT_NE(car, nullptr) << "the order's car drives again";
  EXPECT_EQ(car->m_status, 1) << "still on its way";
  // Part-way along: some of the path behind it, some still ahead (the drawn spot's path may be short).
  EXPECT_LT(car->positionList.size(), TakeawayCarUILogic::_GetPathPositionList(spot).size()) << "part-way along";
  EXPECT_GT(car->positionList.size(), 0u) << "not yet arrived";

  // The clock passes the arrival: the order is paid and leaves.
  const int coins = ObjectManager::GetInstance().itemDataModel->GetItemNum(1001);
  engine::Clock::SetNowMillis((order.endTime + 2) * 1000, false);
  Wait([&] { return !Pizza().modelDataVO.npcDataDic.contains(spot) || Pizza().modelDataVO.npcDataDic.get(spot)->state != 1; },
       60 * 10);
  Frames(180);
  EXPECT_GT(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001) + ObjectManager::GetInstance().itemDataModel->GetItemNum(1004),
            coins) << "the order's rewards are paid";
}

// A won level queues the pizza screen for the home screen; the player opens it from its icon first. Once
// there, the queued showing is spent: a delivery, then one tap on the top bar's back button leaves, and
// the screen stays closed.
TEST_F(PizzaRunTest, OneTapOnBackAfterADeliveryLeavesThoughAWonLevelHadQueuedTheScreen) {
  WriteHome(ReadHome("task_line_home.json"));
  MainPopManager::Instance().CanPop = false;  // the queue has not reached the pizza screen yet
  MainUIViewLogic* home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  GuideManager::Instance().FinishAllGuide();
  GuideManager::Instance().HasOpenGuide = false;
  ASSERT_TRUE(Wait([] { return Pizza().CheckOpen(); }, 60 * 20)) << "the seed's pizza period";
  MainPopCheckData request(MainPopId::TAKEAWAY);
  request.isForcePop = true;
  MainPopManager::Instance().AddMainPop(request, 0);  // as the results screen of a won level does
  Pizza().AddOwnItemNum(20);
  TakeawayViewLogic* screen = OpenFromIcon(*home);
  ASSERT_NE(screen, nullptr);
  MainPopManager::Instance().CanPop = true;
  const int32_t spot = screen->SelectedSpot();
  ASSERT_GE(spot, 0);
  ASSERT_TRUE(screen->BtnDeliver->activeInHierarchy()) << "a waiting order is selected";
  Tap(*screen->BtnDeliver, 1);
  ASSERT_TRUE(Wait([&] { return Pizza().modelDataVO.npcDataDic.get(spot)->state == 1 && screen->mTouchStateCount == 0; }, 60 * 5))
      << "delivered, the panel shows the trip";
  Frames(60);
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  ASSERT_TRUE(bar && bar->nodes.BackNode.Get() && bar->nodes.BackNode->gameObject().activeInHierarchy());
  Tap(bar->nodes.BackNode->gameObject(), 1);
  Frames(60 * 3);
  EXPECT_EQ(Showing<TakeawayViewLogic>(), nullptr) << "the screen is closed and not shown again";
}

// An order on its way finished by a watched advert is paid at once; from that moment until the panel
// moves on to the next customer it reads as delivered: no time left to wait, and no advert to watch.
TEST_F(PizzaRunTest, AnOrderFinishedByAnAdvertReadsDeliveredFromThePaymentOn) {
  WriteHome(ReadHome("task_line_home.json"));
  MainPopManager::Instance().CanPop = false;
  MainUIViewLogic* home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  GuideManager::Instance().FinishAllGuide();
  GuideManager::Instance().HasOpenGuide = false;
  ASSERT_TRUE(Wait([] { return Pizza().CheckOpen(); }, 60 * 20)) << "the seed's pizza period";
  Pizza().AddOwnItemNum(20);
  TakeawayViewLogic* screen = OpenFromIcon(*home);
  ASSERT_NE(screen, nullptr);
  int32_t spot = -1;
  for (const auto& [s, o] : Pizza().modelDataVO.npcDataDic)
    if (o.state == 0 && Pizza().GetNpcConfig(o.id)->needTime > 0) spot = s;
  ASSERT_GE(spot, 0) << "an order with a trip";
  if (spot != screen->SelectedSpot()) {
    ASSERT_TRUE(TapCustomer(*screen, spot));
  }
  ASSERT_EQ(screen->SelectedSpot(), spot);
  Tap(*screen->BtnDeliver, 1);
  ASSERT_TRUE(Wait([&] { return Pizza().modelDataVO.npcDataDic.get(spot)->state == 1 && screen->mTouchStateCount == 0; }, 60 * 5));
  Frames(30);
  ASSERT_TRUE(screen->VideoButton->activeInHierarchy()) << "an order on its way offers the advert";
  const std::string waitTitle = screen->LabTime2Title->text;

  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  const int coins = items.GetItemNum(1001);
  SDKManager::Instance().rewardVideoReady = true;
  Tap(*screen->VideoButton, 1);
  SDKManager::Instance().FinishRewardVideo(true);
  SDKManager::Instance().rewardVideoReady = false;
  ASSERT_TRUE(Wait([&] { return items.GetItemNum(1001) > coins; }, 60 * 2)) << "the advert pays the order";
  int watched = 0;
  for (int frame = 0; frame < 60 * 5 && screen->SelectedSpot() == spot; ++frame, Frames(1)) {
    if (!screen->ShowNode2->activeInHierarchy()) continue;
    ++watched;
    ASSERT_FALSE(screen->VideoButton->activeInHierarchy()) << "frame " << frame << ": the paid order still offers its advert";
    ASSERT_NE(screen->LabTime2Title->text, waitTitle) << "frame " << frame << ": the paid order still reads as on its way";
    ASSERT_FALSE(screen->LabTime2Time->gameObject().activeInHierarchy()) << "frame " << frame << ": a wait is shown";
  }
  EXPECT_GT(watched, 0) << "the panel showed the paid order before moving on";
}

// The pizza screen's tutorial on a home whose town tutorials (and the dice board's) are done.
class PizzaTutorialRunTest : public PizzaRunTest {
 protected:
  static GuideManager& Guide() { return GuideManager::Instance(); }
  // A logged-in home with the pizza tutorial to come and the seed's period taken; null when the home
  // screen did not come.
  MainUIViewLogic* ToHomeBeforeThePizzaTutorial() {
    engine::PlayerPrefs::UseMemory(false);
    WriteHome(ReadHome("task_line_home.json"));
    engine::PlayerPrefs::SetString("GUIDE_VO", R"({"list":["Guide_1_001_1","Guide_1_001_2","Guide_2_001","Guide_2_002",)"
                                               R"("Guide_2_003","Guide_3_001","Guide_5_001","Guide_5_004","Guide_5_002","Guide_5_021"]})");
    MainUIViewLogic* home = ToHomeLoggedIn();
    EXPECT_TRUE(Wait([] { return Pizza().CheckOpen(); })) << "the seed's pizza period";
    return home;
  }
  // Frames until the open screen's tutorial waits for its tap (its touch mask lets its customer through);
  // the spot head it points at, else null.
  static TakeawayHeadUILogic* WaitForTheTutorialsTap(TakeawayViewLogic& screen) {
    InterceptViewLogic* mask = Guide().InterceptView();
    if (!mask || !Wait([&] { return Guide().playCmdName == TakeawayModel::kGuideName && !mask->TouchGameObject.empty(); }, 60 * 10))
      return nullptr;
    Frames(30);  // the finger's fade-in
    for (const auto& [s, o] : Pizza().modelDataVO.npcDataDic)
      if (engine::Transform* node = o.guideState == 1 ? screen.npcPosNodeArr[s].Get() : nullptr)
        for (size_t i = 0; i < node->childCount(); ++i)
          if (auto* head = node->GetChild(i)->gameObject().GetComponent<TakeawayHeadUILogic>(); head && !head->gameObject().IsBeingDestroyed())
            return head;
    return nullptr;
  }
  // Where the tutorial's one finger points (its tip) on screen, checked to stand on `head` and to be
  // drawn (the frame around its tip changes when it is hidden, where frames are drawn).
  static engine::Vector2 FingerTipOn(const TakeawayHeadUILogic& head) {
    FingerViewLogic* finger = Guide().FingerView();
    EXPECT_TRUE(finger && finger->FingerObj.size() == 1u);
    engine::GameObject* hand = finger && !finger->FingerObj.empty() ? finger->FingerObj[0].FingerObject.Get() : nullptr;
    EXPECT_TRUE(hand && hand->activeInHierarchy());
    if (!hand) return {};
    EXPECT_EQ(finger->FingerObj[0].Object.Get(), &head.gameObject()) << "the finger is on the tutorial's customer";
    engine::Canvas* canvas = head.gameObject().GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    const engine::Vector2 tip = engine::RectTransformUtility::WorldToScreenPoint(cam, hand->transform().position());
    if (auto with = Picture()) {
      hand->SetActive(false);
      auto without = Picture();
      hand->SetActive(true);
      int changed = 0;
      for (int y = static_cast<int>(tip.y) - 90; without && y <= static_cast<int>(tip.y) + 90; ++y)
        for (int x = static_cast<int>(tip.x) - 90; x <= static_cast<int>(tip.x) + 90; ++x) {
          if (x < 0 || y < 0 || x >= with->width || y >= with->height) continue;
          const engine::Color32 a = with->GetPixel32(x, y), b = without->GetPixel32(x, y);
          if (a.r != b.r || a.g != b.g || a.b != b.b) ++changed;
        }
      EXPECT_GT(changed, 400) << "the finger shows on the screen";
    }
    return tip;
  }
  // The tutorial's speech box stands whole on the screen and hides no customer's head on the map, nor the
  // progress bar with its boxes, nor the pizzas in hand, nor the shop and help buttons beside them, nor the
  // header (the count-down pill) and the top bar over it (its title, counters and buttons), nor Deliver,
  // nor the order card's title row (its title, pizza and count) and the customer's pin beside the card.
  // It may lie over the card's lines beneath its title: the one tap the step asks for redraws them with
  // the tapped customer's order as the box goes.
  static void ExpectTheSpeechBoxClearOfTheMapAndTheHeader(TakeawayViewLogic& screen) {
    GuideViewLogic* guide = Guide().GuideView();
    ASSERT_TRUE(guide && guide->Dialogue.Get() && guide->Dialogue->activeInHierarchy()) << "the speech box shows";
    engine::Canvas* canvas = screen.gameObject().GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    struct Box {
      float left, bottom, right, top;
      bool Meets(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    };
    const auto box = [cam](const engine::RectTransform& t) {
      engine::Vector3 k[4];
      t.GetWorldCorners(k);
      const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(cam, k[0]);
      const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(cam, k[2]);
      return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    std::vector<std::pair<std::string, Box>> kept;
    ASSERT_TRUE(screen.BtnDeliverLab.Get() && screen.BtnDeliverLab->gameObject().activeInHierarchy()) << "Deliver shows";
    kept.emplace_back("Deliver", box(*screen.BtnDeliverLab->rectTransform()));
    // The progress bar with its count and its boxes (their gifts and numbers).
    if (screen.ProgressNode.Get()) kept.emplace_back("the progress bar", box(*screen.ProgressNode->rectTransform()));
    if (screen.LabOrderNum.Get()) kept.emplace_back("the progress count", box(*screen.LabOrderNum->rectTransform()));
    for (engine::GameObject* top : {screen.OwnNode.Get(), screen.ShopBtn.Get(), screen.HelpBtn.Get()})
      if (top && top->activeInHierarchy()) kept.emplace_back(top->name(), box(*top->rectTransform()));
    EXPECT_TRUE(screen.OwnNode.Get() && screen.OwnNode->activeInHierarchy()) << "the pizzas in hand show";
    for (TakeawayBoxUILogic* b : screen.gameObject().GetComponentsInChildren<TakeawayBoxUILogic>())
      for (engine::Component* part : {static_cast<engine::Component*>(b->BoxBtn.Get()), static_cast<engine::Component*>(b->BoxLab1.Get())})
        if (part && part->gameObject().activeInHierarchy()) kept.emplace_back("a progress box", box(*part->gameObject().rectTransform()));
    for (TakeawayHeadUILogic* head : screen.gameObject().GetComponentsInChildren<TakeawayHeadUILogic>())
      if (head->ContentNode.Get() && head->ContentNode->activeInHierarchy() &&
          !(screen.ShowHeadNode.Get() && head->transform().IsChildOf(*screen.ShowHeadNode)))
        kept.emplace_back("a customer's head", box(*head->ContentNode->rectTransform()));
    for (engine::Component* row : {static_cast<engine::Component*>(screen.LabShow1Title.Get()),
                                   static_cast<engine::Component*>(screen.ImgShow1Icon.Get()),
                                   static_cast<engine::Component*>(screen.LabShow1Num.Get())})
      if (row && row->gameObject().activeInHierarchy()) kept.emplace_back("the card's " + row->gameObject().name(), box(*row->gameObject().rectTransform()));
    EXPECT_TRUE(screen.LabShow1Title.Get() && screen.LabShow1Title->gameObject().activeInHierarchy()) << "the card's title shows";
    int pins = 0;
    if (screen.ShowHeadNode.Get())
      for (TakeawayHeadUILogic* pin : screen.ShowHeadNode->gameObject().GetComponentsInChildren<TakeawayHeadUILogic>())
        if (pin->ContentNode.Get() && pin->ContentNode->activeInHierarchy()) {
          kept.emplace_back("the card's customer pin", box(*pin->ContentNode->rectTransform()));
          ++pins;
        }
    EXPECT_GT(pins, 0) << "the card shows its customer's pin";
    if (screen.CountDownTimeText.Get() && screen.CountDownTimeText->gameObject().activeInHierarchy())
      kept.emplace_back("the count-down pill", box(*screen.CountDownTimeText->transform().parent()->gameObject().rectTransform()));
    EXPECT_TRUE(screen.CountDownTimeText.Get() && screen.CountDownTimeText->gameObject().activeInHierarchy())
        << "the count-down shows";
    if (TopUIViewLogic* top = Showing<TopUIViewLogic>()) {
      for (engine::Button* b : top->gameObject().GetComponentsInChildren<engine::Button>())
        if (b->gameObject().activeInHierarchy()) kept.emplace_back("the top bar's " + b->gameObject().name(), box(*b->gameObject().rectTransform()));
      for (engine::Text* t : top->gameObject().GetComponentsInChildren<engine::Text>())
        if (t->gameObject().activeInHierarchy() && !t->text.empty())
          kept.emplace_back("the top bar's \"" + t->text + "\"", box(*t->rectTransform()));
    } else {
      ADD_FAILURE() << "the top bar shows over the screen";
    }
    std::erase_if(kept, [](const auto& k) { return k.second.right <= k.second.left || k.second.top <= k.second.bottom; });
    const Box whole = box(*screen.ContentBg->rectTransform());
    int boxes = 0;
    for (engine::RectTransform* part : guide->Dialogue->GetComponentsInChildren<engine::RectTransform>()) {
      if (&part->gameObject() == guide->Dialogue.Get() || !part->gameObject().GetComponent<engine::Image>()) continue;
      const Box b = box(*part);
      if (b.right <= b.left || b.top <= b.bottom) continue;  // draws nothing
      ++boxes;
      EXPECT_TRUE(b.left >= whole.left && b.right <= whole.right) << part->gameObject().name() << " off the screen";
      for (const auto& [what, k] : kept)
        EXPECT_FALSE(b.Meets(k)) << part->gameObject().name() << " (" << b.left << "," << b.bottom << ")-(" << b.right << ","
                                 << b.top << ") over " << what << " (" << k.left << "," << k.bottom << ")-(" << k.right
                                 << "," << k.top << ")";
    }
    EXPECT_GT(boxes, 0) << "the speech box's pictures";
  }
  // A tap where the finger points reaches the customer through the mask: the tutorial ends, is kept as
  // done and puts its overlays down.
  static void TapWhereTheFingerPointsEndsTheTutorial(engine::Vector2 tip) {
    TapAt(tip, 1);
    ASSERT_TRUE(Wait([] { return Guide().mGuideModel.IsFinish(TakeawayModel::kGuideName); }, 60 * 5))
        << "the tap goes on to the end of the tutorial";
    Frames(30);
    EXPECT_FALSE(Guide().IsPlayGuide());
    EXPECT_TRUE(Guide().FingerView()->FingerObj.empty());
    EXPECT_FALSE(Guide().InterceptView()->gameObject().activeInHierarchy()) << "the touch mask is down";
  }
};

TEST_F(PizzaTutorialRunTest, TheFirstVisitsTutorialPointsAtItsCustomerAndATapWhereItPointsGoesOn) {
  ASSERT_NE(ToHomeBeforeThePizzaTutorial(), nullptr);
  // The home queue's other pop-ups are left; it opens the pizza screen by itself.
  for (int i = 0; i < 40 && !Showing<TakeawayViewLogic>(); ++i)
    CloseQueuedViews([](Orv::BaseViewLogic& v) { return dynamic_cast<TakeawayViewLogic*>(&v) != nullptr; }, 1);
  TakeawayViewLogic* screen = Showing<TakeawayViewLogic>();
  ASSERT_NE(screen, nullptr) << "the home queue opens the pizza screen";
  TakeawayHeadUILogic* head = WaitForTheTutorialsTap(*screen);
  ASSERT_NE(head, nullptr) << "the screen's tutorial reaches its tap on its customer";
  EXPECT_EQ(head->gameObject().name(), TakeawayHeadUILogic::kGuideName);
  ExpectTheSpeechBoxClearOfTheMapAndTheHeader(*screen);
  TapWhereTheFingerPointsEndsTheTutorial(FingerTipOn(*head));
  // The screen answers the player again: another customer is selected by a tap.
  int32_t other = -1;
  for (const auto& [s, o] : Pizza().modelDataVO.npcDataDic)
    if (s != screen->SelectedSpot() && o.state == 0) other = s;
  ASSERT_GE(other, 0);
  Tap(*screen->npcPosNodeArr[other]->GetChild(0)->gameObject().GetComponent<TakeawayHeadUILogic>()->ContentNode, 1);
  EXPECT_TRUE(Wait([&] { return screen->SelectedSpot() == other; }, 60 * 5)) << "a tap on another customer selects it";
}

// The screen closed under its tutorial (the task panel's close-all event closes it at once): the
// tutorial, whose customer went with the screen, ends without being kept as done, and the screen
// opened again from its icon plays it again on its own customer.
TEST_F(PizzaTutorialRunTest, AScreenClosedUnderItsTutorialEndsItAndTheNextOpeningPlaysItAgain) {
  MainUIViewLogic* home = ToHomeBeforeThePizzaTutorial();
  ASSERT_NE(home, nullptr);
  for (int i = 0; i < 40 && !Showing<TakeawayViewLogic>(); ++i)
    CloseQueuedViews([](Orv::BaseViewLogic& v) { return dynamic_cast<TakeawayViewLogic*>(&v) != nullptr; }, 1);
  TakeawayViewLogic* screen = Showing<TakeawayViewLogic>();
  ASSERT_NE(screen, nullptr) << "the home queue opens the pizza screen";
  ASSERT_NE(WaitForTheTutorialsTap(*screen), nullptr);
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::CloseTaskView);
  Frames(30);
  ASSERT_EQ(Showing<TakeawayViewLogic>(), nullptr);
  EXPECT_FALSE(Guide().IsPlayGuide()) << "the tutorial ends with its screen";
  EXPECT_FALSE(Guide().mGuideModel.IsFinish(TakeawayModel::kGuideName)) << "not kept as done";
  EXPECT_FALSE(Guide().InterceptView()->gameObject().activeInHierarchy()) << "its touch mask is down";
  CloseQueuedViews();
  screen = OpenFromIcon(*home);
  ASSERT_NE(screen, nullptr);
  TakeawayHeadUILogic* head = WaitForTheTutorialsTap(*screen);
  ASSERT_NE(head, nullptr) << "the tutorial plays again on the screen opened again";
  TapWhereTheFingerPointsEndsTheTutorial(FingerTipOn(*head));
}

// Opened from its icon, as a player does on the first visit: once the tutorial is over, a Deliver for an
// order bigger than the pizzas in hand answers with the not-enough pop-up, for each customer tried.
TEST_F(PizzaTutorialRunTest, AfterTheTutorialDeliverWithTooFewPizzasAnswersForEachCustomer) {
  MainUIViewLogic* home = ToHomeBeforeThePizzaTutorial();
  ASSERT_NE(home, nullptr);
  for (int i = 0; i < 40 && !Showing<TakeawayViewLogic>(); ++i)
    CloseQueuedViews([](Orv::BaseViewLogic& v) { return dynamic_cast<TakeawayViewLogic*>(&v) != nullptr; }, 1);
  if (auto* queued = Showing<TakeawayViewLogic>()) queued->CloseView();
  Frames(30);
  CloseQueuedViews();
  TakeawayViewLogic* screen = OpenFromIcon(*home);
  ASSERT_NE(screen, nullptr);
  TakeawayHeadUILogic* head = WaitForTheTutorialsTap(*screen);
  ASSERT_NE(head, nullptr);
  TapWhereTheFingerPointsEndsTheTutorial(FingerTipOn(*head));
  Frames(60);
  int tried = 0;
  for (const auto& [spot, order] : std::map(Pizza().modelDataVO.npcDataDic.begin(), Pizza().modelDataVO.npcDataDic.end())) {
    if (order.state != 0) continue;
    const TakeawayModelNpcConfigData* row = Pizza().GetNpcConfig(order.id);
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE("spot " + std::to_string(spot));
    Pizza().m_OwnItemNum = row->consumeNum - 1;
    if (screen->SelectedSpot() != spot) {
      Tap(*screen->npcPosNodeArr[spot]->GetChild(0)->gameObject().GetComponent<TakeawayHeadUILogic>()->ContentNode, 1);
      ASSERT_TRUE(Wait([&] { return screen->SelectedSpot() == spot; }, 60 * 5));
    }
    Frames(60);
    ASSERT_TRUE(screen->BtnDeliver.Get() && screen->BtnDeliver->activeInHierarchy());
    Tap(*screen->BtnDeliver, 1);
    Wait([] { return Showing<StarLackAlertViewLogic>() != nullptr; }, 60 * 3);
    StarLackAlertViewLogic* lack = Showing<StarLackAlertViewLogic>();
    ASSERT_NE(lack, nullptr) << "Deliver with " << Pizza().m_OwnItemNum << " of " << row->consumeNum << " pizzas answers";
    Frames(60);
    lack->OnClickClose();
    ASSERT_TRUE(Wait([] { return Showing<StarLackAlertViewLogic>() == nullptr; }, 60 * 3));
    Frames(30);
    ++tried;
  }
  EXPECT_GE(tried, 2);
}

}  // namespace
}  // namespace yelvo::test
