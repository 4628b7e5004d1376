// The skeletal stand-in at a fixed 0.1 s frame: completions, queued follow-ups, unknown names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/base/Time.h"
#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/TempFolder.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;
using namespace engine::skeletal;

// Plays skeletal animations and checks which listeners run, in what order and on which frame.
// SetUp registers this definition, Dog() builds a component on it, and Watch() hooks an entry's
// listeners, which write to a shared log. Tests compare the whole log, so order within a frame
// counts as well. At 0.1 s a frame "show" lasts three frames, "idle" two and "over" five, and the
// expected frame numbers follow from that.
const char* kDog = R"({"name": "dog", "width": 200, "height": 180, "skins": ["default", "red"],
  "animations": [{"name": "show", "duration": 0.3, "events": [{"time": 0.1, "name": "step", "int": 7}]},
                 {"name": "idle", "duration": 0.2},
                 {"name": "over", "duration": 0.5}]})";

class SkeletalTest : public yelvo::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The component looks its definition up by name, so this has to come before Dog(). A test that
    // resets the engine registers it again.
    SkeletonData::Register(SkeletonData::FromJson(kDog, "dog", "test"));
  }
  SkeletonAnimation& Dog() {
    auto& s = GameObject::Create("Dog").AddComponent<SkeletonAnimation>();
    s.skeletonDataAsset = "dog";
    s.Initialize(true);  // a layout sets the field before the component wakes; code re-initialises
    return s;
  }
  // Listeners add to this in the order they run. Cases that loop inside one test have to clear it
  // themselves.
  std::vector<std::string> log;
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
  // Hooks an entry after SetAnimation or AddAnimation has returned it. That is early enough to see
  // Start, which is raised on the next step and not inside the call. The name is copied into each
  // listener, so none has to ask the entry for it later.
  void Watch(TrackEntry& e) {
    std::string n = e.AnimationName();
    e.Start += [this, n](TrackEntry&) { Note(n + ":start"); };
    e.Complete += [this, n](TrackEntry&) { Note(n + ":complete"); };
    e.End += [this, n](TrackEntry&) { Note(n + ":end"); };
    e.Event += [this, n](TrackEntry&, const Event& ev) { Note(n + ":" + ev.name + ":" + std::to_string(ev.intValue)); };
  }
};

TEST_F(SkeletalTest, CompletionsAndQueuedFollowUps) {
  SkeletonAnimation& dog = Dog();
  AnimationState& state = dog.state();
  // Listeners on the state hear every track entry, and for one completion they run after the
  // entry's own.
  state.Complete += [this](TrackEntry& e) { Note("state:" + e.AnimationName()); };
  Watch(*state.SetAnimation(0, "show", false));
  Watch(*state.AddAnimation(0, "idle", true, 0));
  Step(7);
  // At the hand-over on frame 3 "show" completes, "idle" starts, and only then does "show" end.
  // The looping "idle" completes every 0.2 s, on frames 5 and 7, and has no end because it is
  // still playing.
  EXPECT_EQ(log, (std::vector<std::string>{"show:start@1", "show:step:7@1", "show:complete@3", "state:show@3",
                                           "idle:start@3", "show:end@3", "idle:complete@5", "state:idle@5",
                                           "idle:complete@7", "state:idle@7"}));
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
  ASSERT_EQ(dog.skeleton().Pose().size(), 1u);
  EXPECT_EQ(dog.skeleton().Pose()[0].animation, "idle");
}

TEST_F(SkeletalTest, AddAnimationDelaysCountFromThePreviousEntry) {
  struct Case {
    const char* name;
    float delay;
    int startsAtFrame;
  };
  // "idle" has played 0.1 s when "over" is added. Delay 0 waits for the loop end at 0.2 s, frame
  // 2. A delay of -0.1 asks for 0.1 s, which has gone by, so it starts on the next frame. A
  // positive delay counts from the start of "idle": 0.35 s is first passed on frame 4, and 0.5 s
  // is reached on frame 5.
  const Case cases[] = {
      {"0: at the end of the loop in progress", 0, 2},
      {"negative: earlier, here already passed", -0.1f, 2},
      {"positive: on the previous entry's play head", 0.35f, 4},
      {"positive, later", 0.5f, 5},
  };
  for (const Case& c : cases) {
    // The reset also restarts the frame count, so startsAtFrame means the same in every case.
    ResetEngine();
    SkeletonData::Register(SkeletonData::FromJson(kDog, "dog", "test"));
    log.clear();
    SkeletonAnimation& dog = Dog();
    dog.state().SetAnimation(0, "idle", true);
    Step(1);  // idle is 0.1 s into its 0.2 s loop
    auto over = dog.state().AddAnimation(0, "over", false, c.delay);
    over->Start += [this](TrackEntry&) { Note("over"); };
    Step(6);
    EXPECT_EQ(log, std::vector<std::string>{"over@" + std::to_string(c.startsAtFrame)}) << c.name;
  }
}

TEST_F(SkeletalTest, UnknownAnimationLogsAndCompletesAtOnce) {
  SkeletonAnimation& dog = Dog();
  yelvo::test::ExpectErrors errors;
  // The error is logged by this call, but an entry still comes back, so callers can hook listeners
  // without checking for null.
  auto e = dog.state().SetAnimation(0, "nap", false);
  EXPECT_EQ(errors.Count(), 1);
  Watch(*e);
  dog.state().AddAnimation(0, "idle", true, 0)->Start += [this](TrackEntry&) { Note("idle:start"); };
  Step(1);
  // An unknown animation behaves as one of no length: it starts, completes and hands over to the
  // queued entry within a single frame, so code waiting for its completion is not left hanging.
  EXPECT_EQ(log, (std::vector<std::string>{"nap:start@1", "nap:complete@1", "idle:start@1", "nap:end@1"}));

  log.clear();
  // Looping makes no difference to an unknown name: it completes once and ends. With nothing
  // queued behind it, track 1 is empty afterwards.
  Watch(*dog.state().SetAnimation(1, "sit", true));
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"sit:start@2", "sit:complete@2", "sit:end@2"}));
  EXPECT_EQ(dog.state().GetCurrent(1), nullptr);
}

TEST_F(SkeletalTest, SetAnimationReplacesTheTrackAndDropsWhatWasQueued) {
  SkeletonAnimation& dog = Dog();
  Watch(*dog.state().SetAnimation(0, "show", false));
  auto queued = dog.state().AddAnimation(0, "idle", true, 0);
  Watch(*queued);
  int disposed = 0;
  // The queued entry never starts, so Dispose is the only notice its listeners get that it was
  // dropped.
  queued->Dispose += [&](TrackEntry&) { ++disposed; };
  Step(1);
  Watch(*dog.state().SetAnimation(0, "over", false));
  Step(1);
  EXPECT_EQ(disposed, 1);
  // "show" is cut off after 0.1 s, so it ends without a completion, and "over" starts before that
  // end is reported. No line for "idle" appears.
  EXPECT_EQ(log, (std::vector<std::string>{"show:start@1", "show:step:7@1", "over:start@2", "show:end@2"}));
}

// Component, state and entry each have their own scale: 0.5 × 2 × 0.5 = 0.5, so four frames move
// the track by 0.2 s.
TEST_F(SkeletalTest, TimeScalesMultiply) {
  SkeletonAnimation& dog = Dog();
  dog.timeScale = 0.5f;
  dog.state().TimeScale = 2;
  auto e = dog.state().SetAnimation(0, "over", false);
  e->TimeScale = 0.5f;
  Step(4);
  EXPECT_NEAR(e->TrackTime, 0.2f, 1e-5f);
  Time::set_timeScale(0);
  Step(1);
  EXPECT_NEAR(e->TrackTime, 0.2f, 1e-5f);
  // Unscaled time ignores only the global scale, which is still 0. The other three go on
  // multiplying, so this frame adds 0.05 s.
  dog.unscaledTime = true;
  Step(1);
  EXPECT_NEAR(e->TrackTime, 0.25f, 1e-5f);
}

TEST_F(SkeletalTest, StateListenerMayRemoveItself) {
  SkeletonAnimation& dog = Dog();
  int calls = 0;
  // The callback is kept in a variable because the same one has to be handed to -= later.
  Callback<void(TrackEntry&)> once = Callback<void(TrackEntry&)>::Forever([&](TrackEntry&) { ++calls; }, "once");
  auto remover = Callback<void(TrackEntry&)>::Forever(
      [&](TrackEntry&) { dog.state().Complete -= once; }, "remover");
  dog.state().Complete += once;
  dog.state().Complete += remover;
  dog.state().SetAnimation(0, "idle", true);
  // Six frames hold three completions of "idle". The first calls both listeners, and the second of
  // them takes the first off while the event is still being raised, so the count stays at 1.
  Step(6);
  EXPECT_EQ(calls, 1);
}

TEST_F(SkeletalTest, AListenerMayDestroyTheSkeletonOnTheSpot) {
  SkeletonAnimation& dog = Dog();
  // Taken beforehand for the listener to destroy. The component goes with its object, so dog must
  // not be used after the steps below.
  GameObject* go = &dog.gameObject();
  int later = 0;
  auto e = dog.state().SetAnimation(0, "idle", true);
  e->Complete += [go](TrackEntry&) { DestroyImmediate(go); };
  e->Complete += [&](TrackEntry&) { ++later; };
  Step(3);
  EXPECT_EQ(later, 1) << "the other listeners of that completion still run, then nothing more";
  EXPECT_EQ(GameObject::FindGlobal("Dog"), nullptr);
}

TEST_F(SkeletalTest, SkinsAndSetupPose) {
  SkeletonAnimation& dog = Dog();
  EXPECT_EQ(dog.skeleton().SkinName(), "default");
  EXPECT_TRUE(dog.skeleton().SetSkin("red"));
  {
    yelvo::test::ExpectErrors errors;
    // An unknown skin is refused with one error, and the skin set before stays on.
    EXPECT_FALSE(dog.skeleton().SetSkin("blue"));
    EXPECT_EQ(errors.Count(), 1);
  }
  EXPECT_EQ(dog.skeleton().SkinName(), "red");
  dog.state().SetAnimation(0, "over", false);
  Step(2);
  ASSERT_EQ(dog.skeleton().Pose().size(), 1u);
  EXPECT_NEAR(dog.skeleton().Pose()[0].time, 0.2f, 1e-5f);
  // This empties the pose but is separate from the tracks; ClearState below is what removes the
  // current entry.
  dog.skeleton().SetToSetupPose();
  EXPECT_TRUE(dog.skeleton().Pose().empty());
  dog.ClearState();
  EXPECT_EQ(dog.state().GetCurrent(0), nullptr);
}

TEST_F(SkeletalTest, GraphicVariantAndMissingDefinitions) {
  GameObject& go = GameObject::Create("UI", nullptr, true);
  SkeletonGraphic& g = go.AddComponent<SkeletonGraphic>();
  g.skeletonDataAsset = "dog";
  g.startingAnimation = "show";
  g.Initialize(true);
  // The size comes from the definition's width and height, 200 by 180.
  g.SetNativeSize();
  EXPECT_EQ(go.rectTransform()->sizeDelta(), Vector2(200, 180));
  Step(1);
  EXPECT_EQ(g.state().GetCurrent(0)->AnimationName(), "show");

  yelvo::test::ExpectErrors errors;
  SkeletonAnimation& lost = GameObject::Create("Lost").AddComponent<SkeletonAnimation>();
  lost.skeletonDataAsset = "nowhere";
  lost.Initialize(true);
  EXPECT_FALSE(lost.valid());
  int completes = 0;
  // Even without a definition the component has a working state. The animation is unknown to it,
  // so it completes on the next frame as any unknown name does. The missing definition and the
  // missing animation make the two errors counted below.
  lost.state().SetAnimation(0, "show", false)->Complete += [&](TrackEntry&) { ++completes; };
  Step(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(errors.Count(), 2);
}

TEST_F(SkeletalTest, DefinitionsLoadByPath) {
  engine::testing::TempFolder dir;
  std::filesystem::create_directories(dir / "Skeleton");
  std::ofstream(dir / "Skeleton/car.json") << R"({"animations": [{"name": "xingzou", "duration": 1}]})";
  Assets::SetRoot(dir.path());
  auto d = SkeletonData::Find("Skeleton/car");
  ASSERT_TRUE(d);
  // The file holds no name, so the last part of the path serves as one.
  EXPECT_EQ(d->name, "car");
  ASSERT_NE(d->FindAnimation("xingzou"), nullptr);
  EXPECT_FLOAT_EQ(d->FindAnimation("xingzou")->duration, 1);
  yelvo::test::ExpectErrors errors;
  // This is valid JSON, but a list where an object is needed, so nothing is made and one error is
  // logged.
  EXPECT_EQ(SkeletonData::FromJson("[1]", "x", "bad"), nullptr);
  EXPECT_EQ(errors.Count(), 1);
}

// An animation's pictures and pulse as a definition gives them: frames share the clip in turn and the
// pulse peaks at mid-clip; a broken entry is logged and left out (no picture, no pulse), the rest kept.
TEST_F(SkeletalTest, AnimationsNameThePicturesTheyShow) {
  yelvo::test::ExpectErrors errors;
  auto d = SkeletonData::FromJson(R"({"animations": [
      {"name": "blink", "duration": 1, "pictures": ["a", "b"], "pulse": {"scale": 1.5, "alpha": 0.2}},
      {"name": "odd", "duration": 1, "pictures": ["c", 3, ""], "pulse": {"scale": -1}},
      {"name": "flat", "duration": 1, "pictures": "d", "pulse": 2}]})", "cue", "test");
  ASSERT_TRUE(d);
  // "odd" gives three errors, for the number, the empty picture name and the negative scale.
  // "flat" gives two, as its pictures are not a list and its pulse is not an object.
  EXPECT_EQ(errors.Count(), 5);
  const AnimationData& blink = *d->FindAnimation("blink");
  struct Sample {
    float time;
    const char* picture;
    float scale, alpha;
  };
  // Two pictures share 1 s, so "b" takes over at exactly 0.5 s. The pulse runs from 1 to its peak
  // at 0.5 s and back: at 0.25 s it is halfway, scale 1.25 and alpha 0.6. A time past the end,
  // such as 7, holds the last picture with no pulse.
  for (const Sample& s : {Sample{0, "a", 1, 1}, Sample{0.25f, "a", 1.25f, 0.6f}, Sample{0.5f, "b", 1.5f, 0.2f},
                          Sample{1, "b", 1, 1}, Sample{7, "b", 1, 1}}) {
    SCOPED_TRACE(s.time);
    const AnimationData::Look look = blink.LookAt(s.time);
    ASSERT_NE(look.picture, nullptr);
    EXPECT_EQ(*look.picture, s.picture);
    EXPECT_NEAR(look.scale, s.scale, 1e-4f);
    EXPECT_NEAR(look.alpha, s.alpha, 1e-4f);
  }
  // The valid picture survives its broken neighbours, while the refused pulse leaves the scale at
  // 1 even at mid-clip.
  const AnimationData& odd = *d->FindAnimation("odd");
  EXPECT_EQ(odd.pictures, std::vector<std::string>{"c"});
  EXPECT_FLOAT_EQ(odd.LookAt(0.5f).scale, 1);
  EXPECT_EQ(d->FindAnimation("flat")->LookAt(0.5f).picture, nullptr) << "no pictures: nothing drawn";
}

}  // namespace
