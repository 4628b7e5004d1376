/*
 * Opens the collect-number view through the view manager and steps it frame by frame to check its
 * text, its position and the timing of its callback. The fixture puts a counting callback into the
 * data before the view is shown and keeps a handle to the view's object, so a test can tell both
 * how often the callback ran and whether the view still exists. Frame counts come from dividing
 * seconds by the 0.02 s step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "level/CollectNumberMoveLogic.h"
#include "level/LevelScreenTest.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class CollectNumberMoveTest : public LevelScreenTest {
 protected:
  CollectNumberMoveLogic* Open(std::shared_ptr<CollectNumberMoveData> data) {
    // Replaces any callback already in the data, so every view opened through the fixture adds to
    // the same counter.
    data->CallBack = engine::Action::Forever([this] { ++calls; }, "CollectNumberMoveTest.CallBack");
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<CollectNumberMoveLogic>(
        data, Orv::ViewManager::ViewLayer::POP, true);
    // Kept as a handle because the view closes itself: the raw pointer returned below must not be
    // used once Open() turns false.
    handle = go;
    return go ? go->GetComponent<CollectNumberMoveLogic>() : nullptr;
  }
  bool Open() const { return handle.Get() != nullptr; }
  int calls = 0;
  engine::Handle<engine::GameObject> handle;
};

TEST_F(CollectNumberMoveTest, ShowsTheSignedNumberAtTheStart) {
  struct Case {
    bool add;
    int num;
    const char* text;
  } cases[] = {{true, 3, "+3"}, {false, 5, "-5"}, {true, 0, "+0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto data = std::make_shared<CollectNumberMoveData>();
    data->IsAdd = c.add;
    data->Num = c.num;
    // The z of 7 must not reach the node, which is expected at z 0.
    data->pos = {1.5f, -2, 7};
    CollectNumberMoveLogic* v = Open(data);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->NumberText->text, c.text);
    const engine::Vector3 at = v->ViewNode->position();
    EXPECT_NEAR(at.x, 1.5f, 1e-4f);
    EXPECT_NEAR(at.y, -2, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-4f);
    v->CloseView();
    Step();
  }
}

// Rises for the clip's length, flies 0.6 s, calls back once on arrival and closes.
TEST_F(CollectNumberMoveTest, RisesFliesCallsBackOnceAndCloses) {
  auto data = std::make_shared<CollectNumberMoveData>();
  data->Num = 4;
  data->moveTargetPos = {2, 3, 5};
  CollectNumberMoveLogic* v = Open(data);
  ASSERT_NE(v, nullptr);
  const float rise = v->anim->GetClip(CollectNumberMoveLogic::kRiseClip)->length;
  // The cast drops a partial step and the extra one makes up for it: a 1 s clip gives 50 + 1
  // steps.
  Step(static_cast<int>(rise / 0.02f) + 1);
  EXPECT_EQ(calls, 0);
  Step(static_cast<int>(CollectNumberMoveLogic::kMoveTime / 0.02f) + 2);
  EXPECT_EQ(calls, 1);
  Step(20);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Open());
}

TEST_F(CollectNumberMoveTest, WithoutFlyingItCallsBackRightAfterTheRise) {
  auto data = std::make_shared<CollectNumberMoveData>();
  data->IsMove = false;
  data->pos = {1, 1, 0};
  // Far from the start, so an unwanted flight would show in x as a move from 1 towards -3.
  data->moveTargetPos = {-3, -3, 0};
  CollectNumberMoveLogic* v = Open(data);
  ASSERT_NE(v, nullptr);
  const float rise = v->anim->GetClip(CollectNumberMoveLogic::kRiseClip)->length;
  Step(static_cast<int>(rise / 0.02f) + 2);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(v->ViewNode->position().x, 1, 1e-4f) << "it never flew";
  Step(20);
  EXPECT_FALSE(Open());
}

// The delay keeps it hidden; a missing rise clip still flies it and books the bonus (the caller's
// challenge time or steps hang on the callback). With the text at local y -95 the node ends one world
// unit above the target.
TEST_F(CollectNumberMoveTest, AfterTheDelayAMissingRiseClipStillFliesAndCallsBack) {
  auto data = std::make_shared<CollectNumberMoveData>();
  data->delay = 0.5f;
  data->moveTargetPos = {2, 3, 0};
  CollectNumberMoveLogic* v = Open(data);
  ASSERT_NE(v, nullptr);
  // Taken away while the delay still runs, before the rise would look for it.
  v->anim->RemoveClip(CollectNumberMoveLogic::kRiseClip);
  auto p = v->NumberText->transform().localPosition();
  p.y = -95;
  v->NumberText->transform().set_localPosition(p);
  Step(20);
  EXPECT_FALSE(v->gameObject().activeSelf()) << "hidden during the delay";
  // 20 steps are 0.4 s of the 0.5 s delay; 26 are 0.52 s.
  Step(6);
  EXPECT_TRUE(v->gameObject().activeSelf());
  Step(static_cast<int>(CollectNumberMoveLogic::kMoveTime / 0.02f) - 3);
  EXPECT_EQ(calls, 0);
  const engine::Vector3 end = v->MoveTarget();
  EXPECT_NEAR(end.y, 4, 1e-4f);
  Step(5);
  EXPECT_EQ(calls, 1);
  // The view may have closed by now, so its node is read only while the handle is live.
  if (Open()) {
    EXPECT_NEAR(v->ViewNode->position().x, 2, 1e-3f);
    EXPECT_NEAR(v->ViewNode->position().y, 4, 1e-3f);
  }
}

TEST_F(CollectNumberMoveTest, AViewClosedDuringItsDelayNeverShowsOrCallsBack) {
  auto data = std::make_shared<CollectNumberMoveData>();
  data->delay = 0.5f;
  CollectNumberMoveLogic* v = Open(data);
  ASSERT_NE(v, nullptr);
  v->CloseView();
  // 60 steps are 1.2 s, well past the 0.5 s delay.
  Step(60);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace yelvo::test
