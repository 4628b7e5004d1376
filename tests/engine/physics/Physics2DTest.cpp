// The 2D and 3D queries the town animals rely on: circle overlaps and ray casts over polygons and
// circles with layer masks, distances and buffer limits; trigger contacts starting and ending; the
// oriented-box overlap; and the animator's states, triggers, normalised time and clip events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;

// Square and Circle each make a named object with one collider on it. The tests tell hits apart by
// that name, and by the layer, whose number is the bit to set in a query mask.
class Physics2DTest : public yelvo::test::EngineTest {
 protected:
  static PolygonCollider2D& Square(const char* name, Vector2 at, float half, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.set_layer(layer);
    go.transform().set_position({at.x, at.y, 0});
    auto& p = go.AddComponent<PolygonCollider2D>();
    // Corners are relative to the object: with half 0.5 at x = 2 the square spans 1.5 to 2.5.
    p.points = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    return p;
  }
  static CircleCollider2D& Circle(const char* name, Vector2 at, float r, int layer = 0, bool trigger = false) {
    GameObject& go = GameObject::Create(name);
    go.set_layer(layer);
    go.transform().set_position({at.x, at.y, 0});
    auto& c = go.AddComponent<CircleCollider2D>();
    c.radius = r;
    c.isTrigger = trigger;
    return c;
  }
};

// Records contacts in the order they are reported. It is added to the object that carries the
// trigger, and notes the name of the other side.
class ContactLog : public Component, public Trigger2DReceiver {
 public:
  std::vector<std::string> calls;
  void OnTriggerEnter2D(Component& other) override { calls.push_back("enter " + other.gameObject().name()); }
  void OnTriggerExit2D(Component& other) override { calls.push_back("exit " + other.gameObject().name()); }
  YELVO_NO_FIELDS(ContactLog, Component)
};

TEST_F(Physics2DTest, CircleOverlapsAndRaysSeeBothKindsByMaskDistanceAndBuffer) {
  Square("box", {2, 0}, 0.5f, 8);
  Circle("ball", {5, 0}, 0.5f, 18);
  std::vector<Component*> found(3);
  struct Case {
    const char* name;
    Vector2 at;
    float r;
    int mask, count;
  };
  // The square ends at x = 2.5 and the ball starts at 4.5. A circle at 1.3 with radius 0.25
  // reaches 1.55, past the square's edge at 1.5; one at 3.5 with radius 0.4 covers 3.1 to 3.9 and
  // meets neither; one at 4.2 reaches 4.6, into the ball. A mask of -1 has every bit set and so
  // admits all layers.
  for (const Case& c : {Case{"touching the square's edge", {1.3f, 0}, 0.25f, -1, 1},
                        Case{"too far from both", {3.5f, 0}, 0.4f, -1, 0},
                        Case{"the circle by its layer", {4.2f, 0}, 0.4f, 1 << 18, 1},
                        Case{"a mask without the circle's layer", {4.2f, 0}, 0.4f, 1 << 8, 0}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc(c.at, c.r, found, c.mask), c.count);
  }
  std::vector<RaycastHit2D> hits(5);
  ASSERT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, hits, 10), 2);
  // Hits come nearest first: the square's edge at 1.5, then the ball's at 4.5.
  EXPECT_EQ(hits[0].collider->gameObject().name(), "box");
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4);
  EXPECT_NEAR(hits[1].distance, 4.5f, 1e-4);
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, hits, 3), 1) << "limited by distance";
  EXPECT_EQ(Physics2D::RaycastNonAlloc({2, 0}, {-1, 0}, hits, 1), 1) << "from inside: met at once";
  EXPECT_FLOAT_EQ(hits[0].distance, 0);
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 1}, {1, 0}, hits, 10), 0) << "passing above";
  std::vector<RaycastHit2D> one(1);
  // The ray meets two colliders, but the result counts the hits stored, not those met.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, one, 10), 1) << "the buffer is the limit";
}

TEST_F(Physics2DTest, ATriggerTellsItsObjectWhenContactsBeginAndEnd) {
  CircleCollider2D& crab = Circle("crab", {0, 0}, 0.2f, 0, true);
  ContactLog& log = crab.gameObject().AddComponent<ContactLog>();
  PolygonCollider2D& area = Square("area", {0, 0}, 1);
  Circle("rock", {3, 0}, 0.2f, 8);
  Physics2D::UpdateTriggers();
  // An overlap that already exists at the first update counts as a beginning.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"enter area"}));
  crab.transform().set_position({2.7f, 0, 0});
  Physics2D::UpdateTriggers();
  // At 2.7 the crab covers 2.5 to 2.9: clear of the area, which ends at 1, and into the rock,
  // which starts at 2.8. Within one update the exit comes before the enter.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"enter area", "exit area", "enter rock"}));
  Physics2D::UpdateTriggers();
  EXPECT_EQ(log.calls.size(), 3u) << "no news while nothing changes";
  (void)area;
}

TEST_F(Physics2DTest, AnOrientedBoxFindsTheBoxesItReallyOverlaps) {
  GameObject& go = GameObject::Create("house");
  go.transform().set_position({0, 0, 0});
  go.AddComponent<BoxCollider>();
  std::vector<BoxCollider*> found(3);
  // The sizes are half extents: this box starts at 1.2 - 0.8 = 0.4 and overlaps, the next at 1.4 -
  // 0.8 = 0.6 and does not.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.2f, 0, 0}, {0.8f, 0.8f, 0.8f}, found, Quaternion::identity()), 1);
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.4f, 0, 0}, {0.8f, 0.1f, 0.8f}, found, Quaternion::identity()), 0);
  // A thin box at (1.2, 1.2) reaches the corner only while turned towards it.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.2f, 1.2f, 0}, {1.1f, 0.05f, 0.05f}, found, Quaternion::identity()), 0);
  // Turned by 45 degrees, the long side lies on the diagonal and reaches back from 1.70 to about
  // 0.60 from the origin. Unturned, it stays between y = 1.15 and 1.25, above the house.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.2f, 1.2f, 0}, {1.1f, 0.05f, 0.05f}, found,
                                        Quaternion::AngleAxis(45, {0, 0, 1})), 1);
}

TEST_F(Physics2DTest, AnAnimatorSelectsStatesByItsParameterAndTriggersAndTimesThem) {
  GameObject& go = GameObject::Create("bird");
  Animator& a = go.AddComponent<Animator>();
  a.states = {{"idle", 1, "", true, {}}, {"walk", 0.5f, "", true, {}}, {"jump", 2, "", true, {}}};
  // The trigger names its target by index, here the jump state.
  a.triggers = {{"Jump", 2}};
  Step(5, 0.1f);
  EXPECT_EQ(a.currentState(), 0);
  // Five steps of 0.1 s are half of the 1 s state; the tolerance allows for one step more or less.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.11f);
  a.SetInteger("AnimState", 1);
  EXPECT_EQ(a.currentState(), 1);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0) << "a new state starts from 0";
  Step(10, 0.1f);
  // One second in a state of 0.5 s is about two cycles, and the time is not wrapped back to 0.
  EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f) << "and keeps counting past its end";
  a.SetTrigger("Jump");
  EXPECT_EQ(a.currentState(), 2);
  a.SetTrigger("Nope");
  // An unknown trigger leaves the state alone.
  EXPECT_EQ(a.currentState(), 2);
  a.SetFloat("Idle", 3);
  EXPECT_FLOAT_EQ(a.GetFloat("Idle"), 3);
}

TEST_F(Physics2DTest, AnAnimatorSendsItsStatesEventsOncePerCycleOrOnceWhenItHolds) {
  GameObject& go = GameObject::Create("bird");
  Animator& a = go.AddComponent<Animator>();
  a.states = {{"flap", 0.4f, "", true, {}}, {"land", 0.4f, "", false, {}}};
  struct Case {
    int state;
    int frames;
    int sent;
  } cases[] = {{0, 10, 5}, {1, 10, 2}};  // events at 0 and 0.4: each cycle of 0.4 s, or just once each
  // Ten frames make 1 s. The looping state sends at 0, 0.4 and 0.8 for its start event and at 0.4
  // and 0.8 for its end event, 5 in all; the holding one sends each once, 2 in all.
  for (const Case& c : cases) {
    SCOPED_TRACE(a.states[static_cast<size_t>(c.state)].name);
    yelvo::test::ExpectErrors errors;
    // The later event is added first, so sending must not depend on the order of adding.
    a.states[static_cast<size_t>(c.state)].AddEvent({0.4f, "NoSuchMethod", EventData()});
    a.states[static_cast<size_t>(c.state)].AddEvent({0, "NoSuchMethod", EventData()});
    a.Play(a.states[static_cast<size_t>(c.state)].name);
    Step(c.frames, 0.1f);
    EXPECT_EQ(errors.Count(), c.sent) << "each sent event finds no receiver and says so";
  }
  yelvo::test::ExpectErrors errors;
  a.Play(0);
  // Switched off before any frame runs, so not even the event at time 0 may go out.
  a.set_enabled(false);
  Step(10, 0.1f);
  EXPECT_EQ(errors.Count(), 0) << "a switched-off animator sends nothing";
}

}  // namespace
