// The story patrol on small fixture assets over a character that records what it is told: tours (the
// previous target left out, looping alternation, the nearest start), the shortest path and its tie
// rules, unreachable targets, actions on arrival, taps and greetings, the rests, bubble keys, the
// walking speed, and the hand-over at the end of a patrol that does not loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterAi.h"
#include "characters/CharacterBase.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterAiActionItem.h"
#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace yelvo::test {
namespace {

// Walks, turns and plays only when the test says so: a walk waits for Arrive(), a clip for EndClip();
// a turn ends at once.
class PatrolFigure : public CharacterBase {
 public:
  std::vector<engine::Vector3> walks;
  std::vector<float> speeds;
  std::vector<std::string> clips;
  std::vector<std::string> bubbles;  // key + (left ? " L" : " R")
  int waits = 0;
  // Only the latest end action of each kind is kept; a new walk or clip overwrites one that was
  // never run.
  engine::Action pendingWalk, pendingClip;

  void MoveTo(engine::Vector3 point, float speed, const engine::Action& endCall) override {
    walks.push_back(point);
    speeds.push_back(speed);
    pendingWalk = endCall;
  }
  void AngleTo(float angle, const engine::Action& endCall) override {
    SetAngle(angle);
    // Ending inside the call lets the patrol go on past a turn without a frame being stepped.
    endCall.TryInvoke();
  }
  void PlayAni(const ICharacterActionItem* item, float, float, const engine::Action& endCall, bool,
               engine::WrapMode) override {
    clips.push_back(item->aniName);
    pendingClip = endCall;
  }
  void SayBubble(const std::string& key, bool isLeft, float, bool) override {
    bubbles.push_back(key + (isLeft ? " L" : " R"));
  }
  void PlayWait(bool) override { ++waits; }
  void SetAngle(float a) override { angle = a; }
  float angle = 0;

  void Arrive() {
    ASSERT_FALSE(walks.empty());
    // The figure jumps to the point before the end action runs, because the patrol may pick its
    // next point from where the figure stands.
    transform().set_localPosition(walks.back());
    engine::Action end = pendingWalk;
    // The stored action is cleared before it runs: it usually starts the next walk, which stores a
    // new pending action, and clearing afterwards would wipe that one out.
    pendingWalk = {};
    end.TryInvoke();
  }
  void EndClip() {
    engine::Action end = pendingClip;
    // As in Arrive(), this is cleared first so that a clip started from within the end action
    // stays pending.
    pendingClip = {};
    end.TryInvoke();
  }
  // Since Line() gives each point an x equal to its id, this reads as the id of the point last
  // walked to. -1 is no point's x and means that no walk was asked for.
  float LastWalkX() const { return walks.empty() ? -1 : walks.back().x; }

  YELVO_NO_FIELDS(PatrolFigure, CharacterBase)
};

// Points at (x, 0) with the given links and arrival actions.
CharacterActionVo Line(const std::vector<std::vector<int32_t>>& links, const std::vector<std::vector<int32_t>>& acts,
                       bool loop) {
  CharacterActionVo vo;
  // This is the ChaID that SetUp() gives to the action rows.
  vo.ChaID = 7;
  vo.isLoop = loop;
  for (size_t i = 0; i < links.size(); ++i) {
    CharacterPoint p;
    p.PointID = static_cast<int32_t>(i);
    p.x = static_cast<float>(i);
    p.ToPoint = links[i];
    // Points beyond the end of acts get no action, so an empty acts makes a patrol without any.
    p.ActionID = i < acts.size() ? acts[i] : std::vector<int32_t>{};
    vo.Points.push_back(p);
  }
  return vo;
}

class CharacterAiTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    auto& clips = StoryDataManager::Instance().characterActionMap;
    clips.list.resize(2);
    clips.list[0].id = 40;
    clips.list[0].aniName = "wave";
    clips.list[1].id = 41;
    clips.list[1].aniName = "cheer";
    clips.InitMap();
    auto& rows = StoryDataManager::Instance().ChaAIActionMap;
    // The data manager is a singleton and the rows below are appended, so without this they could
    // pile up from test to test.
    rows.list.clear();
    auto add = [&rows](int id, int ani, const char* key, ChaAiActType type) {
      ICharacterAiActionItem row;
      row.id = id;
      row.ChaID = 7;
      // AniID names the clip row to play: 40 is "wave" and 41 is "cheer", which is how the tests
      // recognise the action in fig.clips.
      row.AniID = ani;
      row.TextKey = key;
      row.Type = static_cast<int32_t>(type);
      rows.list.push_back(row);
    };
    add(1, 40, "hello", ChaAiActType::Arrive);
    add(2, 41, "yay", ChaAiActType::Click);
    add(3, 40, "hi|hey", ChaAiActType::Welcome);
    add(4, 999, "lost", ChaAiActType::Arrive);  // its clip row does not exist
    rows.InitMap();
    Orv::CallTrace::Clear();
  }

  PatrolFigure& Figure(engine::Vector3 at = {0, 0, 0}) {
    auto& go = engine::GameObject::Create("Cha_7");
    go.transform().set_localPosition(at);
    return go.AddComponent<PatrolFigure>();
  }
  CharacterAi& Attach(PatrolFigure& fig, const CharacterActionVo& vo, bool welcome = false) {
    fig.AddAI(CharacterAiType::Story, vo, welcome);
    // The cast result is used without a check, so AddAI with the Story type has to have made a
    // CharacterAi. With welcome set, the greeting has already been played when this returns.
    return *dynamic_cast<CharacterAi*>(fig.GetCharacterAi());
  }
  // Frames of 0.1 s that also advance the game's timers.
  static void Seconds(float s) {
    // Adding a half before the cast rounds to whole frames, so 3.1 s gives 31 even if the product
    // falls just under it.
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) {
      Orv::TimeManager::Instance().Update(0.1f);
      Step(1, 0.1f);
    }
  }
};

TEST_F(CharacterAiTest, APatrolThatDoesNotLoopVisitsEachPointOnceFromTheNearestAndEndsAsAGuest) {
  // 0 - 1 - 2 - 3 in a line; the figure stands nearest to 2. The first tour leaves out point 0.
  const CharacterActionVo vo = Line({{1}, {0, 2}, {1, 3}, {2}}, {{1}, {1}, {1}, {1}}, false);
  // With point 0 left out, the tour is 1, 2, 3. The figure enters the line at 2 and has to go back
  // one link for its first target.
  PatrolFigure& fig = Figure({2.2f, 0, 0});
  CharacterAi& ai = Attach(fig, vo);
  EXPECT_FLOAT_EQ(fig.angle, 180) << "initAngle";
  ai.Move();
  EXPECT_FLOAT_EQ(fig.LastWalkX(), 2) << "first to the nearest point";
  fig.Arrive();
  EXPECT_FLOAT_EQ(fig.LastWalkX(), 1) << "then along the path to the first target";
  fig.Arrive();
  EXPECT_EQ(ai.mState, ChaAiState::Action);
  EXPECT_EQ(fig.clips, (std::vector<std::string>{"wave"}));
  EXPECT_EQ(fig.bubbles, (std::vector<std::string>{"hello L"}));
  fig.EndClip();
  EXPECT_EQ(ai.mState, ChaAiState::Await);
  // This is just longer than the three-second rest, so the next leg has begun.
  Seconds(3.1f);
  EXPECT_EQ(ai.mState, ChaAiState::Move);
  EXPECT_FLOAT_EQ(fig.LastWalkX(), 1) << "the nearest point is where it stands";
  fig.Arrive();
  EXPECT_FLOAT_EQ(fig.LastWalkX(), 2);
  fig.Arrive();
  fig.EndClip();
  Seconds(3.1f);
  fig.Arrive();  // at 2 already
  EXPECT_FLOAT_EQ(fig.LastWalkX(), 3);
  fig.Arrive();
  // Point 3 has an action too, but it is the last of the tour and the patrol does not loop, so
  // arriving there stops it at once.
  EXPECT_EQ(ai.mState, ChaAiState::Stop);
  EXPECT_EQ(fig.clips.size(), 2u) << "the last point's action is not played";
  // The end hands the figure to the restaurant (NpcManager::ChangeCharacterToNpc, whose own test is
  // NpcManagerTest.ChangeCharacterToNpcTurnsTheHeroineIntoAGuestOfArea202); without a character layer
  // here the hand-over has nothing to move.
}

TEST_F(CharacterAiTest, ALoopingPatrolAlternatesBetweenItsTwoActionPoints) {
  const CharacterActionVo vo = Line({{1}, {0, 2}, {1, 3}, {2, 4}, {3}}, {{}, {1}, {}, {}, {1}}, true);
  PatrolFigure& fig = Figure({0, 0, 0});
  CharacterAi& ai = Attach(fig, vo);
  // Only points with an action become targets; 0, 2 and 3 are merely walked through.
  EXPECT_EQ(ai.mMovePoints, (std::vector<int32_t>{1, 4}));
  std::vector<int32_t> targets;
  ai.Move();
  for (int leg = 0; leg < 6; ++leg) {
    while (!fig.pendingClip) fig.Arrive();
    // A pending clip means that the figure has reached a target, so the current point is the
    // target of this leg and not one on the way.
    targets.push_back(ai.m_CurrentPointId);
    fig.EndClip();
    Seconds(3.1f);  // the rest ends in the next walk
  }
  ASSERT_EQ(targets.size(), 6u);
  // With just two targets, never taking the same one twice in a row is the same as alternating
  // between them.
  for (size_t i = 1; i < targets.size(); ++i) EXPECT_NE(targets[i], targets[i - 1]) << "leg " << i;
}

TEST_F(CharacterAiTest, TheShortestPathKeepsItsTieRules) {
  struct Case {
    const char* name;
    CharacterActionVo vo;
    int32_t begin, end;
    std::vector<int32_t> path;
  };
  // A square 0 (0,0), 1 (1,0), 2 (0,1), 3 (1,1): two routes of length 2 from 0 to 3.
  CharacterActionVo square = Line({{1, 2}, {3}, {3}, {}}, {}, false);
  square.Points[2].x = 0;
  square.Points[2].y = 1;
  square.Points[3].x = 1;
  square.Points[3].y = 1;
  CharacterActionVo detour = Line({{1, 2}, {2}, {}}, {}, false);  // 0 -> 2 directly as long as 0 -> 1 -> 2
  // A path is held from the target back to the start. In the square, 1 and 2 both lie at distance
  // 1 from 0; 2 settles first and becomes the point before 3, and the route through 1, also of
  // length 2, is not shorter and changes nothing. In the detour, the direct link of 2 stands
  // against 1 + 1.
  const std::vector<Case> cases = {
      {"equal routes: the later of the equal candidates settles first and keeps 3", square, 0, 3, {3, 2, 0}},
      {"an equally long detour does not replace the route found first", detour, 0, 2, {2, 0}},
      {"start and target one point: it is held twice", square, 1, 1, {1, 1}},
      {"links are directed", square, 3, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PatrolFigure& fig = Figure();
    CharacterAi& ai = Attach(fig, c.vo);
    // The return value and the path have to agree: true goes with a filled path, false with an
    // empty one.
    EXPECT_EQ(ai.GetPath(c.begin, c.end), !c.path.empty());
    EXPECT_EQ(ai.mPath, c.path);
  }
}

TEST_F(CharacterAiTest, AnUnreachableTargetIsDroppedAndTheNextOneTaken) {
  // 0 <-> 1, 2 -> 0: nothing leads to 2. A search from 2 first leaves predecessors that must not fake a
  // way back to it.
  const CharacterActionVo vo = Line({{1}, {0}, {0}}, {{1}, {1}, {1}}, false);
  PatrolFigure& fig = Figure();
  CharacterAi& ai = Attach(fig, vo);
  // This search goes through 2, 0 and 1 and so records 2 as the point before 0.
  ASSERT_TRUE(ai.GetPath(2, 1));
  EXPECT_FALSE(ai.GetPath(0, 2));
  EXPECT_TRUE(ai.mPath.empty());

  ai.mTargetID = 1;  // the first tour is then 0, 2
  engine::Debug::SetConsoleEcho(false);
  // The warning count runs on across the process, so only the difference counts.
  const int warnings = engine::Debug::WarningCount();
  ai.Move();
  EXPECT_EQ(ai.mState, ChaAiState::Move);
  EXPECT_FLOAT_EQ(fig.LastWalkX(), 0);
  fig.Arrive();
  // The path from 0 to itself holds the point twice, so two arrivals are needed before its action
  // plays.
  fig.Arrive();
  fig.EndClip();
  // When the rest ends, the patrol tries target 2, which gives the single warning counted below.
  Seconds(3.1f);
  EXPECT_EQ(engine::Debug::WarningCount() - warnings, 1);
  EXPECT_EQ(ai.mState, ChaAiState::Stop) << "the tour's last target could not be reached: the patrol ends";
  engine::Debug::SetConsoleEcho(true);
}

TEST_F(CharacterAiTest, ATapPlaysTheTapActionInEveryStateButAction) {
  const CharacterActionVo base = Line({{1}, {0}}, {{1}, {1}}, true);
  for (ChaAiState state : {ChaAiState::Stop, ChaAiState::Move, ChaAiState::Await, ChaAiState::Action}) {
    SCOPED_TRACE(static_cast<int>(state));
    CharacterActionVo vo = base;
    vo.ClickAction = {2};
    PatrolFigure& fig = Figure();
    CharacterAi& ai = Attach(fig, vo);
    // The state is set directly, without walking the patrol up to it, so only the tap's own check
    // of the state is tested.
    ai.mState = state;
    ai.OnClick();
    if (state == ChaAiState::Action) {
      // An action that is playing is not interrupted by a tap.
      EXPECT_TRUE(fig.clips.empty());
      continue;
    }
    EXPECT_EQ(fig.clips, (std::vector<std::string>{"cheer"}));
    EXPECT_EQ(fig.bubbles, (std::vector<std::string>{"yay L"})) << "a tap's bubble is on the left";
    EXPECT_EQ(ai.mState, ChaAiState::Action);
    fig.EndClip();
    // This holds for a figure tapped in Stop as well: the tap leaves it resting, not stopped.
    EXPECT_EQ(ai.mState, ChaAiState::Await) << "the rest starts again after the tap";
  }
}

TEST_F(CharacterAiTest, TheRestIsThreeSecondsOrSixWhenTheBubbleFollowsTheAnimation) {
  for (bool after : {false, true}) {
    SCOPED_TRACE(after);
    CharacterActionVo vo = Line({{1}, {0}}, {{1}, {1}}, true);
    vo.AfterAniSay = after;
    // Only point 1 puts its bubble on the right, so a bubble on the left shows that the side came
    // from the point reached and not from the one the figure left.
    vo.Points[1].bubbleDir = 1;
    PatrolFigure& fig = Figure({1, 0, 0});
    CharacterAi& ai = Attach(fig, vo);
    // Naming 1 as the previous target leaves it out of the first tour and makes 0 the first goal.
    ai.mTargetID = 1;
    ai.Move();
    while (!fig.pendingClip) fig.Arrive();
    EXPECT_EQ(fig.bubbles.size(), after ? 0u : 1u);
    fig.EndClip();
    if (after) {
      EXPECT_EQ(fig.bubbles, (std::vector<std::string>{"hello L"})) << "point 0 was reached: its side";
      // The bubble appears when the clip ends, and the state stays Action for about three seconds
      // while it shows. Only then does the ordinary rest of three seconds begin, six in all.
      Seconds(2.9f);
      EXPECT_EQ(ai.mState, ChaAiState::Action);
      Seconds(0.3f);
    }
    EXPECT_EQ(ai.mState, ChaAiState::Await);
    Seconds(2.9f);
    EXPECT_EQ(ai.mState, ChaAiState::Await);
    Seconds(0.2f);
    EXPECT_EQ(ai.mState, ChaAiState::Move);
  }
}

TEST_F(CharacterAiTest, AGreetingSaysOneOfItsTwoKeysAndLeadsIntoThePatrol) {
  CharacterActionVo vo = Line({{1}, {0}}, {{1}, {1}}, true);
  // Row 3 carries "hi|hey", two keys split at the bar, of which one is drawn.
  vo.WelcomeAction = {3};
  vo.SayBubbleDir = 1;
  std::vector<std::string> said;
  for (uint32_t draw : {0u, 1u, 2u, 3u}) {
    // The draw picks the key by its remainder: 0 and 2 say "hi", 1 and 3 say "hey". The source has
    // to be in place before Attach(), since the greeting is spoken there.
    engine::Random::Inject([draw] { return draw; });
    PatrolFigure& fig = Figure();
    CharacterAi& ai = Attach(fig, vo, true);
    ASSERT_EQ(fig.bubbles.size(), 1u);
    said.push_back(fig.bubbles[0]);
    fig.EndClip();
    EXPECT_EQ(ai.mState, ChaAiState::Await);
  }
  // An empty source removes the injected draws, which would otherwise stay for later tests.
  engine::Random::Inject({});
  EXPECT_EQ(said, (std::vector<std::string>{"hi R", "hey R", "hi R", "hey R"}));
}

TEST_F(CharacterAiTest, ActionsThatCannotPlayLeaveThePatrolResting) {
  struct Case {
    const char* name;
    std::vector<int32_t> actions;
    int errors;
  };
  // Row 4 exists but points to clip row 999, which does not; only this case logs an error, while a
  // missing action or action row passes silently.
  for (const Case& c : {Case{"no action at the point", {}, 0}, Case{"an id without a row", {77}, 0},
                        Case{"a row whose clip row is missing", {4}, 1}}) {
    SCOPED_TRACE(c.name);
    // Every point gets the same actions, so the case does not depend on which target is taken
    // first.
    const CharacterActionVo vo = Line({{1}, {0, 2}, {1}}, {c.actions, c.actions, c.actions}, false);
    PatrolFigure& fig = Figure();
    CharacterAi& ai = Attach(fig, vo);
    ExpectErrors quiet;
    ai.Move();
    while (fig.pendingWalk) fig.Arrive();
    EXPECT_EQ(quiet.Count(), c.errors);
    // No clip was started, so there is no clip end to wait for: the rest begins within the last
    // arrival.
    EXPECT_EQ(ai.mState, ChaAiState::Await) << "it rests and walks on";
    Seconds(3.1f);
    EXPECT_EQ(ai.mState, ChaAiState::Move);
  }
}

TEST_F(CharacterAiTest, EveryLegWalksAtTheAssetsSpeedOrTheFallback) {
  for (float speed : {0.02f, 0.0f, -1.0f}) {
    SCOPED_TRACE(speed);
    CharacterActionVo vo = Line({{1}, {0, 2}, {1}}, {}, false);
    vo.moveSpeed = speed;
    PatrolFigure& fig = Figure();
    CharacterAi& ai = Attach(fig, vo);
    ai.Move();
    while (fig.pendingWalk) fig.Arrive();
    // Two legs are the least that cover both the walk to the nearest point and a walk along the
    // path.
    ASSERT_GE(fig.speeds.size(), 2u);
    for (float s : fig.speeds) EXPECT_FLOAT_EQ(s, speed > 0 ? speed : CharacterAi::kFallbackSpeed);
  }
}

TEST_F(CharacterAiTest, StoppingKeepsTheRestFromRestartingTheWalk) {
  const CharacterActionVo vo = Line({{1}, {0}}, {{1}, {1}}, true);
  PatrolFigure& fig = Figure();
  CharacterAi& ai = Attach(fig, vo);
  ai.Move();
  while (!fig.pendingClip) fig.Arrive();
  // The stop comes while the clip is still playing, so the clip's end call arrives at a stopped
  // patrol and must not start a rest that leads back into walking.
  fig.StopAI();
  fig.EndClip();
  // Four seconds are longer than the rest would have been.
  Seconds(4);
  EXPECT_EQ(ai.mState, ChaAiState::Stop);
  fig.PlayAI();
  EXPECT_EQ(ai.mState, ChaAiState::Move);
}

}  // namespace
}  // namespace yelvo::test
