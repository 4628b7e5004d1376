// The home screen and the top bar: their request stacks, the counters, and an arrival home that shows
// the due pop-ups one after another.
#include <algorithm>
#include <array>
#include <functional>

#include "boot/UILOGO2Logic.h"
#include "boot/VersionUpdateViewLogic.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/MainPopFirstMoment.h"
#include "core/UserEventType.h"
#include "home/HomeTest.h"
#include "support/EngineTest.h"
#include "engine/app/Shell.h"
#include "home/FiveStarViewLogic.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "ui/TipViewLogic.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "player/LanguageModel.h"
#include "core/StaticDataManager.h"
#include "home/GameSettingNewHelpViewLogic.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/BackBtnViewLogic.h"
#include "home/MainPopEventData.h"
#include "home/MainPopModel.h"
#include "home/QuitGameAlertViewLogic.h"
#include "core/CustomEvent.h"
#include "home/TopUIViewCloseData.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "minigames/weekend/WeekendGoLeveHelpViewLogic.h"
#include "player/CsvDataCached.h"
#include "player/GameCSVType.h"
#include "core/ConditionCtrl.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/diningcar/IIcecreamVO.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurant/cookbook/CookBookViewLogic.h"
#include "skins/ChangeClothViewLogic.h"
#include "seasonevents/SignInViewLogic.h"
#include "shop/ShopViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "story/VxStoryManager.h"
#include "home/ChangeCharacterInfoViewLogic.h"
#include "home/MainMenuCatalogViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "restaurant/employ/CharacterHireViewLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/ITaskGiftItem.h"
#include "tasks/taskline/TownTaskManager.h"
#include "wordpuzzle/GameCsvData.h"

namespace yelvo::test {
namespace {

using T = TopUIInfoType;

class HomeScreenTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    Orv::ViewManager& vm = Orv::ViewManager::Instance();
    top = vm.ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false)->GetComponent<TopUIViewLogic>();
    home = vm.ShowView<MainUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false)->GetComponent<MainUIViewLogic>();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(home, nullptr);
    Queue().InitAutoBoardOrderConfig();
  }
  engine::GameObject& Owner(const char* name) { return engine::GameObject::Create(name); }
  static void EnterTown() { Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN); }
  static void AddState(std::vector<std::pair<T, int>> pairs) {
    engine::EventData::List list;
    for (auto [t, v] : pairs) list.push_back(engine::EventData::List{static_cast<int>(t), v});
    Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, list);
  }
  // A fresh home visit after the first (the queue emptied) with yesterday's sign-in behind the player.
  static void StartAVisitWithTheSignInDue() {
    Queue().ExitUpdatePopList();
    Models().userDataModel->userDataVo.isFirstEnterMain = false;
    SignedInYesterday();
    Models().mainPopModel->MarkPopClear();
  }
  // Closes every window over the home screen and its top bar.
  void CloseWindowsOverTheHome() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get() && h.Get() != home && h.Get() != top) h->CloseView();
  }
  // How large a bar item is drawn: its scale on the screen against the bar's own (0 while out).
  float Drawn(const engine::Button& item) const {
    return item.gameObject().activeInHierarchy() ? item.transform().lossyScale().x / top->transform().lossyScale().x : 0.0f;
  }
  // The bar through the first moment of the pop-up the queue has just opened, in frames of 0.02 s: how
  // many it ran, the most `shown` was drawn, the least `kept` was once past its show clip (15 frames).
  struct BarThroughTheMoment {
    int frames = 0;
    float mostShown = 0, leastKept = 1;
  };
  BarThroughTheMoment WatchTheBarThroughTheMoment(const engine::Button& shown, const engine::Button& kept) {
    BarThroughTheMoment seen;
    for (; seen.frames < 100 && MainPopFirstMoment::PopUpUnseen(); ++seen.frames) {
      Step(1, 0.02f);
      seen.mostShown = std::max(seen.mostShown, Drawn(shown));
      if (seen.frames >= 15) seen.leastKept = std::min(seen.leastKept, Drawn(kept));
    }
    return seen;
  }
  // A later home visit with nothing due, settled: the home and its bar alone.
  void AtAnIdleHome() {
    Queue().ExitUpdatePopList();
    Models().userDataModel->userDataVo.isFirstEnterMain = false;
    Models().mainPopModel->MarkPopClear();
    EnterTown();
    Step(20, 0.05f);
    Queue().SetCurrentSceneType(CurrentSceneType::MAIN);
    CloseWindowsOverTheHome();
    Step(10, 0.1f);
  }
  TopUIViewLogic* top = nullptr;
  MainUIViewLogic* home = nullptr;
};

// The home screen over the town shows only its buttons and counters: every text it shows on entry is a
// real label or count, and the sign of the screen's first form ("Your town is being built") is gone.
TEST_F(HomeScreenTest, TheScreenOverTheTownCarriesNoLeftoverSign) {
  EXPECT_EQ(home->gameObject().FindDeep("Sign"), nullptr);
  for (const engine::Text* t : home->gameObject().GetComponentsInChildren<engine::Text>(true)) {
    SCOPED_TRACE(t->gameObject().name());
    EXPECT_EQ(t->text.find("being built"), std::string::npos);
  }
}

// On the home screen's request the bar's shown buttons stand side by side: none lies over another (the
// menu button, which the layout shows without any request, once lay under the gem counter, so a tap
// meant for the menu opened the shop).
TEST_F(HomeScreenTest, TheBarsShownButtonsDoNotOverlap) {
  EnterTown();
  Step(3);
  const auto& n = top->nodes;
  ASSERT_NE(n.MenuNode.Get(), nullptr);
  EXPECT_TRUE(n.MenuNode->gameObject().activeInHierarchy()) << "the menu button is the layout's";
  std::vector<engine::GameObject*> shown;
  for (engine::Button* b : {n.SetNode.Get(), n.GoldNode.Get(), n.MoneyNode.Get(), n.StarNode.Get(), n.MenuNode.Get(),
                            n.HeadPortraitNode.Get()})
    if (b && b->gameObject().activeInHierarchy()) shown.push_back(&b->gameObject());
  ASSERT_GE(shown.size(), 5u) << "menu, settings, coins, gems, stars (and the portrait)";
  auto box = [](engine::GameObject* o) {
    engine::Vector3 c[4];
    o->rectTransform()->GetWorldCorners(c);
    return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      SCOPED_TRACE(shown[i]->name() + " / " + shown[j]->name());
      const auto a = box(shown[i]), b = box(shown[j]);
      const float overlapX = std::min(a[2], b[2]) - std::max(a[0], b[0]);
      const float overlapY = std::min(a[3], b[3]) - std::max(a[1], b[1]);
      EXPECT_FALSE(overlapX > 1e-4f && overlapY > 1e-4f);
    }
}

// The left column with every one of its ten event icons open, aligned either way: none stands on the
// buttons at the foot of the screen (the recipe, skin, dress-up, play, task and staff buttons) or on the
// fan page's place, and none leaves the screen; the column wraps into another beside it instead of
// running down into them (the fifth icon once lay under the recipe button and the sixth under the skin
// button, day labels and all; the fourth one's day label under the fan page's button).
TEST_F(HomeScreenTest, AFullLeftColumnWrapsClearOfTheButtonsAtTheFoot) {
  engine::GameObject* column = home->LeftLayouParent.Get();
  ASSERT_NE(column, nullptr);
  std::vector<engine::GameObject*> icons;
  for (int i = 1; i <= 10; ++i) {
    engine::GameObject& icon = engine::GameObject::Create("Icon" + std::to_string(i), nullptr, true);
    icon.rectTransform()->set_sizeDelta({96, 96});
    icon.transform().SetParent(&column->transform(), false);
    // The count-down label under the icon, as the event icons carry it.
    engine::GameObject& label = engine::GameObject::Create("timeBg", &icon.transform(), true);
    label.rectTransform()->set_sizeDelta({104, 28});
    label.rectTransform()->set_anchoredPosition({0, -44});
    icons.push_back(&icon);
    icons.push_back(&label);
  }
  for (const bool open : {false, true}) {
  SCOPED_TRACE(open ? "open" : "closed");
  home->AlignSideIcons(open);
  Step(2);
  auto box = [](const engine::GameObject& o) {
    engine::Vector3 c[4];
    o.rectTransform()->GetWorldCorners(c);
    return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return std::min(a[2], b[2]) - std::max(a[0], b[0]) > 1e-3f && std::min(a[3], b[3]) - std::max(a[1], b[1]) > 1e-3f;
  };
  const std::array<float, 4> screen = box(home->gameObject());
  for (const char* path : {"Bottom/PlayPlace/PlayGameBtn/RecipeBtn/Icon", "CosplayBtnPosition/CosplayBtn", "ChangeClothBtn",
                           "Bottom/PlayPlace/PlayGameBtn", "TaskBtn", "NpcEmployBtnPosition/NpcEmployBtn",
                           "FixedPlaces/FacebookFansBtn_place"}) {
    engine::Transform* t = home->gameObject().transform().Find(path);
    ASSERT_NE(t, nullptr) << path;
    const std::array<float, 4> button = box(t->gameObject());
    for (engine::GameObject* icon : icons) EXPECT_FALSE(overlap(box(*icon), button)) << icon->name() << " on " << path;
  }
  // The fan page's place stands on none of the foot's buttons either.
  const std::array<float, 4> fans = box(home->gameObject().transform().Find("FixedPlaces/FacebookFansBtn_place")->gameObject());
  for (const char* path : {"Bottom/PlayPlace/PlayGameBtn/RecipeBtn", "CosplayBtnPosition/CosplayBtn", "ChangeClothBtn",
                           "Bottom/PlayPlace/PlayGameBtn", "Bottom/PlayPlace/PlayGameBtn/PlayGameArrowNode"})
    EXPECT_FALSE(overlap(fans, box(home->gameObject().transform().Find(path)->gameObject()))) << "the fan page's place on " << path;
  for (size_t i = 0; i < icons.size(); i += 2) {
    const std::array<float, 4> b = box(*icons[i]);
    EXPECT_TRUE(b[0] >= screen[0] && b[2] <= screen[2] && b[1] >= screen[1] && b[3] <= screen[3]) << icons[i]->name();
    for (size_t j = i + 2; j < icons.size(); j += 2)
      EXPECT_FALSE(overlap(b, box(*icons[j]))) << icons[i]->name() << " on " << icons[j]->name();
  }
  // In the order of their places: down the first column, then the next.
  EXPECT_GT(box(*icons[0])[1], box(*icons[2])[3]);
  EXPECT_GT(box(*icons[8])[0], box(*icons[0])[2]);
  EXPECT_NEAR(box(*icons[8])[3], box(*icons[0])[3], 1e-3f);
  }
}

// Views closing out of order: the right request goes, but the add-state and title popped are the newest
// ones, whoever pushed them.
TEST_F(HomeScreenTest, ViewsClosingOutOfOrderPopTheNewestAddStateAndTitle) {
  engine::GameObject& shop = Owner("Shop");
  engine::GameObject& alert = Owner("Alert");
  TopUIViewLogic::PushSub(TopViewSubCell(&shop, {T::BACK, T::TITLE, T::COIN, T::MONEY}), false);
  AddState({{T::COIN, 0}, {T::MONEY, 0}});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_NAME_SUB_UPDATE, std::string("Shop"));
  TopUIViewLogic::PushSub(TopViewSubCell(&alert, {T::COIN}), false);
  AddState({{T::COIN, 1}});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_NAME_SUB_UPDATE, std::string("Alert"));
  TopUIViewLogic::PopSub(&shop);  // the older view closes first
  EXPECT_EQ(top->CurrentList(), (std::vector<T>{T::COIN}));
  EXPECT_EQ(top->CurrentTitle(), "Shop");
  EXPECT_FALSE(top->IsAddUsable(T::COIN)) << "the shop's add-state is the one left";
  TopUIViewLogic::PopSub(&alert);
  EXPECT_TRUE(top->CurrentList().empty());
  EXPECT_EQ(top->CurrentTitle(), "");
  EXPECT_TRUE(top->IsAddUsable(T::MONEY));  // the default add-state without requests
  // A pop for an owner without a request still pops one add-state and one title.
  TopUIViewLogic::PushSub(TopViewSubCell(&shop, {T::COIN}), false);
  AddState({{T::COIN, 0}});
  TopUIViewLogic::PushSub(TopViewSubCell(&alert, {T::COIN}), false);
  AddState({{T::COIN, 1}});
  engine::GameObject& stranger = Owner("Stranger");
  TopUIViewLogic::PopSub(&stranger);
  EXPECT_EQ(top->m_TopList.size(), 2u);
  EXPECT_EQ(top->m_AddStateList.size(), 1u);
  EXPECT_EQ(top->m_AllTitleList.size(), 1u);
  EXPECT_FALSE(top->IsAddUsable(T::COIN));
}

// A pop of an owner without a request leaves the requests alone but still pops the newest add-state.
TEST_F(HomeScreenTest, APopOfAnOwnerWithoutARequestStillPopsAnAddState) {
  engine::GameObject& shop = Owner("Shop");
  engine::GameObject& stray = Owner("Stray");
  TopUIViewLogic::PushSub(TopViewSubCell(&shop, {T::COIN, T::MONEY}), false);
  AddState({{T::COIN, 0}, {T::MONEY, 0}});
  TopUIViewLogic::PopSub(&stray);
  EXPECT_TRUE(top->IsAddUsable(T::COIN)) << "the default add-state without one left";
  EXPECT_EQ(top->CurrentList(), (std::vector<T>{T::COIN, T::MONEY}));
}

TEST_F(HomeScreenTest, TwoRequestsOfOneOwnerArePoppedOneAtATime) {
  engine::GameObject& v = Owner("View");
  TopUIViewLogic::PushSub(TopViewSubCell(&v, {T::COIN}), false);
  TopUIViewLogic::PushSub(TopViewSubCell(&v, {T::STAR}), false);
  TopUIViewLogic::PopSub(&v);
  EXPECT_EQ(top->CurrentList(), (std::vector<T>{T::COIN}));
}

TEST_F(HomeScreenTest, CountersShowThousandsFromOneHundredThousand) {
  ItemDataModel& items = *Models().itemDataModel;
  struct Case {
    int coins;
    const char* text;
  } cases[] = {{99999, "99999"}, {123456, "123K"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    items.itemMap[1001] = ItemVO(1001, c.coins);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::ITEM_UPDATE, 1001);
    EXPECT_EQ(top->GoldText->text, c.text);
  }
}

TEST_F(HomeScreenTest, EveryArrivalPushesOneMoreOfTheScreensOwnRequests) {
  Models().userDataModel->userDataVo.isFirstEnterMain = false;
  for (int i = 0; i < 3; ++i) EnterTown();
  EXPECT_EQ(top->m_TopList.size(), 3u);
  EXPECT_EQ(top->m_AddStateList.size(), 3u);
  EXPECT_EQ(top->CurrentList(), TopUIViewLogic::AllSubList);
  EXPECT_EQ(home->subList.size(), 3u);
  Step(1);
  EXPECT_TRUE(home->m_SubVisible);
  engine::GameObject& view = Owner("View");
  MainUIViewLogic::PushSub(MainUIViewSubCell(&view, MainUIInfoType::EMPTY));
  MainUIViewLogic::PopSub(&view);
  Step(1);
  EXPECT_TRUE(home->m_SubVisible) << "the screen's own ALL is in front again";
}

TEST_F(HomeScreenTest, AnEmptyRequestHidesTheButtonsOnTheNextFrameUntilItsOwnerCloses) {
  Models().userDataModel->userDataVo.isFirstEnterMain = false;
  EnterTown();
  Step(1);
  engine::GameObject& older = Owner("Older");
  engine::GameObject& newer = Owner("Newer");
  MainUIViewLogic::PushSub(MainUIViewSubCell(&older, MainUIInfoType::EMPTY));
  MainUIViewLogic::PushSub(MainUIViewSubCell(&newer, MainUIInfoType::EMPTY));
  EXPECT_TRUE(home->m_SubVisible);  // applied on the next frame
  Step(1);
  EXPECT_FALSE(home->m_SubVisible);
  // The recipe button goes with the play button: nothing of the home screen stands over the view.
  engine::GameObject* recipe = home->gameObject().FindDeep("RecipeBtn");
  engine::GameObject* bottom = home->gameObject().FindDeep("Bottom");
  ASSERT_TRUE(recipe && bottom);
  // Its drawn size against the bar it stands on.
  const auto recipeScale = [recipe, bottom] {
    return recipe->activeInHierarchy() ? recipe->transform().lossyScale().x / bottom->transform().lossyScale().x : 0.0f;
  };
  Step(30, 1.0f / 60);
  EXPECT_NEAR(recipeScale(), 0.0f, 0.01f) << "hidden with the group";
  MainUIViewLogic::PopSub(&older);
  Step(1);
  EXPECT_FALSE(home->m_SubVisible);
  MainUIViewLogic::PopSub(&newer);
  Step(1);
  EXPECT_TRUE(home->m_SubVisible);
  Step(30, 1.0f / 60);
  EXPECT_NEAR(recipeScale(), 1.0f, 0.01f) << "shown with the group";
}

TEST_F(HomeScreenTest, TheFirstArrivalOnANewInstallStartsNoQueue) {
  SignedInYesterday();
  EnterTown();
  Step(20);
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownCamera.FocusToCharacter").size(), 0u);
  EnterTown();
  Step(20);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"SignInViewLogic"}));
}

TEST_F(HomeScreenTest, GoingHomeShowsTheDuePopUpsOneAfterAnother) {
  Models().userDataModel->userDataVo.isFirstEnterMain = false;
  Models().userDataModel->userDataVo.isVersionUpdate = true;  // opens a real counted view
  SignedInYesterday();
  // Stage 300 meets the data pack's condition 15 (stage 3 or later): the dining car starts its first period.
  IIcecreamVO firstPeriod;
  firstPeriod.icecreamID = 1;
  firstPeriod.durationTime = "3600|600";
  StaticDataManager::GetInstance().IcecreamDataList.list = {firstPeriod};
  GameDataModel& progress = *Models().gameDataModel;
  progress.InitModel();
  progress.InitGameVO();
  progress.GetGameDataVO(GameCSVType::MainLine)->stage = 300;
  CsvDataCached::LoadGamePlayData(GameDataModel::GetStageFileID());
  ConditionCtrl::Init();
  {
    // A running slot machine period (the machine offers itself while it plays).
    ActivityDataVO& period = Models().slotMachineModel->activityDataVo;
    period.activitySoleId = "slot1";
    period.beginTime = 1;
    period.endTime = 4000000000;
    period.showTime = 4000000001;
    period.countdown = 1;
  }
  // At stage 300 the decoration shop is open, and its guide would take its turn before the queue.
  GuideManager::Instance().mGuideModel.AddFinish("Guide_3_001");
  EnterTown();
  EXPECT_EQ(Models().mainPopModel->CheckPopSign(27), 1);
  Step(5);
  EXPECT_TRUE(Opened().empty());  // 0.8 s behind the touch blocker
  Step(20);
  ASSERT_EQ(Opened(), (std::vector<std::string>{"VersionUpdateViewLogic,isReward=True"}));
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  EXPECT_EQ(vm.GetOpenViewIdx(), 1);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
  EXPECT_EQ(Opened().size(), 1u);  // the counted view is still open
  VersionUpdateViewLogic* update = nullptr;
  for (const auto& h : vm.GetViewLogicList())
    if (auto* v = dynamic_cast<VersionUpdateViewLogic*>(h.Get())) update = v;
  ASSERT_NE(update, nullptr);
  update->CloseView();  // its close raises MAIN_POP_CLOSE_SHOW
  EXPECT_EQ(Opened().back(), "SignInViewLogic");
  ASSERT_NE(Find<SignInViewLogic>(), nullptr) << "the sign-in's own screen";
  Find<SignInViewLogic>()->CloseView();  // closed without a claim: its close asks for the next
  EXPECT_EQ(Opened().back(), "DiningCarViewLogic,state=0");
  EXPECT_EQ(Models().mainPopModel->CheckPopSign(27), 0);
  DiningCarViewLogic* car = Find<DiningCarViewLogic>();
  ASSERT_NE(car, nullptr) << "the dining car's own screen";
  EXPECT_EQ(car->Data->state, 0);
  EXPECT_EQ(car->Data->showType, DiningCarViewShowType::NONE) << "the queue's entry carries no extra value";
  car->CloseView();  // its close hands the queue on
  EXPECT_EQ(Opened().size(), 3u);  // three in this visit: the slot machine waits for the next
  EXPECT_TRUE(Queue().IsShowPopOver());
}

// The area gift's chest opens as the task panel closes for it, the way the panel's bar ends: the panel's
// close asks the queue for its next pop-up, and the chest, not that pop-up, is what the player then sees.
TEST_F(HomeScreenTest, TheAreaChestTakesTheClosingPanelsPlaceBeforeTheQueuesNextPopUp) {
  EnterTown();  // the first arrival: the screen listens, no queue yet
  SignedInYesterday();
  Queue().AddMainPop(MainPopCheckData(MainPopId::SIGN), 0);
  ITaskGiftItem gift;
  gift.TheXDay = 1;
  gift.AwardId1 = 1001;
  gift.AwardNumber1 = 50;
  StaticDataManager::GetInstance().TaskGiftMap.list = {gift};
  TaskViewLogic::Show();
  Step(15);
  TaskViewLogic* panel = Find<TaskViewLogic>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Opened().empty()) << "nothing of the queue over the open panel";
  TownTaskManager::Instance().TaskGift_Area = 1;
  const engine::Handle<TaskViewLogic> kept(panel);
  ASSERT_TRUE(TownTaskManager::Instance().OpenTaskGiftView([kept] {
    if (TaskViewLogic* p = kept.Get()) p->OnExit();
  }));
  Step(2);
  EXPECT_TRUE(Opened().empty()) << "the due pop-up waits for the chest";
  EXPECT_EQ(Find<SignInViewLogic>(), nullptr);
  EXPECT_NE(Find<TaskView_openbox_nodeLogic>(), nullptr);
  EXPECT_EQ(Orv::ViewManager::Instance().GetOpenViewIdx(), 1) << "the chest alone is counted";
}

// The area gift is paid when the area's last task completes, its chest shows it later. Until then the
// counters leave it out, so a purchase in between shows what it pays and no more (300 coins, not 400
// and two stars); the chest's opening brings the gift onto the counters.
TEST_F(HomeScreenTest, APaidAreaGiftReachesTheCountersWithItsChestNotWithAnotherWindow) {
  EnterTown();
  ITaskGiftItem gift;
  gift.TheXDay = 1;
  gift.AwardId1 = 1001;
  gift.AwardNumber1 = 100;
  gift.AwardId2 = 1002;
  gift.AwardNumber2 = 2;
  StaticDataManager::GetInstance().TaskGiftMap.list = {gift};
  // The area's last task done: its gift paid (1005 coins and no star before), its chest waiting; then a
  // pack of 300 coins bought, which refreshes the counters.
  ItemDataModel& items = *Models().itemDataModel;
  TownTaskManager& tasks = TownTaskManager::Instance();
  struct Restore {
    TownTaskManager& tasks;
    TownTaskModel* model;
    ~Restore() { tasks.taskModel = model; }
  } restore{tasks, tasks.taskModel};
  tasks.taskModel = Models().townTaskModel.get();
  items.itemMap[1001] = ItemVO(1001, 1005 + 100);
  items.itemMap[1002] = ItemVO(1002, 2);
  tasks.TaskGift_Area = 1;
  items.itemMap[1001] = ItemVO(1001, 1105 + 300);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ITEM_UPDATE, 1001);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ITEM_UPDATE, 1002);
  EXPECT_EQ(top->GoldText->text, "1305");
  EXPECT_EQ(top->StarText->text, "0");
  // Another chest's 120 coins fly to the bar: its count-up and landing end on what the bar shows.
  items.itemMap[1001] = ItemVO(1001, 1405 + 120);
  items.OpenRewardView(ItemVO(1001, 120), {}, nullptr, nullptr, RewardType::SingleCoin, {1});
  int most = 0;
  for (int i = 0; i < 60; ++i) {
    Step(1, 0.05f);
    most = std::max(most, std::stoi(top->GoldText->text));
  }
  EXPECT_EQ(most, 1425) << "never the waiting gift's coins with another chest's";
  EXPECT_EQ(top->GoldText->text, "1425");
  ASSERT_TRUE(tasks.OpenTaskGiftView({}));
  Step(2);
  EXPECT_EQ(tasks.WaitingGiftAmount(1001), 100) << "not yet: the chest is still coming in";
  Step(18);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ITEM_UPDATE, 1002);
  EXPECT_EQ(top->StarText->text, "2") << "the chest, seen, shows the gift: the counters count it";
  EXPECT_EQ(tasks.WaitingGiftAmount(1001), 0);
}

// A press of Play by the mouse, as the player presses it, while a pop-up is still due (it waited behind a
// guide): the way out of the town has begun, so a pop-up the queue is asked for during the exit (a view
// closing, the activity list coming in) does not open and take the press; the level comes.
TEST_F(HomeScreenTest, APressOfPlayTakesThePlayerOutWithoutTheQueuesDuePopUp) {
  Models().userDataModel->userDataVo.isFirstEnterMain = false;
  SignedInYesterday();
  GuideManager::Instance().HasOpenGuide = true;
  EnterTown();
  Step(20);
  ASSERT_TRUE(Opened().empty()) << "the sign-in waits behind the guide";
  GuideManager::Instance().HasOpenGuide = false;
  engine::Button* play = home->PlayGameBtn.Get();
  ASSERT_TRUE(play && play->gameObject().activeInHierarchy());
  ClickByMouse(play->gameObject());
  ASSERT_FALSE(play->interactable()) << "the press was Play's";
  for (UserEventType trigger : {UserEventType::MAIN_POP_CLOSE_SHOW, UserEventType::REQUEST_ACTIVITY_LIST_UPDATE}) {
    Orv::EventManager::Instance().DispatchEvent(trigger);
    Step(1, 0.05f);
  }
  Step(20);
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(Find<SignInViewLogic>(), nullptr);
  EXPECT_EQ(Orv::ViewManager::Instance().GetOpenViewIdx(), 0);
}

// Play taken while a window over the home is still up (the recipe book's jump to a level, or Play raised
// as the window goes): the window closes on the way out, and the home's buttons stay away behind the
// curtain instead of growing back over it.
TEST_F(HomeScreenTest, AWindowClosingOnThePlayersWayOutLeavesTheHomesButtonsAway) {
  for (const bool bookJumping : {false, true}) {
    SCOPED_TRACE(bookJumping ? "the recipe book's jump to a level" : "Play raised while a window is up");
    AtAnIdleHome();
    ASSERT_TRUE(home->m_SubVisible);
    engine::GameObject& window = Owner("Window");
    MainUIViewLogic::PushSub(MainUIViewSubCell(&window, MainUIInfoType::EMPTY));
    Step(1);
    ASSERT_FALSE(home->m_SubVisible);
    CookBookManager::Instance().ViewJumping = bookJumping;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::FROM_MAINUI_TO_STAGE);
    CookBookManager::Instance().ViewJumping = false;
    ASSERT_FALSE(home->PlayGameBtn->interactable()) << "Play started the way out";
    MainUIViewLogic::PopSub(&window);
    for (int frame = 0; frame < 90; ++frame) {
      Step(1, 1.0f / 60);
      ASSERT_FALSE(home->m_SubVisible) << "the buttons came back " << frame + 1 << " frames after the window closed";
    }
    // Home again, the buttons stand as ever.
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    home->PlayGameBtn->set_interactable(true);
    home->PlayGameBtn->set_enabled(true);
  }
  AtAnIdleHome();
  EXPECT_TRUE(home->m_SubVisible) << "a new arrival shows them";
}

// A click in the moment the queue waits to open its due pop-up (its short wait behind the touch blocker
// after an arrival home). On the top bar's coin counter the click is the counter's: the shop opens and
// not the pop-up, which stays due and opens once the shop has closed (the player once got the weekend
// garden and then the pizza screen for two clicks on the coins, and the shop on the third). On a place
// where nothing answers a click the wait goes on and the pop-up opens as it would have.
TEST_F(HomeScreenTest, AClickWhileTheQueueWaitsGoesToTheButtonBeneathAndThePopUpComesAfter) {
  struct Case {
    const char* where;
    bool onTheCoins;
  };
  for (const Case& c : {Case{"on the coins", true}, Case{"on an empty place", false}}) {
    SCOPED_TRACE(c.where);
    Queue().ExitUpdatePopList();
    Orv::CallTrace::Clear();
    Models().userDataModel->userDataVo.isFirstEnterMain = false;
    SignedInYesterday();
    Models().mainPopModel->MarkPopClear();
    EnterTown();
    Step(1, 0.1f);
    ASSERT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the queue waits behind the touch blocker";
    ASSERT_TRUE(Opened().empty());
    engine::Button* coins = top->nodes.GoldNode.Get();
    ASSERT_TRUE(coins && coins->gameObject().activeInHierarchy());
    engine::GameObject& empty = engine::GameObject::Create("EmptyPlace", &canvas->transform(), true);
    empty.rectTransform()->set_anchoredPosition({0, -200});
    ClickByMouse(c.onTheCoins ? coins->gameObject() : empty);
    Step(20, 0.1f);
    EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
    EXPECT_EQ(Find<ShopViewLogic>() != nullptr, c.onTheCoins) << "the click opened the shop";
    EXPECT_EQ(Find<SignInViewLogic>() != nullptr, !c.onTheCoins) << "the due pop-up took the click only where nothing answers it";
    if (ShopViewLogic* shop = Find<ShopViewLogic>()) {
      shop->CloseView();
      Step(20, 0.1f);
      EXPECT_NE(Find<SignInViewLogic>(), nullptr) << "the pop-up comes once the shop has closed";
    }
    if (SignInViewLogic* sign = Find<SignInViewLogic>()) sign->CloseView();
    Step(5, 0.1f);
    engine::DestroyImmediate(&empty);
  }
}

// A press that is still down when the queue's short wait runs out is the player at work: the due pop-up
// never opens under the finger (it once took a tap meant for the kiosk's finished sign, and the player
// met the ice cream instead of the built kiosk). A press over the bare town is the town's, not the
// blocker's (the sign and count-down plates are the town's own); a press on a button is the button's.
// Either way the pop-up comes by itself a moment after the press is over, or once the button's window
// has closed.
TEST_F(HomeScreenTest, APressHeldWhileTheQueueWaitsKeepsThePopUpBackUntilItIsOver) {
  struct Case {
    const char* where;
    bool onTheCoins;
  };
  for (const Case& c : {Case{"on the bare town", false}, Case{"on the coins", true}}) {
    SCOPED_TRACE(c.where);
    StartAVisitWithTheSignInDue();
    EnterTown();
    Step(1, 0.1f);
    Orv::ViewManager& vm = Orv::ViewManager::Instance();
    ASSERT_TRUE(vm.GetTouchMaskVisible()) << "the queue waits behind the touch blocker";
    if (!canvas->gameObject().GetComponent<engine::GraphicRaycaster>()) canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
    if (!engine::EventSystem::current()) engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& bare = engine::GameObject::Create("BareTown", &canvas->transform(), true);
    bare.rectTransform()->set_anchoredPosition({0, -200});
    engine::Button* coins = top->nodes.GoldNode.Get();
    ASSERT_TRUE(coins && coins->gameObject().activeInHierarchy());
    const engine::GameObject& target = c.onTheCoins ? coins->gameObject() : bare;
    engine::Canvas* cv = target.GetComponentInParent<engine::Canvas>();
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(
        cv ? cv->rootCanvas()->worldCamera.Get() : nullptr, target.transform().position());
    ASSERT_TRUE(vm.GetTouchMaskVisible());
    engine::Input::QueueMouseButton(0, true, at);
    Step(1, 0.02f);
    EXPECT_EQ(Queue().PressGoesToTheTown(engine::PointerInputModule::kMouseLeftId), !c.onTheCoins)
        << "over the bare town the press is the town's; over a button it is the button's";
    Step(20, 0.1f);  // held for two seconds, past the wait
    EXPECT_EQ(Find<SignInViewLogic>(), nullptr) << "the pop-up opened under the finger";
    engine::Input::QueueMouseButton(0, false, at);
    Step(1, 0.02f);
    Step(3, 0.1f);
    EXPECT_EQ(Find<SignInViewLogic>(), nullptr) << "the moment after the press is the player's too";
    Step(20, 0.1f);
    EXPECT_EQ(Find<ShopViewLogic>() != nullptr, c.onTheCoins) << "the press on the coins opened the shop";
    if (ShopViewLogic* shop = Find<ShopViewLogic>()) {
      EXPECT_EQ(Find<SignInViewLogic>(), nullptr) << "no pop-up over the button's window";
      shop->CloseView();
      Step(20, 0.1f);
    }
    EXPECT_NE(Find<SignInViewLogic>(), nullptr) << "the pop-up comes by itself once the press is over";
    for (const auto& h : vm.GetViewLogicList())
      if (h.Get() && h.Get() != home && h.Get() != top) h->CloseView();
    Step(5, 0.1f);
    engine::DestroyImmediate(&bare);
  }
}

// The back key in the moment the queue waits to open its due pop-up: the home screen looks idle, and the
// key is the player's. It asks to quit at once (the player once pressed it twice for the question); the
// pop-up stays due, and a player who stays in the game meets it after the question's cancel.
TEST_F(HomeScreenTest, TheBackKeyWhileTheQueueWaitsAsksToQuitAndThePopUpComesAfterTheCancel) {
  Models().userDataModel->userDataVo.isFirstEnterMain = false;
  SignedInYesterday();
  EnterTown();
  Step(1, 0.1f);
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  ASSERT_TRUE(vm.GetTouchMaskVisible()) << "the queue waits behind the touch blocker";
  ASSERT_TRUE(Opened().empty());
  vm.OnBackPressed();
  Step(20, 0.1f);
  QuitGameAlertViewLogic* quit = Find<QuitGameAlertViewLogic>();
  ASSERT_NE(quit, nullptr) << "one press of the back key asks to quit";
  EXPECT_EQ(Find<SignInViewLogic>(), nullptr) << "the due pop-up waits while the question is asked";
  ASSERT_NE(quit->CancelBtn.Get(), nullptr);
  quit->CancelBtn->onClick.Invoke();
  Step(30, 0.1f);
  EXPECT_FALSE(engine::Application::Get().quitRequested());
  EXPECT_NE(Find<SignInViewLogic>(), nullptr) << "the pop-up comes once the player stays";
  // With nothing waiting, the back key under another blocker (a view's animation) is still dropped.
  if (SignInViewLogic* sign = Find<SignInViewLogic>()) sign->CloseView();
  Step(20, 0.1f);
  for (const auto& h : vm.GetViewLogicList())
    if (auto* v = dynamic_cast<QuitGameAlertViewLogic*>(h.Get()); v && !v->IsClosed()) v->CloseView();
  Step(5, 0.1f);
  vm.SetTouchMaskVisible(true);
  vm.OnBackPressed();
  Step(5, 0.1f);
  EXPECT_EQ(Find<QuitGameAlertViewLogic>(), nullptr) << "dropped behind a blocker the queue does not hold";
  vm.SetTouchMaskVisible(false);
}

// Each home button clicked while the queue waits opens its own window, and the due pop-up neither
// takes the click nor opens over that window while it is open; it comes once the window has closed.
TEST_F(HomeScreenTest, EachHomeButtonClickedWhileTheQueueWaitsOpensItsOwnWindowAndThePopUpWaitsForIt) {
  struct Case {
    const char* name;
    std::function<engine::GameObject*()> button;
    std::function<Orv::BaseViewLogic*()> window;
  };
  const auto deep = [this](const char* name) { return home->gameObject().FindDeep(name); };
  const std::vector<Case> cases = {
      {"coins", [&] { return top->nodes.GoldNode.Get() ? &top->nodes.GoldNode.Get()->gameObject() : nullptr; },
       [] { return Find<ShopViewLogic>(); }},
      {"menu", [&] { return top->nodes.MenuNode.Get() ? &top->nodes.MenuNode.Get()->gameObject() : nullptr; },
       [] { return Find<MainMenuCatalogViewLogic>(); }},
      {"staff",
       [&] {
         home->NpcEmployBtnPosition->SetActive(true);  // as once staff can be hired
         return deep("NpcEmployBtn");
       },
       [] { return Find<CharacterHireViewLogic>(); }},
      {"tasks", [&] { return home->TaskBtn.Get() ? &home->TaskBtn.Get()->gameObject() : nullptr; },
       [] { return Find<TaskViewLogic>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAVisitWithTheSignInDue();
    EnterTown();
    Step(1, 0.1f);
    ASSERT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the queue waits behind the touch blocker";
    engine::GameObject* button = c.button();
    ASSERT_TRUE(button && button->activeInHierarchy());
    ClickByMouse(*button);
    Step(30, 0.1f);
    Orv::BaseViewLogic* window = c.window();
    ASSERT_NE(window, nullptr) << "the click opened the button's own window";
    // A later ask of the queue (a view closing elsewhere, the event list arriving) finds the window open.
    Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
    Step(10, 0.1f);
    EXPECT_EQ(Find<SignInViewLogic>(), nullptr) << "no pop-up over the button's window";
    window->CloseView();
    Step(30, 0.1f);
    EXPECT_NE(Find<SignInViewLogic>(), nullptr) << "the pop-up comes once the window has closed";
    CloseWindowsOverTheHome();
    Step(5, 0.1f);
  }
}

// A won level's results ask for the task panel, and the queue waits to open it on the arrival home. The
// player who clicks Tasks in that moment gets the panel by the click; closing it leaves the player in the
// town (or with what else was due), never with the same panel opened again at once.
TEST_F(HomeScreenTest, TheTaskPanelOpenedByItsButtonWhileTheQueueWaitsIsNotOpenedAgainWhenItCloses) {
  struct Case {
    const char* name;
    bool signInDueToo;  // the wait is then the sign-in's, which comes after the panel
  };
  for (const Case& c : {Case{"the sign-in and the task panel due", true}, Case{"the task panel due", false}}) {
    SCOPED_TRACE(c.name);
    Queue().ExitUpdatePopList();
    Models().userDataModel->userDataVo.isFirstEnterMain = false;
    if (c.signInDueToo) SignedInYesterday();
    Models().mainPopModel->MarkPopClear();
    Queue().AddMainPop(MainPopCheckData(MainPopId::TASK), 0);  // as the results screen asks
    Orv::CallTrace::Clear();
    EnterTown();
    Step(1, 0.1f);
    ASSERT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the queue waits behind the touch blocker";
    ASSERT_TRUE(home->TaskBtn.Get() && home->TaskBtn->gameObject().activeInHierarchy());
    ClickByMouse(home->TaskBtn->gameObject());
    Step(30, 0.1f);
    TaskViewLogic* panel = Find<TaskViewLogic>();
    ASSERT_NE(panel, nullptr) << "the click opened the task panel";
    panel->CloseView();
    Step(30, 0.1f);
    if (c.signInDueToo) {
      SignInViewLogic* sign = Find<SignInViewLogic>();
      ASSERT_NE(sign, nullptr) << "what else was due comes after the panel";
      sign->CloseView();
      Step(30, 0.1f);
    }
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskViewLogic.Show").size(), 1u)
        << "the panel the player has just closed opened again by itself";
    CloseWindowsOverTheHome();
    Step(5, 0.1f);
  }
}

// A pop-up the queue opens by itself takes no tap in its first moment, before the player has seen it
// come: a tap that lands the instant the task panel opens (its rows still transparent, sliding in) on
// its close button, with nothing of the home beneath, reaches nothing, and the same tap a moment later
// is the panel's. This holds for the timer's pop-up and for the one that follows the close of another.
// (A home button beneath takes such a tap: the next test.)
TEST_F(HomeScreenTest, AQueuedPopUpTakesNoTapBeforeItHasShown) {
  struct Case {
    const char* name;
    bool afterAClose;  // the panel follows the sign-in's close (MAIN_POP_CLOSE_SHOW), not the timer
  };
  for (const Case& c : {Case{"opened by the timer", false}, Case{"opened after the sign-in's close", true}}) {
    SCOPED_TRACE(c.name);
    Queue().ExitUpdatePopList();
    Models().userDataModel->userDataVo.isFirstEnterMain = false;
    if (c.afterAClose) SignedInYesterday();
    Models().mainPopModel->MarkPopClear();
    Queue().AddMainPop(MainPopCheckData(MainPopId::TASK), 0);  // as the results screen asks
    EnterTown();
    if (c.afterAClose) {
      for (int i = 0; i < 40 && !Find<SignInViewLogic>(); ++i) Step(1, 0.05f);
      SignInViewLogic* sign = Find<SignInViewLogic>();
      ASSERT_NE(sign, nullptr);
      Step(20, 0.1f);
      sign->CloseView();
    }
    for (int i = 0; i < 40 && !Find<TaskViewLogic>(); ++i) Step(1, 0.05f);
    TaskViewLogic* panel = Find<TaskViewLogic>();
    ASSERT_NE(panel, nullptr) << "the queue opened the task panel";
    engine::GameObject* close = panel->gameObject().FindDeep("CloseBtn");
    ASSERT_TRUE(close && close->activeInHierarchy());
    ClickByMouse(*close);
    Step(1, 0.02f);
    EXPECT_EQ(Find<TaskViewLogic>(), panel) << "a tap in the panel's first moment closed it unseen";
    Step(10, 0.1f);
    ClickByMouse(*close);
    Step(10, 0.1f);
    EXPECT_EQ(Find<TaskViewLogic>(), nullptr) << "once shown, the panel takes the tap";
    CloseWindowsOverTheHome();
    Step(5, 0.1f);
  }
}

// A tap on the home in the queue's pop-up's first moment withdraws the pop-up and opens what was tapped (a
// town bubble's event window, say). That window may close without asking the queue on (the scene event's
// does not): the withdrawn pop-up still comes once it has closed, not only at the next visit.
TEST_F(HomeScreenTest, APopUpWithdrawnByATapComesOnceTheTappedWindowHasClosedThoughItTellsNothing) {
  AtAnIdleHome();
  engine::GameObject& spot = engine::GameObject::Create("BubbleStandIn", &home->transform(), true);
  spot.transform().SetAsLastSibling();
  if (engine::RectTransform* r = spot.rectTransform()) {
    r->set_sizeDelta({120, 120});
    r->set_anchoredPosition({0, 60});
  }
  spot.AddComponent<engine::Image>().color = {1, 1, 1, 0};
  spot.AddComponent<engine::Button>().onClick.AddListener(engine::Action::Forever(
      [] {
        Orv::ViewManager::Instance().ShowView<WeekendGoLeveHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
      },
      "test.bubble"));
  Queue().ExitUpdatePopList();
  Queue().AddMainPop(MainPopCheckData(MainPopId::TASK), 0);
  Queue().PopShowUpdate(true);
  for (int i = 0; i < 100 && !Find<TaskViewLogic>(); ++i) Step(1, 0.02f);
  ASSERT_NE(Find<TaskViewLogic>(), nullptr) << "the queue opened the task panel";
  ASSERT_TRUE(MainPopFirstMoment::PopUpUnseen());
  ClickByMouse(spot);
  Step(2, 0.02f);
  auto* window = Find<WeekendGoLeveHelpViewLogic>();
  ASSERT_NE(window, nullptr) << "the tap went on to the home's spot";
  ASSERT_EQ(Find<TaskViewLogic>(), nullptr) << "the unseen panel was withdrawn";
  Step(20, 0.1f);
  window->CloseView();
  for (int i = 0; i < 60 && !Find<TaskViewLogic>(); ++i) Step(1, 0.05f);
  EXPECT_NE(Find<TaskViewLogic>(), nullptr) << "the withdrawn panel comes once the tapped window has closed";
  CloseWindowsOverTheHome();
  engine::Destroy(&spot);
  Step(5, 0.1f);
}

// The task panel asks the top bar for its own items (back, counters: the portrait and the menu go) and to
// turn its counters' add buttons off. Opened by the queue, it has not been seen in its first moment: the bar
// is still the home's, whole, and a tap on the coin counter, the portrait or the menu then opens its window,
// the panel coming once that window has closed. Once the panel has come in, the bar is the panel's.
TEST_F(HomeScreenTest, ATopBarItemTappedAsTheQueuesTaskPanelComesInOpensItsWindow) {
  struct Case {
    const char* name;
    engine::Handle<engine::Button> TopUIViewLogic::Nodes::*node;
    std::function<Orv::BaseViewLogic*()> opened;
    bool stays;  // the item stands in the panel's bar too
  };
  const Case cases[] = {
      {"the coin counter", &TopUIViewLogic::Nodes::GoldNode, [] { return Find<ShopViewLogic>(); }, true},
      {"the portrait", &TopUIViewLogic::Nodes::HeadPortraitNode, [] { return Find<ChangeCharacterInfoViewLogic>(); }, false},
      {"the menu", &TopUIViewLogic::Nodes::MenuNode, [] { return Find<MainMenuCatalogViewLogic>(); }, false},
  };
  for (const Case& c : cases)
    for (const int framesIn : {0, 4}) {
      SCOPED_TRACE(std::string(c.name) + " tapped " + std::to_string(framesIn) + " frames into the panel's coming");
      Queue().ExitUpdatePopList();
      Models().userDataModel->userDataVo.isFirstEnterMain = false;
      Models().mainPopModel->MarkPopClear();
      Queue().AddMainPop(MainPopCheckData(MainPopId::TASK), 0);
      EnterTown();
      for (int i = 0; i < 100 && !Find<TaskViewLogic>(); ++i) Step(1, 0.02f);
      ASSERT_NE(Find<TaskViewLogic>(), nullptr) << "the queue opened the task panel";
      ASSERT_TRUE(MainPopFirstMoment::PopUpUnseen());
      Step(framesIn, 0.02f);
      engine::Button* item = (top->nodes.*c.node).Get();
      ASSERT_NE(item, nullptr);
      // Drawn at its whole size: its scale on the screen against the bar's own.
      const auto drawnScale = [&] {
        return item->gameObject().activeInHierarchy() ? item->transform().lossyScale().x / top->transform().lossyScale().x : 0.0f;
      };
      EXPECT_TRUE(drawnScale() > 0.99f && item->enabled()) << "the unseen panel put the home's item away";
      ClickByMouse(item->gameObject());
      Step(20, 0.1f);
      Orv::BaseViewLogic* window = c.opened();
      ASSERT_NE(window, nullptr) << "the item tapped in the panel's first moment did not open its window";
      EXPECT_EQ(Find<TaskViewLogic>(), nullptr) << "the panel stays open under or over the window";
      window->CloseView();
      for (int i = 0; i < 60 && !Find<TaskViewLogic>(); ++i) Step(1, 0.05f);
      ASSERT_NE(Find<TaskViewLogic>(), nullptr) << "the panel comes once the window has closed";
      Step(20, 0.1f);
      if (c.stays)
        EXPECT_FALSE(item->enabled()) << "the panel, once in, has the bar's coin off";
      else
        EXPECT_LT(drawnScale(), 0.01f) << "the panel, once in, has its own bar";
      CloseWindowsOverTheHome();
      Step(5, 0.1f);
    }
}

// While a pop-up the queue has opened over the idle home grows in (the task panel, on the layer beneath the
// bar's), the bar is still the home's, whole: it is drawn beneath the pop-up, under its dimmed backdrop and
// its panel as they come in, not over the panel's top edge. Once the pop-up has come in, its own bar stands
// over it again, and the home's bar still took a tap in that moment (ATopBarItemTappedAsTheQueuesTaskPanel...).
TEST_F(HomeScreenTest, TheHomesBarStaysBeneathAPopUpGrowingInOverTheHome) {
  const auto drawnOrder = [this] {
    engine::Canvas::ForceUpdateCanvases();
    std::vector<engine::Graphic*> drawn;
    canvas->GetGraphicsInDrawOrder(drawn);
    return drawn;
  };
  const auto placeOf = [](const std::vector<engine::Graphic*>& drawn, const engine::GameObject& go) {
    const auto* g = go.GetComponent<engine::Graphic>();
    EXPECT_NE(g, nullptr) << go.name() << " has a face";
    return g ? std::find(drawn.begin(), drawn.end(), g) - drawn.begin() : std::ptrdiff_t{-1};
  };
  // The first of the pop-up's graphics in the drawing (its backdrop, else its panel).
  const auto firstOf = [](const std::vector<engine::Graphic*>& drawn, const engine::GameObject& view) {
    for (size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i]->transform().IsChildOf(view.transform())) return static_cast<std::ptrdiff_t>(i);
    return static_cast<std::ptrdiff_t>(drawn.size());
  };
  AtAnIdleHome();
  engine::Button* portrait = top->nodes.HeadPortraitNode.Get();
  engine::Button* coins = top->nodes.GoldNode.Get();
  ASSERT_TRUE(portrait && coins);
  Queue().AddMainPop(MainPopCheckData(MainPopId::TASK), 0);
  Queue().PopShowUpdate(false);
  for (int i = 0; i < 20 && !Find<TaskViewLogic>(); ++i) Step(1, 0.02f);
  TaskViewLogic* panel = Find<TaskViewLogic>();
  ASSERT_NE(panel, nullptr) << "the queue opened the task panel";
  ASSERT_TRUE(MainPopFirstMoment::PopUpUnseen());
  int heldFrames = 0;
  std::string first;
  for (int frame = 0; frame < 100 && MainPopFirstMoment::PopUpUnseen(); ++frame) {
    Step(1, 0.02f);
    if (Drawn(*portrait) < 0.99f) continue;
    ++heldFrames;
    const std::vector<engine::Graphic*> drawn = drawnOrder();
    const std::ptrdiff_t under = firstOf(drawn, panel->gameObject());
    for (const engine::Button* item : {portrait, coins})
      if (first.empty() && placeOf(drawn, item->gameObject()) >= under)
        first = "frame " + std::to_string(frame) + ": the home's " + item->gameObject().name() + " over the panel";
  }
  EXPECT_GT(heldFrames, 10) << "the home's bar stood through the panel's first moment";
  EXPECT_EQ(first, "") << "the home's bar is drawn beneath the panel growing in";
  Step(20, 0.05f);
  ASSERT_EQ(Find<TaskViewLogic>(), panel);
  ASSERT_LT(Drawn(*portrait), 0.01f) << "the panel, once in, has its own bar";
  ASSERT_GT(Drawn(*coins), 0.99f) << "the panel's own bar has its coins";
  const std::vector<engine::Graphic*> drawn = drawnOrder();
  EXPECT_GT(placeOf(drawn, coins->gameObject()), firstOf(drawn, panel->gameObject()))
      << "the panel's own bar stands over it once it has come in";
  CloseWindowsOverTheHome();
  Step(5, 0.1f);
}

// A pop-up the queue opens where the player was not looking at the home has its own bar at once (newest
// request first), through its first moment too; the home's (its portrait) never shows over it:
// - a window closes as the pop-up comes in by itself (the task panel closed, the dining car due at its
//   close): the bar goes straight from the panel's to the pop-up's, the panel's own items (its star) at once;
// - the pop-up opens behind the scene-switch curtain (the ice cream, due on the way home from a level): no
//   tap could reach the home while the curtain held input off, and the page stands whole over it;
// - the pop-up is a full-scene page that stands whole from its first frame (the ice cream, due after a
//   Collect): the home was in sight, but the page hides it at once, bar and all.
TEST_F(HomeScreenTest, APopUpTheQueueOpensWhereTheHomeWasNotInSightHasItsOwnBarAtOnce) {
  const auto dueCar = [this] {
    MainPopCheckData car(MainPopId::DINING_CAR);
    car.isForcePop = true;
    Queue().AddMainPop(car, 0);
  };
  struct Case {
    const char* name;
    std::function<void(engine::Button& star)> open;  // opens the pop-up
    int framesToOpen;                                // at most, in frames of 0.02 s
  } cases[] = {
      {"a window closing as it comes",
       [&](engine::Button& star) {
         TaskViewLogic::Show();
         Step(20, 0.05f);
         TaskViewLogic* panel = Find<TaskViewLogic>();
         ASSERT_NE(panel, nullptr);
         ASSERT_GT(Drawn(star), 0.99f) << "the panel's bar has the stars";
         dueCar();
         panel->onClickCloseView();
       },
       20},
      {"behind the curtain",
       [&](engine::Button&) {
         UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([&] {
                              dueCar();
                              Queue().PopShowUpdate(false);
                            }, "test.swap"),
                            {});
       },
       200},
      {"a full-scene page standing whole over the idle home",
       [&](engine::Button&) {
         dueCar();
         Queue().PopShowUpdate(false);
       },
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtAnIdleHome();
    engine::Button* portrait = top->nodes.HeadPortraitNode.Get();
    engine::Button* star = top->nodes.StarNode.Get();
    engine::Button* back = top->nodes.BackNode.Get();
    ASSERT_TRUE(portrait && star && back);
    ASSERT_GT(Drawn(*portrait), 0.99f) << "the home's bar has its portrait";
    c.open(*star);
    for (int i = 0; i < c.framesToOpen && !Find<DiningCarViewLogic>(); ++i) Step(1, 0.02f);
    ASSERT_NE(Find<DiningCarViewLogic>(), nullptr) << "the due pop-up opened";
    ASSERT_TRUE(MainPopFirstMoment::PopUpUnseen());
    const BarThroughTheMoment seen = WatchTheBarThroughTheMoment(*portrait, *back);
    ASSERT_GT(seen.frames, 15) << "the pop-up's first moment ran";
    EXPECT_LT(seen.mostShown, 0.01f) << "no home bar over the pop-up";
    EXPECT_LT(Drawn(*star), 0.01f) << "no stars in the pop-up's bar";
    EXPECT_GT(seen.leastKept, 0.99f) << "the pop-up's back arrow stands through its first moment";
    Step(20, 0.05f);
    EXPECT_LT(Drawn(*portrait), 0.01f) << "the pop-up, once in, has its own bar";
    EXPECT_GT(Drawn(*back), 0.99f);
    CloseWindowsOverTheHome();
    Step(5, 0.1f);
  }
}

// A home button tapped in the frames just after the queue opened its pop-up by itself, before the pop-up
// has come in (its panel still fading in) or too soon after for the player to hold the tap back: the tap
// is the button's, whose window opens; the pop-up is not
// left under or over that window and comes once it has closed. A Claim lying where the tap lands pays
// nothing: the unseen pop-up never takes the tap.
TEST_F(HomeScreenTest, AButtonTappedAsTheQueuesPopUpOpensUnseenOpensItsWindowAndThePopUpComesAfter) {
  struct Case {
    const char* name;
    int framesIn;       // frames of 0.02 s from the pop-up's opening to the press
    bool claimBeneath;  // the sign-in's Claim moved under the tap
    bool slowFade;      // the window fades in slower than the standard opening: half seen at half a second
    int wholeFrom = 0;  // from this frame on the window stands faded in whole (0: as its opening plays)
  };
  const Case cases[] = {
      {"in the frame it opens", 0, false, false},
      {"a tenth of a second in", 5, false, false},
      {"just before it has come in", 10, false, false},
      {"faded in at 0.2 s, tapped at 0.4 s: a tap already on its way", 20, false, false, 10},
      {"with its Claim under the tap", 3, true, false},
      {"half a second in, still fading in", 25, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAVisitWithTheSignInDue();
    const std::string lastSignIn = Models().signInModel->GetLastSignMap();
    EnterTown();
    for (int i = 0; i < 100 && !Find<SignInViewLogic>(); ++i) Step(1, 0.02f);
    SignInViewLogic* sign = Find<SignInViewLogic>();
    ASSERT_NE(sign, nullptr) << "the queue opened the sign-in";
    ASSERT_TRUE(home->TaskBtn.Get());
    engine::GameObject& button = home->TaskBtn->gameObject();
    if (c.claimBeneath) {
      ASSERT_TRUE(sign->receive.Get());
      sign->receive->transform().set_position(button.transform().position());
    }
    if (c.slowFade) engine::CanvasGroup::GetOrAdd(sign->gameObject()).alpha = 0.5f;
    for (int frame = 0; frame < c.framesIn; ++frame) {
      // Seen coming in (clear), then faded in whole.
      if (c.wholeFrom > 0)
        for (engine::CanvasGroup* group : sign->gameObject().GetComponentsInChildren<engine::CanvasGroup>())
          group->alpha = frame >= c.wholeFrom ? 1.0f : 0.0f;
      Step(1, 0.02f);
    }
    ASSERT_TRUE(button.activeInHierarchy());
    ClickByMouse(button);
    Step(30, 0.1f);
    TaskViewLogic* panel = Find<TaskViewLogic>();
    ASSERT_NE(panel, nullptr) << "the tap opened the button's window";
    EXPECT_EQ(Find<SignInViewLogic>(), nullptr) << "the pop-up stays open under or over the window";
    EXPECT_EQ(Models().signInModel->GetLastSignMap(), lastSignIn) << "the unseen pop-up took the tap";
    panel->CloseView();
    Step(30, 0.1f);
    EXPECT_NE(Find<SignInViewLogic>(), nullptr) << "the pop-up comes once the window has closed";
    EXPECT_EQ(Models().signInModel->GetLastSignMap(), lastSignIn);
    CloseWindowsOverTheHome();
    Step(5, 0.1f);
  }
}

// A reward screen claimed (the notification question's "Success") while a forced pop-up is due: its
// close opens the pop-up by itself (the dining car, which comes with no fade of its own). The reward
// screen had hidden the home's buttons; they are back at once for the pop-up's first moment, and a tap
// on the task button then is the button's: the task panel opens, the pop-up neither takes the tap nor
// stays over the panel, and comes once it has closed. Standing whole from its first frame, it gives the
// player no warning: a tap until it has stood long enough to be seen is still the home's; after that the
// screen is its.
TEST_F(HomeScreenTest, AButtonTappedJustAfterAClaimAsTheNextPopUpComesInOpensItsWindow) {
  for (int step = 0; step <= 16; ++step) {
    const float after = 0.05f * static_cast<float>(step);
    SCOPED_TRACE("tapped " + std::to_string(after) + " s after the Claim");
    AtAnIdleHome();
    ASSERT_EQ(Orv::ViewManager::Instance().GetOpenViewIdx(), 0);
    auto data = std::make_shared<CommonReceiveRewardsViewData>();
    data->rewardList = {ItemVO(1002, 5)};
    CommonReceiveRewardsViewLogic* success = nullptr;
    {
      ExpectErrors quiet;
      engine::GameObject* shown =
          Orv::ViewManager::Instance().ShowView<CommonReceiveRewardsViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
      ASSERT_NE(shown, nullptr);
      success = shown->GetComponent<CommonReceiveRewardsViewLogic>();
    }
    ASSERT_NE(success, nullptr);
    MainPopCheckData car(MainPopId::DINING_CAR);
    car.isForcePop = true;
    Queue().AddMainPop(car, 0);
    Step(20, 0.1f);
    ASSERT_EQ(Find<DiningCarViewLogic>(), nullptr) << "the pop-up waits for the reward screen";
    ASSERT_TRUE(success->btnClam.Get() && success->btnClam->gameObject().activeInHierarchy());
    ClickByMouse(success->btnClam->gameObject());
    for (float t = 0; t + 0.001f < after; t += 0.05f) Step(1, 0.05f);
    ASSERT_TRUE(home->TaskBtn.Get());
    engine::GameObject& button = home->TaskBtn->gameObject();
    ASSERT_TRUE(button.activeInHierarchy()) << "the home keeps its buttons";
    ClickByMouse(button);
    Step(30, 0.1f);
    TaskViewLogic* panel = Find<TaskViewLogic>();
    if (after >= MainPopFirstMoment::kWholeAtOnceSeconds - 0.01f) {
      // On screen long enough by then to have been seen (it comes whole, with no fade): the screen is the pop-up's.
      EXPECT_EQ(panel, nullptr) << "a button under the pop-up that has come in took the tap";
      EXPECT_NE(Find<DiningCarViewLogic>(), nullptr);
    } else {
      EXPECT_NE(panel, nullptr) << "the tap opened the button's window";
      EXPECT_EQ(Find<DiningCarViewLogic>(), nullptr) << "the pop-up stays open under or over the window";
      if (panel) panel->CloseView();
      Step(30, 0.1f);
      EXPECT_NE(Find<DiningCarViewLogic>(), nullptr) << "the pop-up comes once the window has closed";
    }
    CloseWindowsOverTheHome();
    Step(5, 0.1f);
  }
}

// A chest that a feature opens by itself over the home (the end of a run of its own: the garden's goal,
// the ice cream's box), its Claim lying where the player's finger comes down on a home button, tapped in
// the frames it comes in unseen (its Claim still fading in, even once the chest takes claims): the tap is
// the button's: Play starts the level, the task button opens its panel, and the chest is neither claimed
// nor paid again. It comes again once the player is back on the home with nothing open (after the level,
// after the panel), paying nothing twice, and ends for its opener only when it is claimed.
TEST_F(HomeScreenTest, AChestOpenedByItselfGivesATapOnAHomeButtonToTheButtonAndComesAgain) {
  struct Case {
    const char* name;
    bool play;     // the tap on Play, else on the task button
    int framesIn;  // frames of 0.02 s from the chest's opening to the press
  };
  const Case cases[] = {
      {"Play, in the frame it opens", true, 0},
      {"Play, a fifth of a second in", true, 10},
      {"the task button, a tenth of a second in", false, 5},
      {"the task button, its Claim taking claims but still fading in", false, 62},
  };
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();  // the coins' row, for the chest's payment
  }
  ItemDataModel& items = *Models().itemDataModel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Queue().ExitUpdatePopList();
    EnterTown();
    Step(20, 0.05f);
    Queue().SetCurrentSceneType(CurrentSceneType::MAIN);
    std::string open;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get()) open += h->gameObject().name() + " ";
    ASSERT_EQ(Orv::ViewManager::Instance().GetOpenViewIdx(), 0) << open;
    engine::Button* play = home->PlayGameBtn.Get();
    ASSERT_TRUE(play && home->TaskBtn.Get());
    play->set_interactable(true);
    play->set_enabled(true);
    engine::GameObject& button = c.play ? play->gameObject() : home->TaskBtn->gameObject();
    ASSERT_TRUE(button.activeInHierarchy());
    const int coins = items.GetItemNum(1001);
    int ended = 0;
    auto data = std::make_shared<TaskView_openbox_nodeData>();
    data->boxType = 1;
    data->RewardList = TaskView_openbox_nodeData::Plain({ItemVO(1001, 120)});
    data->EndCallback = engine::Action::Forever([&ended] { ++ended; }, "test.ChestEnded");
    ASSERT_NE(TaskView_openbox_nodeLogic::OpenByItself(data, Orv::ViewManager::ViewLayer::NORMAL), nullptr);
    TaskView_openbox_nodeLogic* chest = Find<TaskView_openbox_nodeLogic>();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->ButtonCanvasGroup.Get());
    chest->ButtonCanvasGroup->transform().set_position(button.transform().position());
    EXPECT_EQ(items.GetItemNum(1001), coins + 120) << "the chest pays as it opens";
    Step(c.framesIn, 0.02f);
    ASSERT_TRUE(button.activeInHierarchy()) << "the home keeps its buttons while the chest comes in";
    ClickByMouse(button);
    Step(30, 0.1f);
    EXPECT_EQ(Find<TaskView_openbox_nodeLogic>(), nullptr) << "the chest stayed over the tapped button";
    EXPECT_EQ(ended, 0) << "the unseen chest took the tap";
    EXPECT_EQ(items.GetItemNum(1001), coins + 120);
    if (c.play) {
      EXPECT_FALSE(play->interactable()) << "the press was Play's";
      EXPECT_NE(Queue().GetCurrentSceneType(), CurrentSceneType::MAIN) << "on the way to the level";
      Queue().SetCurrentSceneType(CurrentSceneType::MAIN);  // back home after the level
    } else {
      TaskViewLogic* panel = Find<TaskViewLogic>();
      ASSERT_NE(panel, nullptr) << "the tap opened the button's window";
      panel->CloseView();
    }
    Step(30, 0.1f);
    chest = Find<TaskView_openbox_nodeLogic>();
    ASSERT_NE(chest, nullptr) << "the chest comes again once the player is back on the home";
    for (int i = 0; i < 100 && !chest->isEnableClick; ++i) Step(1, 0.05f);
    chest->ClickClose();
    Step(40, 0.1f);
    EXPECT_EQ(ended, 1) << "the chest ends for its opener once, when claimed";
    EXPECT_EQ(items.GetItemNum(1001), coins + 120) << "nothing paid twice";
    Orv::ViewManager& vm = Orv::ViewManager::Instance();
    for (const auto& h : vm.GetViewLogicList())
      if (h.Get() && h.Get() != home && h.Get() != top) h->CloseView();
    Step(5, 0.1f);
  }
}

// The recipe button pressed while the queue waits opens the book, and the due pop-up waits for the book:
// it comes when the player closes the book, not at some later window's close.
TEST_F(HomeScreenTest, APopUpSkippedByTheRecipeButtonComesWhenTheBookCloses) {
  Models().userDataModel->userDataVo.isFirstEnterMain = false;
  SignedInYesterday();
  EnterTown();
  Step(8, 1.0f / 30);  // the home's buttons come in
  ASSERT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the queue waits behind the touch blocker";
  engine::Transform* recipe = home->gameObject().transform().Find("Bottom/PlayPlace/PlayGameBtn/RecipeBtn/Icon");
  ASSERT_TRUE(recipe && recipe->gameObject().activeInHierarchy());
  ClickByMouse(recipe->gameObject());
  Step(20, 0.1f);
  CookBookViewLogic* book = Find<CookBookViewLogic>();
  ASSERT_NE(book, nullptr) << "the press opened the recipe book";
  EXPECT_EQ(Find<SignInViewLogic>(), nullptr) << "no pop-up over the book";
  book->OnCloseClick();
  Step(30, 0.1f);
  ASSERT_EQ(Find<CookBookViewLogic>(), nullptr);
  EXPECT_NE(Find<SignInViewLogic>(), nullptr) << "the pop-up the press put off comes when the book closes";
}

// The same for the dress button: the dress-up screen holds the queue back while it is open, and the
// pop-up it held back comes when it closes.
TEST_F(HomeScreenTest, APopUpHeldBackByTheDressUpScreenComesWhenItCloses) {
  Models().userDataModel->userDataVo.isFirstEnterMain = false;
  SignedInYesterday();
  EnterTown();
  Step(8, 1.0f / 30);  // the home's buttons come in
  ASSERT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the queue waits behind the touch blocker";
  ASSERT_TRUE(home->ChangeClothBtn.Get() && home->ChangeClothBtn->gameObject().activeInHierarchy());
  ClickByMouse(home->ChangeClothBtn->gameObject());
  Step(20, 0.1f);
  ChangeClothViewLogic* dress = Find<ChangeClothViewLogic>();
  ASSERT_NE(dress, nullptr) << "the press opened the dress-up screen";
  EXPECT_EQ(Find<SignInViewLogic>(), nullptr) << "no pop-up over the dress-up screen";
  dress->OnClickClose();
  Step(30, 0.1f);
  ASSERT_EQ(Find<ChangeClothViewLogic>(), nullptr);
  EXPECT_NE(Find<SignInViewLogic>(), nullptr) << "the pop-up held back comes when the dress-up screen closes";
}

TEST_F(HomeScreenTest, TheExchangeDayMarkOfAnEarlierDayStartsTheNextDay) {
  struct Case {
    const char* name;
    int64_t sign;
    const char* update;
    int64_t after;
  } cases[] = {
      {"yesterday", kNowSeconds - 86400, "ExchangeModel.UpdateLocalMarkData(True)", -1},
      {"today", kNowSeconds - 60, "ExchangeModel.UpdateLocalMarkData(False)", kNowSeconds - 60},
      {"never marked", 0, "ExchangeModel.UpdateLocalMarkData(False)", kNowSeconds},
      {"cleared", -1, "ExchangeModel.UpdateLocalMarkData(False)", -1},
  };
  UserDataModel& user = *Models().userDataModel;
  user.userDataVo.isFirstEnterMain = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user.userDataVo.exchangeSign = c.sign;
    Orv::CallTrace::Clear();
    EnterTown();
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ExchangeModel.UpdateLocalMarkData"), (std::vector<std::string>{c.update}));
    EXPECT_EQ(user.userDataVo.exchangeSign, c.after);
  }
}

TEST_F(HomeScreenTest, AnArrivalRunsItsStepsInOrder) {
  Models().userDataModel->userDataVo.isFirstEnterMain = false;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::RED_POINT,
      Orv::EventListener::Forever([](int, const engine::EventData& d) { Orv::CallTrace::Record("RED_POINT(" + d.ToString() + ")"); }));
  Orv::CallTrace::Clear();
  EnterTown();
  std::vector<std::string> steps;
  for (const auto& c : Orv::CallTrace::Calls())
    for (const char* p : {"RED_POINT", "CookBookManager.", "TownModel.", "MoneyForSkinModel.", "RoleClothModel.", "ExchangeModel.",
                          "TownCamera."})
      if (c.rfind(p, 0) == 0) steps.push_back(c);
  EXPECT_EQ(steps, (std::vector<std::string>{"RED_POINT(3)", "CookBookManager.CheckCookBookCollectComplete",
                                             "TownModel.CheckMapGuide", "MoneyForSkinModel.CheckMoneyForSkinGuide",
                                             "RoleClothModel.ChangeClothGuide", "RED_POINT(5)",
                                             "ExchangeModel.UpdateLocalMarkData(False)", "TownCamera.FocusToCharacter"}));
}

TEST_F(HomeScreenTest, ARecipeBookWhoseOpeningIsPendingHoldsTheQueueAtEntry) {
  Models().userDataModel->userDataVo.isFirstEnterMain = false;
  SignedInYesterday();
  Models().cookBookModel->SetCookBookOpenState(true);
  Models().cookBookModel->SetFinishOpen(false);
  int raised = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::COOK_BOOK_FUNCTION_OPEN, Orv::EventListener::Forever([&](int, const engine::EventData& d) { raised += d.AsBool(true) ? 100 : 1; }));
  EnterTown();
  Step(20);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Opened().empty());
  MainPopEventData again;
  again.isUpdata = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, again.ToEventData());  // the queue starts later
  Step(20);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"SignInViewLogic"}));
}

TEST_F(HomeScreenTest, TheHomeRefreshAsksTheServerForTheActivityList) {
  EnterTown();
  Step(2);
  LogInToClosedServer();
  MainPopEventData refresh;
  refresh.isUpdata = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, refresh.ToEventData());
  const std::string list = std::string(testsupport::ClosedServerUrl()) + "/api/activity";
  EXPECT_NE(RequestInFlight().find(list), std::string::npos) << RequestInFlight();
}

TEST_F(HomeScreenTest, ThePlayButtonShowsTheCurrentStagesLevelAndLook) {
  GameDataModel& progress = *Models().gameDataModel;
  progress.InitModel();
  progress.InitGameVO();
  EnterTown();
  Orv::GameDataVO* line = progress.GetGameDataVO(GameCSVType::MainLine);
  ASSERT_NE(line, nullptr);
  CsvDataCached::LoadGamePlayData(GameDataModel::GetStageFileID());
  const std::string file = progress.stageFileName() + "_" + std::to_string(GameDataModel::GetStageFileID());
  const std::shared_ptr<GameCsvData> row = CsvDataCached::GetCsvLineData<GameCsvData>(file, line->stage);
  ASSERT_NE(row, nullptr);
  auto look = [&] { return home->PlayGameBtn->GetComponent<engine::Image>()->sprite.name(); };
  auto raise = [] { Orv::EventManager::Instance().DispatchEvent(UserEventType::STAGE_UPDATE); };
  raise();
  EXPECT_EQ(home->PlayBtnText->text, std::to_string(row->level_id));
  EXPECT_EQ(look(), "uimain_gameplaynormal");
  row->isHardLevel = 1;
  raise();
  EXPECT_EQ(look(), "uimain_gameplayhard");
  row->isHardLevel = 0;
  home->UpateView();  // the refresh of both buttons
  EXPECT_EQ(look(), "uimain_gameplaynormal");
  const int32_t stage = line->stage;
  line->stage = GameDataModel::GetMaxStage() + 1;  // past the last stage
  raise();
  EXPECT_EQ(home->PlayBtnText->text, LocalizedLang::GetUIValueByKey(LangTypeKey::Level_Done));
  EXPECT_EQ(look(), "uimain_gameplaynormal");
  line->stage = stage;
}

// The arrow on the play button: 10 s idle, 3 s shown, again; whole seconds of the Unix clock.
class ArrowTipTest : public HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    engine::Clock::SetNowMillis(kNowSeconds * 1000, true);
    Models().userDataModel->userDataVo.isFirstEnterMain = false;
    EnterTown();
    Step(1, 1.0f);  // the front request applies and the wait starts
  }
  bool Shown() const { return home->PlayGameArrowNode->activeSelf(); }
};

TEST_F(ArrowTipTest, OnAnIdleHomeScreenTheArrowShowsForThreeSecondsAfterEveryTen) {
  Step(9, 1.0f);
  EXPECT_FALSE(Shown());
  Step(1, 1.0f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(home->arrowState, 2);
  Step(2, 1.0f);
  EXPECT_TRUE(Shown());
  Step(1, 1.0f);
  EXPECT_FALSE(Shown());
  Step(10, 1.0f);  // a frame to restart, then the ten seconds again
  EXPECT_FALSE(Shown());
  Step(1, 1.0f);
  EXPECT_TRUE(Shown());
}

// The hint is a drawn arrow standing on the play button's top edge, its point down at the button: a
// picture of the pack narrower at its foot than across its middle (no letter "v" over the button).
TEST_F(ArrowTipTest, TheHintIsAnArrowPointingDownAtThePlayButton) {
  Step(10, 1.0f);
  ASSERT_TRUE(Shown());
  engine::GameObject& arrow = *home->PlayGameArrowNode;
  EXPECT_TRUE(arrow.GetComponentsInChildren<engine::Text>(false).empty()) << "no text stands for the arrow";
  auto* image = arrow.GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  const engine::SpriteInfo* info = image->sprite.info();
  ASSERT_NE(info, nullptr) << "a picture of the pack";
  const auto picture = engine::Texture2D::FromFile(info->texture);
  ASSERT_NE(picture, nullptr);
  auto opaqueWidth = [&](int y) {
    int n = 0;
    for (int x = 0; x < picture->width; ++x) n += picture->GetPixel32(x, y).a >= 128;
    return n;
  };
  const int foot = opaqueWidth(picture->height / 8), middle = opaqueWidth(picture->height / 2);
  EXPECT_GT(middle, 0);
  EXPECT_LT(foot, middle / 3) << "it narrows to a point at its foot";
  engine::Vector3 a[4], b[4];
  arrow.rectTransform()->GetWorldCorners(a);
  home->PlayGameBtn->gameObject().rectTransform()->GetWorldCorners(b);
  EXPECT_GE(a[0].y, b[1].y - 1e-3f) << "above the button";
  EXPECT_NEAR((a[0].x + a[2].x) / 2, (b[0].x + b[2].x) / 2, 0.5f) << "over its middle";
}

TEST_F(ArrowTipTest, APressRestartsTheWait) {
  Step(10, 1.0f);
  ASSERT_TRUE(Shown());
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_BTN_TOUCH_BEGIN);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(home->arrowState, 0);
  Step(10, 1.0f);
  EXPECT_FALSE(Shown());
  Step(1, 1.0f);
  EXPECT_TRUE(Shown());
}

TEST_F(ArrowTipTest, AnythingAskingForAttentionHidesTheArrowAtOnce) {
  struct Case {
    const char* name;
    void (*block)();
  } cases[] = {
      {"story", [] { VxStoryManager::Instance().isStorying = true; }},
      {"guide", [] { GuideManager::Instance().playCmd = std::make_shared<Orv::CmdSequence>(); }},
      {"queue held", [] { MainPopManager::Instance().CanPop = false; }},
      {"other scene", [] { MainPopManager::Instance().currentSceneType = CurrentSceneType::STAGE; }},
      {"counted view", [] { Orv::ViewManager::Instance().ShowView<BackBtnViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false); }},
      {"hidden buttons", [] { MainUIViewLogic::PushSub(MainUIViewSubCell(&engine::GameObject::Create("Shop"), MainUIInfoType::EMPTY)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step(12, 1.0f);
    ASSERT_TRUE(Shown());
    c.block();
    Step(1, 1.0f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(home->arrowState, 0);
    // undo for the next case
    VxStoryManager::Instance().isStorying = false;
    GuideManager::Instance().playCmd.reset();
    MainPopManager::Instance().CanPop = true;
    MainPopManager::Instance().currentSceneType = CurrentSceneType::MAIN;
    const auto views = Orv::ViewManager::Instance().GetViewLogicList();  // a copy: closing changes the list
    for (const auto& h : views)
      if (auto* v = dynamic_cast<BackBtnViewLogic*>(h.Get())) v->CloseView();
    home->subList.clear();
    MainUIViewLogic::PopSub(nullptr);
    Step(1, 1.0f);
  }
}

TEST_F(HomeScreenTest, TheBackKeyAsksBeforeQuittingAndCancelKeepsTheGameRunning) {
  EXPECT_TRUE(home->OnBackPressed());
  QuitGameAlertViewLogic* alert = nullptr;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<QuitGameAlertViewLogic*>(h.Get())) alert = v;
  ASSERT_NE(alert, nullptr);
  ASSERT_NE(alert->data, nullptr);
  EXPECT_FALSE(alert->data->content.empty());
  // The pop-up listens to its two buttons while open: a press goes through once.
  ASSERT_NE(alert->CancelBtn.Get(), nullptr);
  ASSERT_NE(alert->ConfirmBtn.Get(), nullptr);
  alert->CancelBtn->onClick.Invoke();
  EXPECT_TRUE(alert->isClick) << "the cancel button reached the pop-up";
  EXPECT_FALSE(engine::Application::Get().quitRequested());
  ASSERT_TRUE(home->OnBackPressed());
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<QuitGameAlertViewLogic*>(h.Get())) alert = v;
  alert->ConfirmBtn->onClick.Invoke();
  EXPECT_TRUE(engine::Application::Get().quitRequested());
}

// A text key in a layout (SetTextLang on the recipe button's label) shows the game's UI text of that key
// and follows the text model through a language switch; the framework's own text service, which the game
// never fills, would show the key.
TEST_F(HomeScreenTest, ALayoutsTextKeyShowsTheGamesTextAndFollowsALanguageSwitch) {
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
  }
  LanguageModel* model = LocalizedLang::GetLangModel();
  ASSERT_NE(model, nullptr);
  engine::Transform* label = home->gameObject().transform().Find("Bottom/PlayPlace/PlayGameBtn/RecipeBtn/Icon/Label");
  ASSERT_NE(label, nullptr);
  auto* text = label->gameObject().GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_SET_LOCALIZATION);
  EXPECT_EQ(text->text, "Recipes") << "the English UI table's text";
  model->uiLangDic.insert_or_assign("Recipes", std::string("Rezepte"));
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_SET_LOCALIZATION);
  EXPECT_EQ(text->text, "Rezepte") << "the current table's text after a switch";
}

// Open views of one kind.
template <class V>
int OpenCount() {
  int n = 0;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (dynamic_cast<V*>(h.Get())) ++n;
  return n;
}

// The back key closes the settings pop-up (its about page first) instead of passing on to the home
// screen, which would put the quit alert over the settings.
TEST_F(HomeScreenTest, TheBackKeyClosesTheSettingsTopPageFirstAndNeverAsksToQuit) {
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  {
    ExpectErrors quiet;
    ASSERT_NE(vm.ShowView<GameSettingNewViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false), nullptr);
    ASSERT_NE(vm.ShowView<GameSettingNewHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false), nullptr);
  }
  struct Expect {
    int settings, about;
  } after[] = {{1, 0}, {0, 0}};
  for (const Expect& e : after) {
    SCOPED_TRACE("settings " + std::to_string(e.settings) + ", about " + std::to_string(e.about));
    vm.OnBackPressed();
    Step(20);
    EXPECT_EQ(OpenCount<GameSettingNewViewLogic>(), e.settings);
    EXPECT_EQ(OpenCount<GameSettingNewHelpViewLogic>(), e.about);
    EXPECT_EQ(OpenCount<QuitGameAlertViewLogic>(), 0);
  }
  vm.OnBackPressed();
  EXPECT_EQ(OpenCount<QuitGameAlertViewLogic>(), 1) << "with nothing over it the home screen asks";
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

using T = TopUIInfoType;

class TopBarTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    top = Orv::ViewManager::Instance().ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false)->GetComponent<TopUIViewLogic>();
  }
  // A plain (not animated) view to be a back target.
  static BackBtnViewLogic* OpenView() {
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<BackBtnViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
    return go ? go->GetComponent<BackBtnViewLogic>() : nullptr;
  }
  static void BackTarget(Orv::BaseViewLogic* view, engine::Action action = {}) {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_BACK_SUB_UPDATE, TopUIViewCloseData(view, std::move(action)).ToEventData());
  }
  TopUIViewLogic* top = nullptr;
};

TEST_F(TopBarTest, TheBackButtonActsOnTheFrontRequestsOwnersNewestTarget) {
  BackBtnViewLogic* view = OpenView();
  ASSERT_NE(view, nullptr);
  int older = 0, newer = 0;
  BackTarget(view, engine::Action::Forever([&] { ++older; }));
  BackTarget(view, engine::Action::Forever([&] { ++newer; }));
  top->onClickBack();
  EXPECT_EQ(newer, 1);
  EXPECT_EQ(older, 0);
  EXPECT_EQ(Orv::ViewManager::Instance().GetOpenViewIdx(), 1);  // an action runs instead of closing

  engine::GameObject& other = engine::GameObject::Create("Other");
  TopUIViewLogic::PushSub(TopViewSubCell(&other, {T::COIN}), false);
  top->onClickBack();  // the front request's owner has no target
  EXPECT_EQ(newer, 1);
  TopUIViewLogic::PopSub(&other);

  view->CloseView();  // its close withdraws its request and with it its targets
  EXPECT_TRUE(top->m_AllCloseList.empty());
}

TEST_F(TopBarTest, WithoutAnActionTheBackButtonClosesTheTargetView) {
  BackBtnViewLogic* view = OpenView();
  ASSERT_NE(view, nullptr);
  BackTarget(view);
  top->onClickBack();
  EXPECT_EQ(Orv::ViewManager::Instance().GetOpenViewIdx(), 0);
  EXPECT_TRUE(top->m_AllCloseList.empty());
  top->onClickBack();  // nothing left: nothing happens
}

TEST_F(TopBarTest, AStoryEmptiesTheBarUntilItEnds) {
  engine::GameObject& shop = engine::GameObject::Create("Shop");
  TopUIViewLogic::PushSub(TopViewSubCell(&shop, {T::COIN, T::MONEY}), false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY);
  EXPECT_TRUE(top->CurrentList().empty());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY);
  EXPECT_EQ(top->CurrentList(), (std::vector<T>{T::COIN, T::MONEY}));
}

TEST_F(TopBarTest, TheLevelScreensLockHoldsTheBar) {
  auto& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::LockUI));
  EXPECT_TRUE(top->mLockUI);
  bus.DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::UnLockUI));
  EXPECT_FALSE(top->mLockUI);
}

TEST_F(TopBarTest, CountersArePackedFromTheRightEdge) {
  using P = std::vector<std::pair<T, float>>;
  auto width = [](T t) -> float { return t == T::COIN ? 160.0f : t == T::MENU ? 60.0f : 120.0f; };
  struct Case {
    const char* name;
    std::vector<T> list;
    P expected;
  } cases[] = {
      {"home", TopUIViewLogic::AllSubList, P{{T::SETTING, 235}, {T::COIN, 95}, {T::MONEY, -45}, {T::STAR, -165}}},
      {"order of the request does not matter", {T::MONEY, T::COIN}, P{{T::COIN, 215}, {T::MONEY, 75}}},
      {"back and title keep their places", {T::BACK, T::TITLE, T::COIN}, P{{T::COIN, 215}}},
      {"the menu takes the first place", {T::COIN, T::MENU}, P{{T::MENU, 265}, {T::COIN, 155}}},
      {"nothing", {}, P{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TopUIViewLogic::PackPositions(c.list, 600, +width), c.expected);
  }
}


// Five stars and OK hand the store page to the desktop's browser, and the toast that says so is the only
// answer the player sees in the window. It stays readable while it is looked at: at least half opaque for
// three seconds after OK (a three-second toast, fading from its first frame, was a faint band after two).
// The queue's next pop-up, due as the rating closes, waits until the toast has gone (opened at once, it
// stood under the toast, its pictures behind the toast's band) and then opens. A full-screen view the
// player opens meanwhile (the task panel by its button) puts away the views under it on the view stack:
// the toast, under it on the stack, stays drawn over it (it was put away with the rating within a frame).
class RatingToastTest : public HomeScreenTest {
 protected:
  // The queue's rating answered with five stars and OK, `next` due after it; `meanwhile` runs half a
  // second after OK. Checks the toast over three seconds with `each` (given the toast) and answers how
  // many seconds after OK the next pop-up `Next` opened (-1: not within ten).
  template <class Next>
  float RateFromTheQueue(MainPopId next, const std::function<void()>& meanwhile,
                         const std::function<void(Orv::TipViewLogic&)>& each) {
    std::vector<std::string> handed;
    engine::Shell::SetHandlerForTests([&](const std::string& url) { handed.push_back(url); });
    EnterTown();
    Step(3);
    if (next != MainPopId::None) {
      MainPopCheckData due(next);
      due.isForcePop = true;
      Queue().AddMainPop(due, 0);
    }
    SDKManager& sdk = SDKManager::Instance();
    std::unique_ptr<NativeManager> kept = std::move(sdk.nativeManager);
    sdk.nativeManager = std::make_unique<NativeManager>();  // the network is up
    EXPECT_TRUE(Queue().OpenPopView(MainPopCheckData(MainPopId::RATE)));
    Step(static_cast<int>(1.0f / 0.02f + 0.5f), 0.02f);
    auto* rating = Find<FiveStarViewLogic>();
    EXPECT_NE(rating, nullptr);
    float openedAt = -1;
    if (rating) {
      sdk.nativeManager = std::make_unique<NativeManager_Android>();  // the desktop's answers
      rating->onClickStar(4);
      rating->onClickGoRate();
      Step(1, 0.02f);
      EXPECT_EQ(handed.size(), 1u);
      EXPECT_NE(Find<Orv::TipViewLogic>(), nullptr);
      // Frames of 0.02 s from OK: a check each half second of the first three, the player's step at the first.
      for (int frame = 1; frame <= 500 && (openedAt < 0 || frame <= 150); ++frame) {
        if (openedAt < 0 && Find<Next>()) openedAt = frame * 0.02f;
        if (frame == 25 && meanwhile) meanwhile();
        if (frame <= 150 && frame % 25 == 0) {
          SCOPED_TRACE(frame * 0.02f);
          Orv::TipViewLogic* toast = Find<Orv::TipViewLogic>();
          EXPECT_NE(toast, nullptr) << "the toast is still up";
          if (toast) each(*toast);
        }
        Step(1, 0.02f);
      }
    }
    engine::Shell::SetHandlerForTests(nullptr);
    sdk.nativeManager = std::move(kept);
    return openedAt;
  }
  // Every object of the canvas in the order it is drawn: a later one lies over an earlier one.
  int DrawnAt(const engine::GameObject& target) const {
    int index = 0, found = -1;
    std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
      if (&t.gameObject() == &target) found = index;
      ++index;
      for (size_t i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
    };
    walk(canvas->transform());
    return found;
  }
  static float Opacity(Orv::TipViewLogic& toast) {
    engine::Image* bg = toast.TipBg.Get();
    engine::CanvasGroup* group = bg ? bg->GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha : 1.0f;
  }
};

TEST_F(RatingToastTest, TheQueuesNextPopUpWaitsUntilTheStoreToastHasGone) {
  bool overlapped = false;
  const float openedAt = RateFromTheQueue<SignInViewLogic>(MainPopId::SIGN, nullptr, [&](Orv::TipViewLogic& toast) {
    EXPECT_TRUE(toast.gameObject().activeInHierarchy()) << "the toast is drawn";
    EXPECT_GE(Opacity(toast), 0.5f) << "the toast still reads";
    overlapped = overlapped || Find<SignInViewLogic>() != nullptr;
  });
  EXPECT_FALSE(overlapped) << "the sign-in opened while the toast showed";
  EXPECT_GE(openedAt, 5.9f) << "the sign-in opens once the toast has gone";
  EXPECT_EQ(Find<Orv::TipViewLogic>(), nullptr);
}

TEST_F(RatingToastTest, TheStoreToastStaysOverTheFullScreenTaskPanelThePlayerOpens) {
  RateFromTheQueue<TaskViewLogic>(MainPopId::None, [] { TaskViewLogic::Show(); }, [&](Orv::TipViewLogic& toast) {
    EXPECT_TRUE(toast.gameObject().activeInHierarchy()) << "the toast is drawn";
    EXPECT_GE(Opacity(toast), 0.5f) << "the toast still reads";
    if (TaskViewLogic* panel = Find<TaskViewLogic>()) {
      EXPECT_GT(DrawnAt(toast.gameObject()), DrawnAt(panel->gameObject()));
    }
  });
  EXPECT_NE(Find<TaskViewLogic>(), nullptr) << "the player's task panel is open";
}

}  // namespace
}  // namespace yelvo::test
