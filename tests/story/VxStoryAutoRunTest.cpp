// The automatic play-through: steps dropped while off and called back after the delay while on, the
// consumable top-ups at their thresholds, the allow list, the time scale, the dialog answering itself,
// and the one-finger touch tracking.
#include <memory>

#include "boot/res/ResMgr.h"
#include "core/CoreTest.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "story/VxStoryAutoRun.h"
#include "story/views/DialogViewLogic.h"

namespace yelvo::test {
namespace {

// The driver under test is a singleton, so tests switch it on either through StartAuto or by
// writing _isRun directly, and read what it recorded from its steps list.
class VxStoryAutoRunTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResMgr::Instance().Init();
    GameConst::InitPackConfigData();
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
  }
  void TearDown() override {
    // StartAuto raises the scale to 2, and a test that sets _isRun by hand or fails before
    // StopAuto does not restore it. Resetting here keeps later tests on normal time.
    engine::Time::set_timeScale(1);
    CoreTest::TearDown();
  }
  static VxStoryAutoRun& Run() { return VxStoryAutoRun::Instance(); }
  static ItemDataModel& Items() { return *ObjectManager::Instance().itemDataModel; }
  static int Count(EItemID id) { return Items().GetItemNum(static_cast<int>(id)); }
  // The model takes a change, not a total, so the difference is applied: going from 20099 to 5000
  // passes -15099. A failed ASSERT leaves this helper, not the test that called it.
  static void SetCount(EItemID id, int n) {
    const int now = Count(id);
    if (n != now) Items().ChangeItemNum(static_cast<int>(id), n - now);
    ASSERT_EQ(Count(id), n);
  }
  // TimeManager and the engine are advanced together by the same dt, so waits kept on either one
  // move on. With the default dt, Frames(9) is 0.9 s.
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      Step(1, dt);
    }
  }
};

TEST_F(VxStoryAutoRunTest, OffItDropsEveryStepAndTouchesNoCounts) {
  SetCount(EItemID::Star, 50);
  int calls = 0;
  Run().TriggerCmd(RunCmdType::CLICK_DIALOG, [&] { ++calls; });
  Run().RequestStep("OPEN_TASK_VIEW", [&] { ++calls; });
  Frames(30);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Count(EItemID::Star), 50);
  EXPECT_TRUE(Run().steps.empty());
}

TEST_F(VxStoryAutoRunTest, OnItTopsUpFirstAndCallsBackAfterItsDelay) {
  SetCount(EItemID::Star, 50);
  Run().StartAuto();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  int calls = 0;
  int starsAtCall = -1;
  Run().TriggerCmd(RunCmdType::CLICK_DIALOG, [&] {
    ++calls;
    starsAtCall = Count(EItemID::Star);
  });
  // The top-up of 20000 happens inside TriggerCmd, before a single frame has passed, so the
  // callback below already sees 20050.
  EXPECT_EQ(Count(EItemID::Star), 20050);
  Frames(9);
  EXPECT_EQ(calls, 0) << "the step waits the driver's delay";
  Run().StopAuto();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  // Nine frames gave 0.9 s and these two bring it to 1.1 s, past the one-second delay without
  // depending on how ten sums of 0.1 round.
  Frames(2);
  EXPECT_EQ(calls, 1) << "a step asked while on runs even when the driver stops meanwhile";
  EXPECT_EQ(starsAtCall, 20050);
  // Two more seconds show that the step calls back once and does not repeat.
  Frames(20);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(Run().steps.size(), 1u);
  EXPECT_EQ(Run().steps[0], RunCmdType::CLICK_DIALOG);
}

TEST_F(VxStoryAutoRunTest, TopUpsStartBelowTheirThresholds) {
  struct Case {
    EItemID id;
    int count;
    int after;
  } cases[] = {
      {EItemID::Star, 99, 20099},   {EItemID::Star, 100, 100},   {EItemID::Money, 299, 20299},
      {EItemID::Money, 300, 300},   {EItemID::Coin, 999, 20999}, {EItemID::Coin, 1000, 1000},
  };
  // The flag is written directly, so the time scale stays as it was.
  Run()._isRun = true;
  for (const Case& c : cases) {
    // Counts stay below 100000, so the trace splits back into both parts: the id is the number
    // divided by 100000, the count is the remainder.
    SCOPED_TRACE(static_cast<int>(c.id) * 100000 + c.count);
    // 5000 lies above the three thresholds, which undoes the previous case and leaves the item
    // under test as the one that can be low. Its own count must therefore be set last.
    SetCount(EItemID::Star, 5000);
    SetCount(EItemID::Money, 5000);
    SetCount(EItemID::Coin, 5000);
    SetCount(c.id, c.count);
    // The comparison is strict: 99 stars become 20099, while 100 stay 100. The callback is empty
    // because the count is read right after the call.
    Run().TriggerCmd(RunCmdType::RUN_TASK, {});
    EXPECT_EQ(Count(c.id), c.after);
  }
}

TEST_F(VxStoryAutoRunTest, OnlyTheAllowedViewsOpenWhileItRuns) {
  struct Case {
    const char* view;
    bool running;
    bool allowed;
  } cases[] = {{"TaskView", true, true},    {"MsgStoryView", true, true}, {"StarLackAlertView", true, true},
               {"UISwitchMapSlider", true, true},  // a task in the other town switches maps
               {"ShopView", true, false},   {"ShopView", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + (c.running ? " running" : " off"));
    Run()._isRun = c.running;
    EXPECT_EQ(Run().IsOpenAllowView(c.view), c.allowed);
  }
  Run()._isRun = true;
  // This comes last because the cases above need the filled list.
  Run()._allowViewList.clear();
  EXPECT_TRUE(Run().IsOpenAllowView("ShopView")) << "an empty list allows every view";
}

TEST_F(VxStoryAutoRunTest, UnknownStepNamesAreDropped) {
  Run()._isRun = true;
  int calls = 0;
  Run().RequestStep("NO_SUCH_STEP", [&] { ++calls; });
  Run().RequestStep("MSG_EVENT", [&] { ++calls; });
  // Twelve frames make 1.2 s, enough for both steps to have called back had both been accepted.
  // The count alone would not tell which one ran, so the recorded step is checked too.
  Frames(12);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(Run().steps.size(), 1u);
  EXPECT_EQ(Run().steps[0], RunCmdType::MSG_EVENT);
}

TEST_F(VxStoryAutoRunTest, TheDialogAnswersItsOwnLinesAndPhotosWhileItRuns) {
  DialogViewLogic& dialog = engine::GameObject::Create("DialogView").AddComponent<DialogViewLogic>();
  Run()._isRun = true;
  int ends = 0;
  dialog.StartDialog({});
  dialog.PlayDialog(89, nullptr, "story_1_001", -1, false, false, engine::Action::Forever([&] { ++ends; }));
  Frames(9);
  EXPECT_EQ(ends, 0);
  // The line is still open at 0.9 s and has been answered by 1.1 s, with no tap sent by the test.
  Frames(2);
  EXPECT_EQ(ends, 1) << "the driver taps a waiting line a second later";
  int closed = 0;
  dialog.ShowPhoto("pic_photo", 0.6f, 0, 1, false, true, engine::Action::Forever([&] { ++closed; }));
  Frames(11);
  EXPECT_EQ(closed, 1) << "and closes a shown photo";
  // The line answered earlier holds index 0, so the photo's step is the second entry.
  ASSERT_EQ(Run().steps.size(), 2u);
  EXPECT_EQ(Run().steps[1], RunCmdType::CLICK_PHOTO);
}

TEST_F(VxStoryAutoRunTest, TouchTrackingFollowsOneFinger) {
  struct Frame {
    int finger;
    engine::TouchPhase phase;
    engine::Vector2 at;
  };
  using P = engine::TouchPhase;
  // The touches of one call are queued before a single step, so they arrive in the same frame.
  // That is how two fingers are made to land together.
  auto feed = [](std::initializer_list<Frame> touches) {
    for (const Frame& t : touches) engine::Input::QueueTouch(t.finger, t.at, t.phase);
    Step(1);
  };
  EXPECT_EQ(VxTouch::getTouchPosition(), (engine::Vector2{0, 0}));
  feed({{3, P::Began, {10, 20}}});
  EXPECT_TRUE(VxTouch::TouchBegin());
  EXPECT_EQ(VxTouch::curTouch, 3);
  feed({{3, P::Moved, {15, 25}}});
  EXPECT_TRUE(VxTouch::TouchIng());
  EXPECT_FALSE(VxTouch::TouchEnd());
  EXPECT_EQ(VxTouch::getTouchPosition(), (engine::Vector2{15, 25}));
  feed({{3, P::Ended, {15, 25}}});
  EXPECT_TRUE(VxTouch::TouchEnd());
  // Finger 4 moves without having begun, so finger 3 remains the tracked one although it has
  // already lifted.
  feed({{4, P::Moved, {1, 1}}});
  EXPECT_FALSE(VxTouch::TouchIng()) << "another finger is not the tracked one";
  feed({{4, P::Ended, {1, 1}}});
  feed({{5, P::Began, {1, 1}}, {6, P::Began, {2, 2}}});
  // These checks prove that two touches really arrived and that the first is in its Began phase,
  // so the refusal below comes from the number of fingers.
  ASSERT_EQ(engine::Input::touchCount(), 2);
  ASSERT_EQ(engine::Input::GetTouch(0).phase, P::Began);
  EXPECT_FALSE(VxTouch::TouchBegin()) << "two fingers begin nothing";
  EXPECT_EQ(VxTouch::curTouch, 3);
}

}  // namespace
}  // namespace yelvo::test
