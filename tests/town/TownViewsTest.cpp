// The views around the town map on the data pack's layouts: the cloud transition's order, the switch
// progress view's points, and the town view's music rule.
#include <gtest/gtest.h>

#include "player/UserDataModel.h"
#include "boot/StartUpTest.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "town/TownMapCtrl.h"
#include "town/TownViewLogic.h"
#include "town/UICloudFlipEffectViewLogic.h"
#include "story/VxStoryAutoRun.h"
#include "town/UISwitchMapSliderLogic.h"
#include "core/CallTrace.h"
#include "support/OpenView.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// Opens the cloud transition, the map-switch progress view and the town view on a real canvas and
// steps them frame by frame, checking input, callbacks, events and reports. The canvas has to
// exist before the view manager is initialised with it, and each test then shows a view, fetches
// the live instance with OpenView and moves time on with Frames. The managers and models are
// shared singletons, so the tests put back the map id, the switch source and the run flag they
// set.
class TownViewsTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
    canvas_ = &canvasObj.AddComponent<engine::Canvas>();
    Orv::ViewManager::Instance().InitViewManager(canvas_, nullptr);
    events_ = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  }
  bool UiInput() const { return events_->enabled(); }
  // Frames with the scene entry's timers, as the game steps them.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(kDt);
      // This Frames hides the one of the base class, so the qualified name is needed; a plain call
      // would recurse without end.
      StartUpTest::Frames(1);
    }
  }
  engine::Canvas* canvas_ = nullptr;
  engine::EventSystem* events_ = nullptr;
};

TEST_F(TownViewsTest, TheCloudsCoverCallTheMidPointAndUncover) {
  std::vector<std::string> order;
  std::function<void()> uncover;
  bool ignoring = false;
  // The flag follows the payload's text: "True" sets it and anything else clears it.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::POLYGONTOUCH_IGNORE_CLICK,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { ignoring = d.ToString() == "True"; }, "t"));
  UICloudFlipEffectViewLogic::Show(
      [&](std::function<void()> done) {
        order.push_back("covered");
        // Keeping the continuation instead of calling it holds the clouds closed, so the test
        // picks the moment they open.
        uncover = std::move(done);
      },
      [&] { order.push_back("finish"); });
  ASSERT_NE(OpenView<UICloudFlipEffectViewLogic>(), nullptr);
  EXPECT_FALSE(UiInput()) << "input is off while the clouds move";
  EXPECT_FALSE(Orv::ViewManager::Instance().backPressedActive);
  EXPECT_TRUE(ignoring);
  // 20 frames must fall short of the 0.5 s closing and 40 must pass it, which holds while kDt lies
  // between 0.0125 and 0.025 s.
  Frames(20);
  EXPECT_TRUE(order.empty()) << "the clouds are still closing (0.5 s)";
  Frames(20);
  ASSERT_EQ(order, std::vector<std::string>{"covered"});
  Frames(60);
  EXPECT_EQ(order.size(), 1u) << "the clouds wait for the mid-point's caller";
  // The finish runs inside this call, as no frame is stepped before the next check; input stays
  // off until the opening has played.
  uncover();
  EXPECT_EQ(order, (std::vector<std::string>{"covered", "finish"})) << "the finish runs as the clouds open";
  EXPECT_FALSE(UiInput());
  Frames(40);
  EXPECT_TRUE(UiInput()) << "input is back once they are gone";
  EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive);
  Frames(30);
  EXPECT_EQ(OpenView<UICloudFlipEffectViewLogic>(), nullptr);
}

TEST_F(TownViewsTest, AMapSwitchWhoseCloudsCannotOpenStillRunsItsSteps) {
  // The debug play-through lets only the views on its list open.
  VxStoryAutoRun& run = VxStoryAutoRun::Instance();
  // With the debug run on and only TaskView allowed, the cloud view is refused, which forces the
  // path without a transition.
  run._isRun = true;
  run._allowViewList = {"TaskView"};
  std::vector<std::string> order;
  {
    ExpectErrors refused;
    UICloudFlipEffectViewLogic::Show(
        [&](std::function<void()> done) {
          order.push_back("covered");
          // Calling the continuation at once lets both steps complete inside Show, so no frames
          // are needed before the order is checked.
          done();
        },
        [&] { order.push_back("finish"); });
    EXPECT_EQ(refused.Count(), 1) << "the missing transition is logged";
  }
  EXPECT_EQ(OpenView<UICloudFlipEffectViewLogic>(), nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"covered", "finish"}));
  order.clear();
  {
    ExpectErrors refused;
    // The empty braces make an empty std::function, which throws when called, so Show has to test
    // for it before the mid-point.
    UICloudFlipEffectViewLogic::Show({}, [&] { order.push_back("finish"); });
  }
  EXPECT_EQ(order, std::vector<std::string>{"finish"}) << "no mid-point step: the finish still runs";
  // The run is a singleton; left on, it would go on refusing views in later tests of the process.
  run._isRun = false;
}

TEST_F(TownViewsTest, ThePointsLightOneAFrameWhileTheProgressCoversThem) {
  int finished = 0;
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  // The source has to be set before the view opens, because the start report carries it as a
  // number.
  UISwitchMapSliderLogic::switchMapSource = SwitchMapSource::Exchang;
  Orv::CallTrace::Clear();
  auto data = std::make_shared<UISwitchMapSliderData>();
  data->finish = [&] { ++finished; };
  Orv::ViewManager::Instance().ShowView<UISwitchMapSliderLogic>(data, Orv::ViewManager::ViewLayer::DIALOG, false);
  UISwitchMapSliderLogic* view = OpenView<UISwitchMapSliderLogic>();
  ASSERT_NE(view, nullptr);
  // The comma after the event name keeps a longer name with the same beginning from being counted.
  auto reports = [](const char* event) { return Orv::CallTrace::CallsStartingWith(std::string("AnalyticInit.OnEvent(") + event + ","); };
  ASSERT_EQ(reports("g_loading_map_accept").size(), 1u) << "the start is reported";
  EXPECT_NE(reports("g_loading_map_accept")[0].find("\"g_loading_switching_mode\":" +
                                                    std::to_string(static_cast<int>(SwitchMapSource::Exchang))),
            std::string::npos);
  EXPECT_TRUE(reports("g_loading_map_complete").empty());
  ASSERT_EQ(view->persList.size(), 5u);
  EXPECT_TRUE(view->sp_plane->activeSelf()) << "loading map 1";
  EXPECT_FALSE(view->sp_ship->activeSelf());
  auto& bus = Orv::EventManager::Instance();
  const int tag = static_cast<int>(UserEventType::SWITCH_MAP_LOADING_EVENT);
  std::vector<int> lit;
  auto frame = [&] {
    Frames(1);
    lit.push_back(view->curIndex);
  };
  // With five points each one stands for 0.2 of the progress, so 0.1 lights none and the first
  // frame leaves the index at 0.
  bus.DispatchEvent(tag, 0.1f);
  frame();
  bus.DispatchEvent(tag, 0.2f);
  bus.DispatchEvent(tag, 0.2f);
  // The earlier 0.1 is gone from the queue because a frame ran in between; only the values sent
  // since then are left.
  EXPECT_EQ(view->progressList, std::vector<float>{0.2f}) << "a repeated value is queued once";
  frame();
  frame();
  // A value above 1 counts as the end. The report goes out during the dispatch, while the points
  // still need their frames.
  bus.DispatchEvent(tag, 1.5f);
  ASSERT_EQ(reports("g_loading_map_complete").size(), 1u) << "the end of the loading is reported with its duration";
  EXPECT_NE(reports("g_loading_map_complete")[0].find("\"g_loading_dur\":"), std::string::npos);
  for (int i = 0; i < 5; ++i) frame();
  // Traced by frame: 0.1 gives 0, 0.2 gives 1 and the next frame stays at 1 as nothing more is
  // covered. After 1.5 the index climbs 2, 3, 4, 5, one a frame, and the eighth frame calls the
  // finish.
  EXPECT_EQ(lit, (std::vector<int>{0, 1, 1, 2, 3, 4, 5, 5}));
  EXPECT_EQ(finished, 1) << "the frame after the last point";
  EXPECT_EQ(view->sp_point2.name(), "town_point_on");
  EXPECT_EQ(view->persList[0]->sprite.name(), "town_point_on");
  Frames(30);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(OpenView<UISwitchMapSliderLogic>(), nullptr) << "closed 0.3 s later";
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
  UISwitchMapSliderLogic::switchMapSource = SwitchMapSource::None;
}

TEST_F(TownViewsTest, TheTownMusicStartsFromTheSecondActivation) {
  ObjectManager::GetInstance().InitModel();
  // The map id is chosen before the view is shown, since opening the view builds that town's map.
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 2;
  Orv::ViewManager::Instance().ShowView<TownViewLogic>(nullptr, Orv::ViewManager::ViewLayer::GAME, false);
  TownViewLogic* town = OpenView<TownViewLogic>();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->m_enter_num, 1);
  EXPECT_FALSE(town->_isMusicOn);
  ASSERT_NE(TownMapCtrl::Instance().GetCurTownMapGameObjectByTownID(), nullptr) << "the view builds the map";
  // Switching the object off and on again is the second activation; the first was the opening
  // itself, which counts but starts no music.
  town->gameObject().SetActive(false);
  town->gameObject().SetActive(true);
  EXPECT_TRUE(town->_isMusicOn);
  EXPECT_EQ(town->m_enter_num, 2);
  town->gameObject().SetActive(false);
  EXPECT_FALSE(town->_isMusicOn);
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
}

}  // namespace
}  // namespace yelvo::test
