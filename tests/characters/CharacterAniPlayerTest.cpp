// Clip playback driven by the engine's own completion events at a fixed 0.1 s frame: repeats, holds,
// the way back to the wait pose, poses, island and shared clip names, action lists and cross-fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "ClipFigureTest.h"
#include "boot/res/ResLoader.h"
#include "characters/UserAnimationHelper.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"

namespace yelvo::test {
namespace {
using Kind = CharacterAniPlayer::Kind;

// Tests make a character with the clips they need, start playback through its clip player and step
// frames. The results are read back from the animation component, the player's state and the
// counted end calls.
class CharacterAniPlayerTest : public ClipFigureTest {
 protected:
  // Counts the end calls it is given; owned by the test's character.
  engine::Action Counter(ClipCharacter& c, int& count) {
    // The action belongs to the character and writes to the test's local counter, so the counter
    // must live as long as frames are stepped.
    return engine::Action::Owned(&c, "test.end", [&count] { ++count; });
  }
  // Frames stepped until `done` (0 when it already is), or -1 after `max` frames.
  int FramesUntil(const std::function<bool()>& done, int max = 200) {
    for (int f = 0; f <= max; ++f) {
      if (done()) return f;
      Step();
    }
    return -1;
  }
};

TEST_F(CharacterAniPlayerTest, ActionsRepeatHoldAndGoBackToTheWaitPose) {
  struct Case {
    const char* what;
    float time, delay;
    bool isWait;
    engine::WrapMode wrap;
    int endFrame;   // frame of the end call (0: at once)
    int waitFrame;  // frame the wait pose starts again
    bool holds;
  };
  // Clip ends fall in frames 5, 9, 13; a hold of d seconds adds 10·d frames (one clip frame at 1/d speed).
  const Case cases[] = {
      {"three plays, waited for", 3, 0, true, engine::WrapMode::Loop, 13, 13, false},
      {"three plays, end at once", 3, 0, false, engine::WrapMode::Loop, 0, 13, false},
      {"2.9 plays twice", 2.9f, 0, true, engine::WrapMode::Loop, 9, 9, false},
      {"0 plays ends at the first end, without hold", 0, 1.5f, true, engine::WrapMode::Loop, 5, 5, false},
      {"two plays then a 1.5 s hold", 2, 1.5f, true, engine::WrapMode::Loop, 24, 24, true},
      {"a clip that does not loop still ends its hold", 1, 1, true, engine::WrapMode::Once, 15, 15, true},
  };
  // The play count is cut to whole plays, so 2.9 gives two, ending in frame 9. A hold is added
  // after the last play: two plays and 1.5 s make 9 + 15 = 24, one play and 1 s make 5 + 10 = 15.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ClipCharacter& c = Make(Kind::Figure, {"wave"});
    // The row id comes from the case's index, so every case has a row of its own, from 40 to 45.
    const ICharacterActionItem* row = Action(static_cast<int32_t>(&k - cases) + 40, "wave");
    c.PlayWait(false);
    int ends = 0;
    c.clips->PlayAni(row, k.time, k.delay, Counter(c, ends), k.isWait, k.wrap);
    EXPECT_EQ(Playing(Ani(c)), "wave");
    EXPECT_EQ(c.clips->GetAniState(), ChaAniState::OTHER);
    bool held = false;
    int endFrame = -1, waitFrame = -1;
    for (int f = 0; f <= 40 && waitFrame < 0; ++f) {
      // The state is read before the frame is stepped, so frame 0 is the moment right after the
      // call. That is how an end call made inside PlayAni is told from one in the first frame.
      if (ends > 0 && endFrame < 0) endFrame = f;
      if (c.clips->GetAniState() == ChaAniState::FREEZE) held = true;
      if (c.clips->GetAniState() == ChaAniState::WAIT) waitFrame = f;
      Step();
    }
    // A hold is a slowed clip whose end may fall one frame to either side through rounding; plain
    // repeats must match exactly.
    EXPECT_NEAR(endFrame, k.endFrame, k.holds ? 1 : 0);
    EXPECT_NEAR(waitFrame, k.waitFrame, k.holds ? 1 : 0);
    EXPECT_EQ(held, k.holds);
    EXPECT_EQ(Playing(Ani(c)), "wait");
    // The wait pose loops on during these frames, and its ends must not reach the action's end
    // call.
    Step(30);
    EXPECT_EQ(ends, 1) << "one end call only";
    engine::DestroyImmediate(&c.gameObject());
  }
}

TEST_F(CharacterAniPlayerTest, PosesStartOnceAndWalkAtTheRowsSpeed) {
  ClipCharacter& c = Make();
  engine::Animation& ani = Ani(c);
  c.PlayWait(false);
  EXPECT_EQ(Playing(ani), "wait");
  EXPECT_EQ(c.clips->GetAniState(), ChaAniState::WAIT);
  Step(2);
  c.PlayWait(false);
  // Two frames of 0.1 s have run. A restart would have put the time back to 0.
  EXPECT_GT(ani["wait"]->time, 0.15f) << "the loop goes on";
  c.PlayWait(true);
  EXPECT_EQ(ani["wait"]->time, 0.0f) << "a change restarts it";

  c.PlayWalk(0.03f);
  EXPECT_EQ(Playing(ani), "walk");
  EXPECT_EQ(c.clips->GetAniState(), ChaAniState::WALK);
  EXPECT_NEAR(ani["walk"]->speed, 0.3f, 1e-6f);
  Step(2);
  // A different speed is passed on purpose, so that a call which wrongly took effect would show.
  c.PlayWalk(0.05f);
  EXPECT_NEAR(ani["walk"]->speed, 0.3f, 1e-6f) << "already walking: nothing";

  c.SitWaitAniName = "";
  c.clips->PlaySitWait();
  EXPECT_EQ(c.clips->GetAniState(), ChaAniState::WALK) << "no seated clip: nothing";

  // A pose whose clip is missing leaves the state as it was.
  c.WaitAniName = "nowhere";
  ExpectErrors quiet;
  // The restart is forced, so the call cannot return early on an unchanged pose and has to meet
  // the missing clip.
  c.PlayWait(true);
  EXPECT_EQ(c.clips->GetAniState(), ChaAniState::WALK);
}

TEST_F(CharacterAniPlayerTest, ClipNamesOfTheHeroineAndOfSharedActions) {
  struct Name {
    const char* given;
    const char* island;
  };
  const Name names[] = {
      {"cm_alice_wave", "cm_alice_Island_wave"},
      {"gp_cm_alice_wave", "gp_cm_alice_Island_wave"},  // after the marker, wherever it stands
      {"cm_alice_Island_wave", "cm_alice_Island_wave"},
      {"cm_alice_wave_Island", "cm_alice_wave_Island"},
      {"oren_wave", "oren_wave"},
  };
  // The island part goes right behind "cm_alice_". A name without that marker, or one that already
  // has the island part anywhere, stays as it is.
  for (const Name& n : names) {
    SCOPED_TRACE(n.given);
    const std::string once = CharacterAniPlayer::AddIsland(n.given);
    EXPECT_EQ(once, n.island);
    // Applying it twice changes nothing, so a name that was already converted can be passed in
    // again.
    EXPECT_EQ(CharacterAniPlayer::AddIsland(once), once);
  }

  struct Case {
    const char* what;
    Kind kind;
    int32_t id;
    const char* aniName;
    const char* plays;
  };
  // Shared actions begin above 1000000, and their clip name is built from the resName and the
  // action's name, as in "npc07_idle".
  const Case cases[] = {
      {"figure: island clip", Kind::Figure, 30, "cm_alice_wave", "cm_alice_Island_wave"},
      {"prop: the name as given", Kind::Prop, 31, "cm_alice_wave", "cm_alice_wave"},
      {"shared action: after the row's resName", Kind::Figure, 1000001, "idle", "npc07_idle"},
      {"1000000 is no shared action", Kind::Figure, 1000000, "idle", "idle"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The model has both the plain and the derived clips, so picking the wrong name would play a
    // real clip and show up in the comparison instead of failing as missing.
    ClipCharacter& c = Make(k.kind, {"cm_alice_wave", "cm_alice_Island_wave", "idle", "npc07_idle"});
    c.clips->PlayAni(Action(k.id, k.aniName), 1, 0, {}, true, engine::WrapMode::Loop);
    EXPECT_EQ(Playing(Ani(c)), k.plays);
    engine::DestroyImmediate(&c.gameObject());
  }
}

TEST_F(CharacterAniPlayerTest, ActionListsPlayInTurnUntilEnded) {
  ClipCharacter& c = Make(Kind::Figure, {"a", "b", "c"});
  // (Not id 2: the tables read it as the heroine's 89.)
  const CharacterAniPlayer::ActionList rows = {Action(11, "a"), Action(12, "b"), Action(13, "c")};
  // The order in which the list's clips start, over `frames` frames.
  auto starts = [&](int frames) {
    std::vector<std::string> seen;
    for (int f = 0; f < frames; ++f) {
      const std::string now = Playing(Ani(c));
      // Only changes are recorded, so a clip that follows itself would appear once.
      if (seen.empty() || seen.back() != now) seen.push_back(now);
      Step();
    }
    return seen;
  };

  int ends = 0;
  c.clips->PlayAniGroup(rows, 1, 0, Counter(c, ends), true);
  EXPECT_TRUE(c.isPlayAniGroup);
  // At 5 frames a clip, 20 frames cover a, b, c and the start of the second pass.
  EXPECT_EQ(starts(20), (std::vector<std::string>{"a", "b", "c", "a"}));
  EXPECT_EQ(ends, 0);

  // The third argument selects the order: 0 keeps the list's own, 1 draws a new one for every
  // pass.
  c.clips->PlayAniGroup(rows, 1, 1, Counter(c, ends), true);
  std::vector<std::string> order;  // each clip plays 5 frames: one sample per clip
  // Sampling at fixed steps replaces starts() here: the last clip of one pass may be drawn first
  // in the next, and the two would merge into one entry.
  for (int clip = 0; clip < 6; ++clip) {
    order.push_back(Playing(Ani(c)));
    Step(5);
  }
  for (int pass = 0; pass < 2; ++pass) {
    std::set<std::string> drawn(order.begin() + pass * 3, order.begin() + pass * 3 + 3);
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"})) << "pass " << pass << ": each row once";
  }

  // Not waited for: the end call comes at once, and again when the list is ended.
  ends = 0;
  c.clips->PlayAniGroup(rows, 1, 0, Counter(c, ends), false);
  EXPECT_EQ(ends, 1);
  // Clearing the flag does not cut off the running clip. The list notices it at that clip's end,
  // up to 5 frames later, then makes the end call and leaves nothing playing.
  c.isPlayAniGroup = false;
  Step(5);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(Ani(c).isPlaying());
  Step(10);
  EXPECT_EQ(ends, 2);

  // Another play operation takes over: the list's next step never runs.
  ends = 0;
  c.clips->PlayAniGroup(rows, 1, 0, Counter(c, ends), true);
  // Unlike clearing the flag, a takeover drops the list's end call: ends stays 0.
  c.PlayWait(true);
  EXPECT_FALSE(c.isPlayAniGroup);
  Step(20);
  EXPECT_EQ(Playing(Ani(c)), "wait");
  EXPECT_EQ(ends, 0);
}

TEST_F(CharacterAniPlayerTest, ListRowsWithoutClipArePassedOverAndAListOfNoneEnds) {
  ClipCharacter& c = Make(Kind::Figure, {"a", "c"});
  ExpectErrors quiet;
  int ends = 0;
  // Both kinds of bad row are in the list, one naming a clip the model lacks and one null. Neither
  // takes up a frame: a runs in frames 0 to 4, c in 5 to 9, and a again from 10.
  c.clips->PlayAniGroup({Action(11, "a"), Action(12, "gone"), nullptr, Action(13, "c")}, 1, 0, Counter(c, ends), true);
  std::vector<std::string> seen;
  for (int f = 0; f < 13; ++f) {
    const std::string now = Playing(Ani(c));
    if (seen.empty() || seen.back() != now) seen.push_back(now);
    Step();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "c", "a"}));
  EXPECT_EQ(ends, 0);

  ClipCharacter& other = Make(Kind::Figure);
  int otherEnds = 0;
  // Passing over rows has to stop once no row of the list can play, or the search for the next
  // clip would never finish.
  other.clips->PlayAniGroup({Action(14, "gone"), Action(15, "lost")}, 1, 0, Counter(other, otherEnds), true);
  EXPECT_EQ(otherEnds, 1) << "a list without a clip ends with its end call";
  EXPECT_FALSE(other.isPlayAniGroup);
  Step(20);
  EXPECT_EQ(otherEnds, 1);
}

TEST_F(CharacterAniPlayerTest, CrossFadeNeverCallsBack) {
  ClipCharacter& c = Make(Kind::Figure, {"bow"});
  // The returned rows are not needed: CrossFadeAnimation takes an id, and these calls put the rows
  // where it can look them up.
  Action(21, "bow");
  Action(22, "gone");
  c.PlayWait(false);
  int ends = 0;
  c.clips->CrossFadeAnimation(21, 2, 0.3f, 0, engine::WrapMode::Loop, 1, Counter(c, ends));
  EXPECT_EQ(c.clips->GetAniState(), ChaAniState::OTHER);
  Step(1);
  EXPECT_GT(Ani(c)["bow"]->weight, 0.0f);
  // One frame is 0.1 s of a 0.3 s fade, so the clip has part of its weight.
  EXPECT_LT(Ani(c)["bow"]->weight, 1.0f) << "fading in";
  EXPECT_EQ(Ani(c)["bow"]->speed, 2.0f);
  // Four frames make 0.4 s, which is past the fade, so the wait clip has been faded out and
  // stopped.
  Step(3);
  EXPECT_EQ(Playing(Ani(c)), "bow");
  EXPECT_FALSE(Ani(c).IsPlaying("wait"));
  {
    ExpectErrors quiet;
    c.clips->CrossFadeAnimation(22, 1, 0.3f, 0, engine::WrapMode::Loop, 1, Counter(c, ends));
    // Id 22 has a row but no clip, and 999 has no row at all. Neither failure makes the end call.
    c.clips->CrossFadeAnimation(999, 1, 0.3f, 0, engine::WrapMode::Loop, 1, Counter(c, ends));
  }
  Step(30);
  EXPECT_EQ(ends, 0);

  // Without an animation component the end call comes at once.
  engine::DestroyImmediate(c.gameObject().Find("Model"));
  c.clips->CrossFadeAnimation(21, 1, 0.3f, 0, engine::WrapMode::Loop, 1, Counter(c, ends));
  EXPECT_EQ(ends, 1);
}

TEST_F(CharacterAniPlayerTest, PlayAniEventOfFigureAndProp) {
  struct Case {
    const char* what;
    Kind kind;
    const char* clip;
    // endsLater is the total after the extra frames and includes endsAtOnce, so 1 and 1 means no
    // second call.
    int endsAtOnce, endsLater;
    bool warning;  // the figure warns, the prop logs an error
  };
  const Case cases[] = {
      {"figure, clip found: ends at its first end", Kind::Figure, "bow", 0, 1, false},
      {"prop, clip found", Kind::Prop, "bow", 0, 1, false},
      {"figure, clip missing: ends at once", Kind::Figure, "gone", 1, 1, true},
      {"prop, clip missing: never ends", Kind::Prop, "gone", 0, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ClipCharacter& c = Make(k.kind, {"bow"});
    c.PlayWait(false);
    int ends = 0;
    // Warnings and errors are counted apart. Only the figure's missing clip must raise this count.
    const int warningsBefore = engine::Debug::WarningCount();
    {
      ExpectErrors quiet;
      c.clips->PlayAniEvent(Action(static_cast<int32_t>(&k - cases) + 60, k.clip), 0.2f, engine::WrapMode::Once,
                            Counter(c, ends));
    }
    EXPECT_EQ(ends, k.endsAtOnce);
    if (k.warning) {
      EXPECT_GT(engine::Debug::WarningCount(), warningsBefore);
    }
    Step(20);
    EXPECT_EQ(ends, k.endsLater);
    // Only the cases whose clip really played are looked at here; the missing ones changed no
    // pose.
    if (k.endsLater && !k.endsAtOnce) {
      EXPECT_EQ(c.clips->GetAniState(), ChaAniState::OTHER) << "no way back to the wait pose";
      EXPECT_FALSE(Ani(c).IsPlaying("wait"));
    }
    engine::DestroyImmediate(&c.gameObject());
  }
}

TEST_F(CharacterAniPlayerTest, ClipsMissingOnTheModelAreLoadedByNameWithTheCharactersLoader) {
  Write("Anim/Character/cm_alice_Island_wave.json",
        R"({"name": "cm_alice_Island_wave", "length": 0.43, "frameRate": 10, "wrapMode": "Loop"})");
  // The index is rebuilt after the file is written, so that the loader can find the new clip by
  // its name.
  Index();
  ClipCharacter& c = Make(Kind::Figure);
  int ends = 0;
  // The model has no such clip and the plain name has no file either. The name is converted to the
  // island form first, and the loader is then asked for that.
  c.clips->PlayAni("cm_alice_wave", 2, 0, Counter(c, ends), true, engine::WrapMode::Loop);
  EXPECT_EQ(Playing(Ani(c)), "cm_alice_Island_wave");
  // The character's own loader holds the clip, which ties it to the character that plays it.
  EXPECT_TRUE(c.GetResloader().Holds("cm_alice_Island_wave"));
  // Two plays of 0.43 s end at 0.86 s, which falls in the ninth frame.
  Step(9);
  EXPECT_EQ(ends, 1) << "the loaded clip reports its ends too";

  const int warnings = engine::Debug::WarningCount();
  ExpectErrors quiet;
  c.clips->PlayAni("cm_alice_gone", 1, 0, Counter(c, ends), true, engine::WrapMode::Loop);
  EXPECT_EQ(ends, 2) << "a missing clip ends the action at once";
  EXPECT_GE(engine::Debug::WarningCount(), warnings + 2) << "the load and the action are logged";
}

TEST_F(CharacterAniPlayerTest, WithoutAnimationTheEndsComeAtOnce) {
  engine::GameObject& go = engine::GameObject::Create("Bare");
  // The character is put together by hand because Make() would give it a model with an animation.
  auto& c = go.AddComponent<ClipCharacter>();
  c.clips = std::make_unique<CharacterAniPlayer>(c, Kind::Figure);
  const ICharacterActionItem* row = Action(8, "wave");
  int ends = 0;
  // One action serves all four play calls below, so the count of 4 means that each of them ended
  // exactly once.
  auto end = Counter(c, ends);
  c.clips->PlayAni(row, 1, 0, end, true, engine::WrapMode::Loop);
  c.clips->PlayAni("wave", 1, 0, end, true, engine::WrapMode::Loop);
  c.clips->PlayAniEvent(row, 0, engine::WrapMode::Loop, end);
  c.clips->PlayAniGroup({row}, 1, 0, end, true);
  // The two pose calls have no end call to make; without an animation they must leave the state at
  // NONE.
  c.PlayWait(true);
  c.PlayWalk(0.03f);
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(c.clips->GetAniState(), ChaAniState::NONE);
}

TEST_F(CharacterAniPlayerTest, CompletionEventsAreAddedOnceAndCallbacksReplaceEachOther) {
  ClipCharacter& c = Make(Kind::Figure, {"wave"});
  engine::Animation& ani = Ani(c);
  std::vector<std::string> calls;
  auto note = [&](const char* who) {
    // The callback keeps the pointer to the name, not a copy of its text. That works because the
    // tests pass string literals.
    return UserAnimationFrameEvent::TextCallback::Owned(&c, who, [&calls, who](const std::string& clip) {
      calls.push_back(std::string(who) + ":" + clip);
    });
  };
  UserAnimationHelper::Play(&ani, "wave", note("first"));
  // The second play replaces the callback of the first without adding a second end event to the
  // clip; a duplicate would report each end twice.
  UserAnimationHelper::Play(&ani, "wave", note("second"));
  const auto& events = ani.GetClip("wave")->events;
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.functionName == "onComplete"; }), 1);
  EXPECT_EQ(ani.GetClip("wait")->events.size(), 1u) << "every clip of the component gets its end event";
  // Nine frames contain two ends of the looping clip, in frames 5 and 9.
  Step(9);
  EXPECT_EQ(calls, (std::vector<std::string>{"second:wave", "second:wave"})) << "at the end of every loop";

  auto* receiver = ani.gameObject().GetComponent<UserAnimationFrameEvent>();
  ASSERT_NE(receiver, nullptr);
  // The receiver's own callback takes the ends of clips that have no callback of their own.
  receiver->onCompleteCallback = note("default");
  UserAnimationHelper::Play(&ani, "wave");  // a play without callback silences the clip's earlier one
  calls.clear();
  Step(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"default:wave"}));
}

// The state-machine form: the played state's callback at each of its ends, other states' ends to the
// same callback as the default, and nothing once the animator is stopped.
TEST_F(CharacterAniPlayerTest, AnAnimatorsStatesReportTheirEndsUntilItIsStopped) {
  ClipCharacter& c = Make(Kind::Figure, {});
  engine::Animator& animator = c.gameObject().AddComponent<engine::Animator>();
  // Both states loop, hop every 0.3 s and idle every 0.5 s, so the number of ends follows from the
  // frames stepped.
  animator.states = {{"idle", 0.5f, "", true, {}}, {"hop", 0.3f, "", true, {}}};
  std::vector<std::string> calls;
  auto note = [&](const char* who) {
    return UserAnimationFrameEvent::TextCallback::Owned(&c, who, [&calls, who](const std::string& clip) {
      calls.push_back(std::string(who) + ":" + clip);
    });
  };
  UserAnimationHelper::PlayAnimator(&animator, "hop", note("hop"));
  UserAnimationHelper::PlayAnimator(&animator, "hop", note("hop"));
  for (const engine::AnimatorState& s : animator.states)
    EXPECT_EQ(s.events.size(), 1u) << s.name << ": one end event, added once";
  Step(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"hop:hop", "hop:hop"})) << "at 0.3 and 0.6 s of the looping state";
  calls.clear();
  // The state is changed on the animator itself, past the helper, so idle never gets a callback of
  // its own.
  animator.Play("idle");
  Step(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"hop:idle"})) << "another state's end goes to the default callback";
  calls.clear();
  // Stopping disables the animator, so the looping state makes no further end calls in the second
  // that follows.
  UserAnimationHelper::Stop(&animator);
  Step(10);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(animator.enabled());
  UserAnimationHelper::PlayAnimator(&animator, "hop");
  EXPECT_TRUE(animator.enabled()) << "playing switches it on again";
  UserAnimationHelper::PlayAnimator(nullptr, "hop");  // no animator: nothing
}

}  // namespace
}  // namespace yelvo::test
