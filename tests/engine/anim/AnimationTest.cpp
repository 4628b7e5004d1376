// The legacy clip player at a fixed 0.1 s frame: events at loop ends, cross-fades, queues, layers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Time.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/store/TempFolder.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;

// Receives clip events by method name and notes the frame.
class Receiver : public Component {
 public:
  // Each entry is the event's argument, an "@" and the frame it came in, so "2@4" would be the int
  // argument 2 received on frame 4.
  std::vector<std::string> calls;
  void OnHit(const EventData& e) { calls.push_back(e.ToString() + "@" + std::to_string(Time::frameCount())); }
};

// x goes 0 → 4 over 0.4 s (a straight line: tangents 10); events at 0.2 (int 2) and at the end.
const char* kBlink = R"({"name": "Blink", "length": 0.4, "wrapMode": "Loop",
  "events": [{"time": 0.4, "functionName": "OnHit", "stringParameter": "end"},
             {"time": 0.2, "functionName": "OnHit", "intParameter": 2}],
  "curves": [{"path": "Icon", "property": "localPosition.x", "keys": [[0, 0, 10, 10], [0.4, 4, 10, 10]]}]})";

// Builds a clip that holds x at one value for its whole length. The empty curve path means the
// object that carries the Animation, not a child, so the host's own x shows which clip, or which
// blend of clips, is in force.
std::shared_ptr<AnimationClip> Constant(const std::string& name, float x, WrapMode wrap, float length = 1) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->wrapMode = wrap;
  c->SetCurve("", ClipProperty::PositionX, AnimationCurve::Constant(0, length, x));
  c->length = length;
  return c;
}

class AnimationTest : public yelvo::test::EngineTest {
 protected:
  // Clip events name their method as text, so OnHit has to be registered before a clip fires. The
  // registration must also outlive ResetEngine, since the wrap mode cases reset the engine and
  // still expect their event.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponent<Receiver>("AnimTestReceiver").Method("OnHit", &Receiver::OnHit);
  }
  // The child has to be called "Icon" because the curve in kBlink finds its target by that path;
  // the Constant clips move the host itself.
  GameObject& Host() {
    GameObject& go = GameObject::Create("Host");
    GameObject::Create("Icon", &go.transform());
    return go;
  }
};

// With 0.1 s frames the 0.4 s clip loops every four frames. The event at 0.2 s therefore lands on
// frames 2 and 6 and the one at 0.4 s on frames 4 and 8, although the definition lists the later
// event first.
TEST_F(AnimationTest, EventsFireByNameAtTheirTimeAndAgainAtEveryLoopEnd) {
  GameObject& go = Host();
  Receiver& r = go.AddComponent<Receiver>();
  Animation& a = go.AddComponent<Animation>();
  a.AddClip(AnimationClip::FromJson(kBlink, "x", "test"));
  ASSERT_TRUE(a.Play("Blink"));
  std::vector<float> xs;
  for (int i = 0; i < 8; ++i) {
    Step(1);
    xs.push_back(go.Find("Icon")->transform().localPosition().x);
  }
  EXPECT_EQ(r.calls, (std::vector<std::string>{"2@2", "end@4", "2@6", "end@8"}));
  // x is 10 times the clip time. Frame 4 reads 0 and not 4, because a time of exactly 0.4 s
  // already counts as the start of the next loop.
  const float expected[] = {1, 2, 3, 0, 1, 2, 3, 0};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << "frame " << i + 1;
  EXPECT_TRUE(a.IsPlaying("Blink"));
  // Normalized time keeps counting across loops instead of wrapping: 0.8 s over a 0.4 s length is
  // 2.
  EXPECT_NEAR((*a["Blink"]).normalizedTime(), 2.0f, 1e-4f);
}

TEST_F(AnimationTest, WrapModesEndHoldOrBounce) {
  struct Case {
    const char* name;
    WrapMode wrap;
    float xAfter6;  // the clip is 0.4 s: x = 10 t
    bool playingAfter6;
    int endEvents;
  };
  // Six frames are 0.6 s, one and a half lengths. Once and clamp rest at the end pose, x = 4.
  // Ping-pong is 0.2 s into its way back and loop 0.2 s into its second round, so both read x = 2.
  // The end is passed a single time in each mode, hence one event.
  const Case cases[] = {
      {"once stops with its last pose", WrapMode::Once, 4, false, 1},
      {"clamp forever holds and plays on", WrapMode::ClampForever, 4, true, 1},
      {"ping-pong comes back", WrapMode::PingPong, 2, true, 1},
      {"loop starts over", WrapMode::Loop, 2, true, 1},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh engine, so no host or receiver of the case before is left to
    // be found or called.
    ResetEngine();
    GameObject& go = Host();
    Receiver& r = go.AddComponent<Receiver>();
    Animation& a = go.AddComponent<Animation>();
    auto clip = AnimationClip::FromJson(kBlink, "x", "test");
    clip->wrapMode = c.wrap;
    clip->events.erase(clip->events.begin());  // keep only the end event
    // Time and argument are both written again, so the one event left is the end event whichever
    // order the parser keeps them in.
    clip->events.back().time = 0.4f;
    clip->events.back().arg = "end";
    a.AddClip(clip);
    a.Play("Blink");
    Step(6);
    EXPECT_NEAR(go.Find("Icon")->transform().localPosition().x, c.xAfter6, 1e-4f) << c.name;
    EXPECT_EQ(a.IsPlaying("Blink"), c.playingAfter6) << c.name;
    EXPECT_EQ(static_cast<int>(r.calls.size()), c.endEvents) << c.name;
  }
}

// Left holds x at 0 and Right at 10, so x is ten times Right's share of the blend. A 0.4 s fade
// moves a quarter of the weight each frame: 2.5, 5, 7.5, 10.
TEST_F(AnimationTest, CrossFadeBlendsByWeightAndStopsTheOldClip) {
  GameObject& go = Host();
  Animation& a = go.AddComponent<Animation>();
  a.AddClip(Constant("Left", 0, WrapMode::Loop));
  a.AddClip(Constant("Right", 10, WrapMode::Loop));
  a.Play("Left");
  Step(1);
  a.CrossFade("Right", 0.4f);
  const float xs[] = {2.5f, 5, 7.5f, 10};
  for (int i = 0; i < 4; ++i) {
    Step(1);
    EXPECT_NEAR(go.transform().localPosition().x, xs[i], 1e-4f) << "frame " << i + 1 << " of the fade";
    // The old clip counts as playing during the fade and stops on the fourth frame, the one on
    // which the new clip reaches full weight.
    EXPECT_EQ(a.IsPlaying("Left"), i < 3) << "frame " << i + 1 << " of the fade";
  }
  EXPECT_FLOAT_EQ(a["Right"]->weight, 1);
}

// Begin lasts two frames. Idle is queued behind it and must wait for its end, even though both are
// asked for before the first frame.
TEST_F(AnimationTest, QueuedClipsFollowWhenTheOthersStop) {
  GameObject& go = Host();
  Animation& a = go.AddComponent<Animation>();
  a.AddClip(Constant("Begin", 1, WrapMode::Once, 0.2f));
  a.AddClip(Constant("Idle", 2, WrapMode::Loop));
  ASSERT_NE(a.PlayQueued("Begin"), nullptr);
  ASSERT_NE(a.CrossFadeQueued("Idle", 0.1f), nullptr);
  EXPECT_TRUE(a.IsPlaying("Begin")) << "nothing was playing: the first starts at once";
  EXPECT_FALSE(a.IsPlaying("Idle"));
  Step(1);
  EXPECT_FALSE(a.IsPlaying("Idle"));
  Step(1);  // Begin ends: Idle starts fading in
  EXPECT_FALSE(a.IsPlaying("Begin"));
  EXPECT_TRUE(a.IsPlaying("Idle"));
  EXPECT_FLOAT_EQ(go.transform().localPosition().x, 1) << "Begin ended on its last pose";
  // The 0.1 s fade is one frame long. On frame 2 Idle was playing but had not yet moved x away
  // from 1; this step brings it to full weight.
  Step(1);
  EXPECT_FLOAT_EQ(go.transform().localPosition().x, 2);
  EXPECT_EQ(a.PlayQueued("Missing"), nullptr);
}

TEST_F(AnimationTest, PlayStopsTheSameLayerOnlyAndDoesNotRewind) {
  GameObject& go = Host();
  Animation& a = go.AddComponent<Animation>();
  a.AddClip(Constant("A", 1, WrapMode::Loop));
  a.AddClip(Constant("B", 2, WrapMode::Loop));
  a.AddClip(Constant("Overlay", 3, WrapMode::Loop));
  // Clips share layer 0 unless told otherwise. On layer 1 Overlay is out of reach of a plain Play,
  // which stops only clips on the layer of the one it starts.
  a["Overlay"]->layer = 1;
  a.Play("A");
  a.Play("Overlay");
  Step(3);
  EXPECT_TRUE(a.IsPlaying("A"));
  a.Play("A");
  EXPECT_NEAR(a["A"]->time, 0.3f, 1e-5f) << "playing again does not rewind";
  a.Play("B");
  EXPECT_FALSE(a.IsPlaying("A"));
  EXPECT_TRUE(a.IsPlaying("Overlay"));
  // StopAll reaches across layers, so Overlay on layer 1 stops along with B.
  a.Play("A", PlayMode::StopAll);
  EXPECT_FALSE(a.IsPlaying("Overlay"));
  EXPECT_FALSE(a.IsPlaying("B"));
  // A was stopped when B took over, so this run began again from 0: one 0.1 s frame at double
  // speed gives 0.2, not 0.3 + 0.2.
  a["A"]->speed = 2;
  Step(1);
  EXPECT_NEAR(a["A"]->time, 0.2f, 1e-5f);
  a.Stop();
  EXPECT_FALSE(a.isPlaying());
  // Only the results of the failed lookups are checked below, not how many errors they log.
  yelvo::test::ExpectErrors quiet;
  EXPECT_FALSE(a.Play("Nope"));
  EXPECT_EQ(a.GetClip("Nope"), nullptr);
  EXPECT_NE(a.GetClip("A"), nullptr);
  EXPECT_FLOAT_EQ(a["A"]->length(), 1);
}

TEST_F(AnimationTest, PlaysTheDefaultClipAutomaticallyAndTakesEventsAddedAtRunTime) {
  auto clip = AnimationClip::FromJson(kBlink, "x", "test");
  clip->events.clear();
  AnimationClip::Register(clip);
  GameObject& go = Host();
  // The object is inactive while the component is added and filled in. On an active object it
  // would wake at once, before clips names the one to play.
  go.SetActive(false);
  Receiver& r = go.AddComponent<Receiver>();
  Animation& a = go.AddComponent<Animation>();
  a.clips = {"Blink"};
  // The event is added after the clip was registered and listed, yet it still fires: the player
  // works on this same clip object. At 0.1 s it is due on frame 1.
  clip->AddEvent({0.1f, "OnHit", EventData("late")});
  go.SetActive(true);
  EXPECT_TRUE(a.IsPlaying("Blink"));
  Step(1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"late@1"}));
}

TEST_F(AnimationTest, AnEventWithoutReceiverIsAnError) {
  GameObject& go = Host();
  Animation& a = go.AddComponent<Animation>();
  a.AddClip(AnimationClip::FromJson(kBlink, "x", "test"));
  a.Play("Blink");
  yelvo::test::ExpectErrors errors;
  // Two frames reach the event at 0.2 s but not the one at 0.4 s, so exactly one error is due.
  Step(2);
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(AnimationTest, DefinitionsParseFromTextAndLoadByPath) {
  struct Case {
    const char* text;
    bool made;
    int errors;
    size_t curves;
  };
  // Text that is not JSON gives no clip at all. A bad part costs one error and only itself: the
  // unknown property "wobble" is dropped while "active" beside it stays, and a key with a time but
  // no value loses its curve. An unknown wrap mode still leaves a clip.
  const Case cases[] = {
      {kBlink, true, 0, 1},
      {"{ not json", false, 1, 0},
      {R"({"curves": [{"property": "wobble", "keys": [[0, 1]]}, {"property": "active", "keys": [[0, 1]]}]})", true, 1, 1},
      {R"({"curves": [{"property": "alpha", "keys": [[0]]}]})", true, 1, 0},
      {R"({"wrapMode": 3})", true, 1, 0},
  };
  for (const Case& c : cases) {
    yelvo::test::ExpectErrors errors;
    auto clip = AnimationClip::FromJson(c.text, "Fallback", "case");
    EXPECT_EQ(clip != nullptr, c.made) << c.text;
    EXPECT_EQ(errors.Count(), c.errors) << c.text;
    if (clip) {
      EXPECT_EQ(clip->curves.size(), c.curves) << c.text;
    }
  }

  engine::testing::TempFolder dir;
  std::filesystem::create_directories(dir / "Anim");
  // The file gives no name, and its wrap mode is a number; 2 reads as Loop. Find is then asked for
  // the path under the root, without the extension.
  std::ofstream(dir / "Anim/Spin.json") << R"({"length": 2, "wrapMode": 2})";
  Assets::SetRoot(dir.path());
  auto loaded = AnimationClip::Find("Anim/Spin");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "Spin") << "named after its file";
  EXPECT_EQ(loaded->wrapMode, WrapMode::Loop);
  EXPECT_FLOAT_EQ(loaded->length, 2);
  yelvo::test::ExpectErrors errors;
  EXPECT_EQ(AnimationClip::Find("Anim/Missing"), nullptr);
  EXPECT_EQ(errors.Count(), 1);
}

}  // namespace
