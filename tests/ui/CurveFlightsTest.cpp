// Curve flights: the curve point, launches at the interval and landings at their frames, icons gone
// mid-flight, the flat-z option and the holder's end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/CurveMove.h"
#include "ui/CurveMoveList.h"
#include "ui/WidgetTest.h"

namespace yelvo::test {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Fixture that stamps callbacks with the number of the frame they arrive in, so that launch and
// landing times can be compared as text such as "icon0@2".
class CurveFlightsTest : public WidgetTest {
 protected:
  std::vector<Transform*> Icons(int n, Transform* parent = nullptr) {
    std::vector<Transform*> v;
    for (int i = 0; i < n; ++i) {
      GameObject& g = GameObject::Create("icon" + std::to_string(i), parent);
      // Set in world space after parenting, so icon i starts at x = i wherever the parent is.
      g.transform().set_position({static_cast<float>(i), 0, 0});
      v.push_back(&g.transform());
    }
    return v;
  }
  // The action keeps references to `into` and to the fixture, so the vector has to outlive all
  // flights that report to it. A null transform is written as "none".
  Orv::CurveMove::TransformAction Record(std::vector<std::string>& into) {
    return Orv::CurveMove::TransformAction::Forever([this, &into](Transform* t) {
      into.push_back((t ? t->gameObject().name() : std::string("none")) + "@" + std::to_string(frame));
    });
  }
  // Steps frames of `dt`, counting them.
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
      // Counted before the step, so callbacks inside it see their own frame's number, starting
      // with 1.
      ++frame;
      Step(1, dt);
    }
  }
  int frame = 0;
};

TEST_F(CurveFlightsTest, TheCurvePointIsTheQuadraticBlendWithTClamped) {
  // The curve formula needs no icon, so a null transform will do here.
  Orv::CurveMove m(nullptr, {}, {}, 1, {}, {}, false);
  struct Case {
    float t;
    Vector3 point;
  } cases[] = {{0.5f, {2, 1, 0}}, {0, {0, 0, 0}}, {1, {4, 0, 0}}, {0.25f, {1, 0.75f, 0}}, {2, {4, 0, 0}}, {-1, {0, 0, 0}}};
  for (const Case& c : cases) {
    EXPECT_EQ(m.GetCurvePoint({0, 0, 0}, {2, 2, 0}, {4, 0, 0}, c.t), c.point) << c.t;
    EXPECT_EQ(m.curPoint, c.point);
  }
}

TEST_F(CurveFlightsTest, IconsLaunchAtTheIntervalAndLandInOrder) {
  auto icons = Icons(3);
  std::vector<std::string> starts, finishes;
  auto& list = Orv::CurveMoveList::GetEntity();
  EXPECT_EQ(list.gameObject().name(), "CurveMoveList");
  // A handle reads as null once the object is destroyed, so it can still be asked after the holder
  // is gone.
  engine::Handle<GameObject> holder(&list.gameObject());
  bool holderAliveAtLastFinish = false;
  auto finish = Orv::CurveMove::TransformAction::Forever([&](Transform* t) {
    finishes.push_back(t->gameObject().name() + "@" + std::to_string(frame));
    if (finishes.size() == 3) holderAliveAtLastFinish = holder.Get() != nullptr;
  });
  list.StartMove(0.6f, 0.1f, {5, 5, 0}, {10, 0, 0}, icons, finish, Record(starts), false);
  EXPECT_TRUE(Logged(logs, "====StartMove:"));
  // Each launch frame also flies the new icon one frame: 0.0625 s frames, so 10 frames to land.
  for (int f = 0; f < 14; ++f) Frames(1, 0.0625f);
  // Two frames make 0.125 s, the first sum past the 0.1 s interval. The wait restarts from zero at
  // each launch; with the remainder carried over, icon2 would leave on frame 5.
  EXPECT_EQ(starts, (std::vector<std::string>{"icon0@2", "icon1@4", "icon2@6"}));
  // 0.6 s needs 10 frames of 0.0625 s, the launch frame included: frames 2 to 11 for icon0.
  EXPECT_EQ(finishes, (std::vector<std::string>{"icon0@11", "icon1@13"}));
  EXPECT_TRUE(holder.Get());
  Frames(1, 0.0625f);
  EXPECT_EQ(finishes.back(), "icon2@15");
  EXPECT_TRUE(holderAliveAtLastFinish);
  EXPECT_FALSE(holder.Get()) << "the holder goes at the end of the last landing's frame";
  for (Transform* t : icons) EXPECT_EQ(t->position(), (Vector3{10, 0, 0}));
}

TEST_F(CurveFlightsTest, AFlightFollowsTheCurveFrameByFrame) {
  auto icons = Icons(1);
  icons[0]->set_position({0, 0, 0});
  Orv::CurveMove m(icons[0], {2, 2, 0}, {4, 0, 0}, 1, {}, {}, false);
  m.FrameUpdate(0.5f);
  EXPECT_EQ(icons[0]->position(), (Vector3{2, 1, 0}));
  EXPECT_TRUE(m.IsMoving());
  m.FrameUpdate(0.5f);
  EXPECT_EQ(icons[0]->position(), (Vector3{4, 0, 0}));
  EXPECT_FALSE(m.IsMoving());
}

TEST_F(CurveFlightsTest, AnIconGoneMidFlightEndsOnlyItsFlight) {
  auto icons = Icons(2);
  std::vector<std::string> finishes;
  auto& list = Orv::CurveMoveList::GetEntity();
  list.StartMove(0.6f, 0.1f, {5, 5, 0}, {10, 0, 0}, icons, Record(finishes), {}, false);
  Frames(3, 0.0625f);
  // icon0 left on frame 2 and is in the air. Its finish action still runs on the next frame, with
  // a null transform, so finish actions must accept null.
  engine::DestroyImmediate(&icons[0]->gameObject());
  Frames(1, 0.0625f);
  EXPECT_EQ(finishes, std::vector<std::string>{"none@4"});
  Frames(20, 0.0625f);
  EXPECT_EQ(finishes, (std::vector<std::string>{"none@4", "icon1@13"}));
}

TEST_F(CurveFlightsTest, IgnoringZKeepsTheIconFlat) {
  GameObject& parent = GameObject::Create("Bar");
  parent.transform().set_position({0, 0, 5});
  auto icons = Icons(1, &parent.transform());
  // The control point and the target both have a z of their own, and the parent sits at z = 5; the
  // icon must keep local z at 0, not world z.
  Orv::CurveMove m(icons[0], {2, 2, -3}, {4, 0, 8}, 0.5f, {}, {}, true);
  // The flight lands on the fourth step, 0.5 s; the fifth shows that an update after landing moves
  // nothing.
  for (int f = 0; f < 5; ++f) {
    m.FrameUpdate(0.125f);
    EXPECT_FLOAT_EQ(icons[0]->localPosition().z, 0) << "frame " << f;
  }
  EXPECT_FLOAT_EQ(icons[0]->position().x, 4);
  EXPECT_FALSE(m.IsMoving());
}

TEST_F(CurveFlightsTest, AnEmptyListLeavesAnIdleHolder) {
  auto& list = Orv::CurveMoveList::GetEntity();
  engine::Handle<GameObject> holder(&list.gameObject());
  // The holder is destroyed along with the last landing. Without icons no landing comes, so it
  // stays until something else removes it.
  list.StartMove(0.6f, 0.1f, {}, {}, {}, {}, {}, false);
  EXPECT_FALSE(list.move);
  Frames(10, 0.1f);
  EXPECT_TRUE(holder.Get());
}

}  // namespace
}  // namespace yelvo::test
