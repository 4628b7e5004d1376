// The movement controller stepped frame by frame (it uses no frame time): the tilted map, facing,
// walks with their clip changes, turns through 0, a turn rate that stays, ignored calls, stopping and
// the eased turn.
#include <gtest/gtest.h>

#include <cmath>

#include "ClipFigureTest.h"
#include "characters/Character2DController.h"
#include "engine/scene/Transform.h"

namespace yelvo::test {
namespace {

// Figure() has to run before Clip() and Counter(): both read figure_, which stays null until then.
// Calling Figure() again points figure_ at the newest figure, so a test that loops over cases
// makes one per case and destroys it at the end of the pass.
class Character2DControllerTest : public ClipFigureTest {
 protected:
  // A figure at the map's origin facing 0, with its controller and its wait clip playing.
  Character2DController& Figure(bool ai = false) {
    ClipCharacter& c = Make();
    figure_ = &c;
    auto& ctrl = c.gameObject().AddComponent<Character2DController>();
    ctrl.isAI = ai;
    c.PlayWait(false);
    return ctrl;
  }
  std::string Clip() { return Playing(Ani(*figure_)); }
  // The action holds a reference to the counter, so the counter must outlive the frames in which
  // the action may still run.
  engine::Action Counter(int& count) {
    return engine::Action::Owned(figure_, "test.end", [&count] { ++count; });
  }
  ClipCharacter* figure_ = nullptr;
};

TEST_F(Character2DControllerTest, MapPointsLieDeeperTheHigherTheyAre) {
  Character2DController& ctrl = Figure();
  struct Case {
    float x, y, z;
  };
  // The depth is y times the square root of 3 and takes the sign of y: 3 · 1.7320508 = 5.196152.
  for (Case k : {Case{2, 3, 5.196152f}, Case{2, -3, -5.196152f}, Case{0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(k.y));
    ctrl.SetPosition({k.x, k.y});
    const engine::Vector3 p = ctrl.GetPosition();
    EXPECT_FLOAT_EQ(p.x, k.x);
    EXPECT_FLOAT_EQ(p.y, k.y);
    EXPECT_NEAR(p.z, k.z, 1e-4f);
  }
}

TEST_F(Character2DControllerTest, AWalkFacesItsDirectionAndLandsOnThePoint) {
  struct Case {
    float x, y;
    float facing;
  };
  // Facing is measured in degrees from straight up the map, growing toward the right: {3, 0} gives
  // 90 and {2, 2} gives 45. A direction to the left would be -90 and is expected as 270.
  for (Case k : {Case{3, 0, 90}, Case{0, 3, 0}, Case{0, -3, 180}, Case{-3, 0, 270}, Case{2, 2, 45}}) {
   for (bool tilted : {false, true}) {
    SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y) + (tilted ? " tilted" : ""));
    Character2DController& ctrl = Figure();
    // The figure tilts its own object toward the camera before the controller turns it.
    if (tilted) figure_->transform().Rotate({-30, 0, 0}, engine::Space::Self);
    // For the {2, 2} case this is already the facing the walk needs, and MoveTo still has to
    // report TURNING below.
    ctrl.SetAngle(45);
    int ends = 0;
    ctrl.MoveTo(engine::Vector3{k.x, k.y, 0}, Counter(ends));
    EXPECT_EQ(ctrl._state, Character2DState::TURNING);
    EXPECT_EQ(Clip(), "walk");
    // The frame cap turns a walk that never ends into a failed check on ends instead of an endless
    // loop.
    for (int f = 0; f < 400 && ends == 0; ++f) Step();
    EXPECT_EQ(ends, 1);
    // The target was given with depth 0; ToLocal supplies the depth that belongs to its y, so the
    // walk must land on the tilted map and not on the raw point.
    EXPECT_EQ(ctrl.GetPosition(), ctrl.ToLocal({k.x, k.y})) << "exactly on the point";
    // Tilted too, the facing is the turn about the object's own up axis.
    const float d = std::fabs(Character2DController::_nomalizeAngle(ctrl.GetAngle() - k.facing));
    // The difference was normalised first because a facing of 0 may read back as a value just
    // under 360.
    EXPECT_LT(d, 1e-3f);
    EXPECT_EQ(ctrl._state, Character2DState::WAIT);
    EXPECT_EQ(Clip(), "wait");
    engine::DestroyImmediate(&figure_->gameObject());
   }
  }
}

TEST_F(Character2DControllerTest, ATiltedFigureReadsBackTheFacingItWasGiven) {
  Character2DController& ctrl = Figure();
  figure_->transform().Rotate({-30, 0, 0}, engine::Space::Self);
  // The angles are set one after another on the same figure, so this also shows that SetAngle is
  // absolute: an error left by one angle would carry into the next.
  for (float angle : {45.0f, 49.106606f, 135.0f, 200.0f, 300.0f, 0.0f}) {
    SCOPED_TRACE(angle);
    ctrl.SetAngle(angle);
    EXPECT_NEAR(ctrl.GetAngle(), angle, 1e-3f);
    ctrl.SetAngle(ctrl.GetAngle());  // a restore from the saved facing keeps it
    EXPECT_NEAR(ctrl.GetAngle(), angle, 1e-3f);
    // Multiplying by the opposite yaw on the right undoes a turn about the object's own up axis.
    // What remains must be the tilt alone, and -30 degrees reads back as 330.
    const engine::Quaternion untilted = figure_->transform().localRotation() * engine::Quaternion::Euler(0, -angle, 0);
    EXPECT_NEAR(untilted.eulerAngles().x, 330, 1e-2f) << "turned about its own up axis, the tilt stays";
  }
}

TEST_F(Character2DControllerTest, TheWalkToTheRightTakesAHundredFramesAndTurnsInTwelve) {
  Character2DController& ctrl = Figure();
  int ends = 0;
  ctrl.MoveTo(engine::Vector3{3, 0, 0}, Counter(ends));
  // The quarter turn goes at 8 degrees a frame: 11 frames make 88, and the twelfth takes only the
  // 2 degrees that are left.
  Step(11);
  EXPECT_NEAR(ctrl.GetAngle(), 88, 1e-3f);
  EXPECT_EQ(ctrl._state, Character2DState::TURNING);
  Step();
  EXPECT_NEAR(ctrl.GetAngle(), 90, 1e-3f);
  EXPECT_EQ(ctrl._state, Character2DState::MOVING);
  // Twelve steps of 0.03 make 0.36, so no frame was lost to turning.
  EXPECT_NEAR(ctrl.GetPosition().x, 0.36f, 1e-4f) << "it walked while turning";
  // The count starts at the twelve frames already stepped. The whole way is 3 / 0.03 = 100 frames,
  // and the check allows one frame for rounding.
  int frames = 12;
  while (ends == 0 && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 100, 1);
  EXPECT_EQ(ctrl.GetPosition().x, 3.0f);

  // Up the map the step grows with the depth part of the direction: 0.03 · (1 + 0.7 · 0.5).
  ctrl.SetPosition({0, 0});
  // The first walk left the figure facing 90; facing the new target from the start keeps turning
  // out of the measured step.
  ctrl.SetAngle(0);
  ctrl.MoveTo(engine::Vector3{0, 3, 0}, {});
  Step();
  // The step runs along the tilted map, half of its length going to y and 0.8660254 of it to z.
  // One frame therefore moves y by 0.02025 and z by about 0.0351.
  EXPECT_NEAR(ctrl.GetPosition().y, 0.0405f * 0.5f, 1e-4f);
  EXPECT_NEAR(ctrl.GetPosition().z, 0.0405f * 0.8660254f, 1e-4f);
}

TEST_F(Character2DControllerTest, StatesSwitchTheFiguresClips) {
  struct Case {
    const char* what;
    bool ai;
    std::vector<engine::Vector3> path;
    float startAngle;
    int endsAtOnce;
    const char* clipAfter;
  };
  // In the third case the figure has to turn by 180 degrees, which takes 23 frames at 8 degrees
  // each, while the point is only a few steps away. The walk is over before the turn is.
  const Case cases[] = {
      {"straight walk ends on the wait clip", false, {{0, 2, 0}}, 0, 0, "wait"},
      {"an AI-driven figure keeps walking its clip", true, {{0, 2, 0}}, 0, 0, "walk"},
      {"arriving while still turning keeps the walk clip", false, {{0, -0.05f, 0}}, 0, 0, "walk"},
      {"points all within 0.01: ends in the call, no walk", false, {{0.005f, 0, 0}, {0, 0.004f, 0}}, 0, 1, "wait"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Character2DController& ctrl = Figure(k.ai);
    ctrl.SetAngle(k.startAngle);
    int ends = 0;
    ctrl.MoveTo(k.path, Counter(ends));
    EXPECT_EQ(ends, k.endsAtOnce);
    // A walk that already ended inside MoveTo has never left the wait clip, so there is no walk
    // clip to look for.
    if (!k.endsAtOnce) {
      EXPECT_EQ(Clip(), "walk");
    }
    for (int f = 0; f < 300 && ends == 0; ++f) Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ctrl._state, Character2DState::WAIT);
    EXPECT_EQ(Clip(), k.clipAfter);
    engine::DestroyImmediate(&figure_->gameObject());
  }
}

TEST_F(Character2DControllerTest, TurnsGoTheShortWayAndARateStays) {
  Character2DController& ctrl = Figure();
  ctrl.SetAngle(350);
  int ends = 0;
  // The way from 350 to 10 is 20 degrees through 0: two full steps of 8 and a last one of 4, so
  // the end call belongs to the third frame.
  ctrl.AngleTo(10, Counter(ends));
  EXPECT_EQ(ctrl._state, Character2DState::ROTATING);
  Step();
  EXPECT_NEAR(ctrl.GetAngle(), 358, 1e-3f) << "through 0, not back by 340";
  Step();
  EXPECT_NEAR(ctrl.GetAngle(), 6, 1e-3f);
  EXPECT_EQ(ends, 0);
  Step();
  EXPECT_NEAR(ctrl.GetAngle(), 10, 1e-3f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ctrl._state, Character2DState::WAIT);

  ctrl.AngleTo_Speed(90, 2, Counter(ends), Character2DState::ROTATING);
  Step();
  EXPECT_NEAR(ctrl.GetAngle(), 12, 1e-3f);
  // From 10 to 90 at 2 degrees a frame takes 40 frames, one of which is already done. The counter
  // is shared with the first turn and so reaches 2.
  Step(40);
  EXPECT_EQ(ends, 2);
  ctrl.AngleTo(0, {});
  Step();
  EXPECT_NEAR(ctrl.GetAngle(), 88, 1e-3f) << "the later turn keeps 2 degrees a frame";
  // The remaining 88 degrees need 44 frames. The turn has to be over here, as a walk asked for
  // during it would be ignored.
  Step(60);
  ctrl.MoveTo(engine::Vector3{3, 0, 0}, {});
  Step();
  EXPECT_NEAR(ctrl.GetAngle(), 2, 1e-3f) << "and so does the turning of a walk";
}

TEST_F(Character2DControllerTest, CallsOutsideTheirStatesAreIgnoredAndNeverCallBack) {
  Character2DController& ctrl = Figure();
  int walkEnds = 0, ignored = 0;
  ctrl.MoveTo(engine::Vector3{1, 0, 0}, Counter(walkEnds));
  // The walk above has taken the controller out of WAIT, so this call and the three turns after it
  // must be dropped, not queued. They share one counter, which any of them would raise.
  ctrl.MoveTo(engine::Vector3{-1, 0, 0}, Counter(ignored));
  ctrl.AngleTo(180, Counter(ignored));
  ctrl.AngleTo_Speed(180, 4, Counter(ignored), Character2DState::ROTATING);
  ctrl.AngleTo_Ease(180, 0.5f, engine::tween::Ease::Linear, Counter(ignored));
  for (int f = 0; f < 100 && walkEnds == 0; ++f) Step();
  EXPECT_EQ(walkEnds, 1);
  EXPECT_NEAR(ctrl.GetPosition().x, 1, 1e-5f);
  // These extra frames would give a queued turn or a started tween time to reach its end call.
  Step(20);
  EXPECT_EQ(ignored, 0);

  // A story move track turns the figure while it places it: a new target is taken on the way.
  int turnEnds = 0;
  ctrl.AngleTo_Speed(120, 8, Counter(ignored), Character2DState::ROTATING_MOVEING);
  // This call replaces the target of 120 before a frame has run, and the replaced turn's end call
  // is dropped. From 90 to 100 takes two frames at 8 degrees.
  ctrl.AngleTo_Speed(100, 8, Counter(turnEnds), Character2DState::ROTATING_MOVEING);
  const engine::Vector3 at = ctrl.GetPosition();
  Step(5);
  EXPECT_EQ(ctrl.GetPosition(), at) << "the controller does not move it";
  EXPECT_EQ(Clip(), "wait") << "no clip change";
  EXPECT_NEAR(ctrl.GetAngle(), 100, 1e-3f);
  EXPECT_EQ(turnEnds, 1);
  EXPECT_EQ(ignored, 0);
}

TEST_F(Character2DControllerTest, StopMoveEndsAWalkWithoutItsCallback) {
  Character2DController& ctrl = Figure();
  int ends = 0;
  // The first leg goes straight up from a facing of 0, so the turning is done within the five
  // frames and the stop hits the MOVING state with a second point still to come.
  ctrl.MoveTo(std::vector<engine::Vector3>{{0, 3, 0}, {3, 3, 0}}, Counter(ends));
  Step(5);
  EXPECT_EQ(ctrl._state, Character2DState::MOVING);
  ctrl.StopMove();
  EXPECT_EQ(ctrl._state, Character2DState::WAIT);
  EXPECT_TRUE(ctrl._pathCache.empty());
  EXPECT_EQ(Clip(), "wait");
  const engine::Vector3 at = ctrl.GetPosition();
  Step(50);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(ctrl.GetPosition(), at);

  // ResetController forgets the callbacks and leaves the state alone.
  ctrl.AngleTo(90, Counter(ends));
  // The turn itself goes on: 90 degrees need 12 of the 20 frames below, and it then ends without
  // calling back.
  ctrl.ResetController();
  EXPECT_EQ(ctrl._state, Character2DState::ROTATING);
  Step(20);
  EXPECT_NEAR(ctrl.GetAngle(), 90, 1e-3f);
  EXPECT_EQ(ends, 0);
}

TEST_F(Character2DControllerTest, AnEasedTurnFollowsItsTweenAndLeavesTheControllerWaiting) {
  Character2DController& ctrl = Figure();
  ctrl.SetAngle(300);
  int ends = 0;
  ctrl.AngleTo_Ease(30, 1, engine::tween::Ease::Linear, Counter(ends));
  // The tween drives the angle, so no turning state is entered.
  EXPECT_EQ(ctrl._state, Character2DState::WAIT);
  Step(5);
  // The short way from 300 to 30 is 90 degrees, so half of the second adds 45.
  EXPECT_NEAR(ctrl.GetAngle(), 345, 0.5f) << "half way, through 0";
  EXPECT_EQ(ends, 0);
  // Meanwhile a walk may start; the tween still ends the turn.
  Step(6);
  EXPECT_NEAR(ctrl.GetAngle(), 30, 1e-2f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ctrl._state, Character2DState::WAIT);
  Step(10);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace yelvo::test
