/*
 * Drives the engine frame by frame and checks the state it exposes: which scenes and objects are
 * alive, the float time counters, the injectable clock, touch and mouse input, and EventData
 * conversions. Most tests queue input or change a setting, call Step with a chosen frame time and
 * then read static accessors. That state carries over from one Step to the next within a test, so
 * the order of the statements is part of what is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/EventData.h"
#include "engine/scene/Scene.h"

using namespace engine;
using yelvo::test::EngineTest;

namespace {

class SceneTest : public EngineTest {};

TEST_F(SceneTest, SingleLoadReplacesTheSceneButKeepsSurvivors) {
  // A handle turns false once its object is destroyed, so it can be asked about survival where a
  // plain reference would dangle.
  Handle<GameObject> plain(&GameObject::Create("Plain"));
  GameObject& keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  Handle<GameObject> kept(&keeper);
  int built = 0;
  SceneManager::RegisterScene("Town", [&](Scene& s) {
    ++built;
    EXPECT_EQ(s.name(), "Town");
    GameObject::Create("TownRoot");
  });
  Step(2);
  SceneManager::LoadScene("Town");
  EXPECT_FALSE(plain);
  EXPECT_TRUE(kept);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Town");
  EXPECT_NE(GameObject::FindGlobal("TownRoot"), nullptr);
  EXPECT_NE(GameObject::FindGlobal("Keeper"), nullptr);
  // Loading restarts this counter in spite of the two frames already run; the half-second step
  // below then brings it to 0.5.
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.5f);
}

TEST_F(SceneTest, UnloadIsAsynchronous) {
  Scene& extra = SceneManager::CreateScene("Extra");
  SceneManager::SetActiveScene(extra);
  Handle<GameObject> g(&GameObject::Create("InExtra"));
  // Makes another scene active first, so that the one being unloaded is not the active one.
  SceneManager::SetActiveScene(SceneManager::CreateScene("Other"));
  auto op = SceneManager::UnloadSceneAsync("Extra");
  EXPECT_FALSE(op->isDone);
  // The request alone destroys nothing; the object lives until the next frame completes the
  // unload.
  EXPECT_TRUE(g);
  Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(g);
  EXPECT_EQ(SceneManager::GetSceneByName("Extra"), nullptr);
}

TEST_F(SceneTest, TimeAccumulatesInFloatWithScale) {
  Time::set_timeScale(0.5f);
  Step(10, 0.1f);
  float scaled = 0, unscaled = 0;
  // Adds up in the same float steps as the engine, which makes exact comparison possible.
  // Multiplying once by ten could round differently.
  for (int i = 0; i < 10; ++i) {
    scaled += 0.1f * 0.5f;
    unscaled += 0.1f;
  }
  EXPECT_EQ(Time::time(), scaled);
  EXPECT_EQ(Time::unscaledTime(), unscaled);
  EXPECT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_EQ(Time::frameCount(), 10);
}

TEST_F(SceneTest, SmoothedFrameTimeFollowsTheFramesWithoutJumps) {
  Step(1, 0.04f);
  EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.04f) << "the first frame as it is";
  Step(5, 0.04f);
  EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.04f) << "steady frames stay steady";
  Step(1, 0.54f);
  // From 0.04, a fifth of the 0.5 difference is 0.1, which gives 0.14.
  EXPECT_NEAR(Time::smoothDeltaTime(), 0.14f, 1e-6) << "a slow frame moves it a fifth of the way";
  // Each frame leaves four fifths of the gap, so after sixty the 0.1 excess is about 1.5e-7, well
  // inside the tolerance.
  for (int i = 0; i < 60; ++i) Step(1, 0.04f);
  EXPECT_NEAR(Time::smoothDeltaTime(), 0.04f, 1e-5) << "and it settles back";
  Time::set_timeScale(0.5f);
  for (int i = 0; i < 60; ++i) Step(1, 0.04f);
  EXPECT_NEAR(Time::smoothDeltaTime(), 0.02f, 1e-5) << "scaled like the frame time";
}

TEST_F(SceneTest, InjectedClockAdvancesWithFrames) {
  Clock::SetNowMillis(1'700'000'000'000);
  Clock::SetTimeZoneOffsetMinutes(120);
  Step(3, 0.5f);
  // Three half-second frames add 1500 ms; the seconds value drops the remaining half.
  EXPECT_EQ(Clock::UnixMillis(), 1'700'000'001'500);
  EXPECT_EQ(Clock::UnixSeconds(), 1'700'000'001);
  EXPECT_EQ(Clock::TimeZoneOffsetMinutes(), 120);
  // With false as the second argument the clock stands still, and the same three frames leave it
  // at 5000.
  Clock::SetNowMillis(5000, false);
  Step(3, 0.5f);
  EXPECT_EQ(Clock::UnixMillis(), 5000);
}

TEST_F(SceneTest, TouchPhasesAcrossFrames) {
  Input::QueueTouch(0, {10, 10}, TouchPhase::Began);
  Input::QueueTouch(0, {12, 10}, TouchPhase::Moved);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // Both events fall into one frame: the phase stays Began so the start is not missed, while the
  // position is the latest one.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{12, 10}));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::QueueTouch(0, {20, 30}, TouchPhase::Moved);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Measured from the position of the previous frame, (12, 10): 20 - 12 = 8 and 30 - 10 = 20.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{8, 20}));
  Input::QueueTouch(0, {20, 30}, TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch is reported for one frame and is gone in the next.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  Input::QueueMouseButton(0, true, {1, 2});
  Input::QueueBackKey();
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetBackKeyDown());
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetBackKeyDown());
}

// A press seen by the two questions, frame by frame: held now, and held or let go this frame.
TEST_F(SceneTest, PressHeldAndPressEndingThisFrame) {
  struct Case {
    const char* what;
    std::function<void()> queue;  // queued before the frame
    bool held, heldOrEnding;
  };
  // The rows are successive frames of one session, not independent cases: "mouse held" queues
  // nothing and relies on the press in the row before it. Reordering or removing a row changes
  // what later rows should see.
  const std::vector<Case> cases{
      {"nothing", [] {}, false, false},
      {"mouse down", [] { Input::QueueMouseButton(0, true, {1, 1}); }, true, true},
      {"mouse held", [] {}, true, true},
      {"mouse let go", [] { Input::QueueMouseButton(0, false, {1, 1}); }, false, true},
      {"after the mouse", [] {}, false, false},
      {"right button", [] { Input::QueueMouseButton(1, true, {1, 1}); }, false, false},
      {"right let go", [] { Input::QueueMouseButton(1, false, {1, 1}); }, false, false},
      {"touch began", [] { Input::QueueTouch(3, {5, 5}, TouchPhase::Began); }, true, true},
      {"touch still", [] {}, true, true},
      {"touch ended", [] { Input::QueueTouch(3, {5, 5}, TouchPhase::Ended); }, false, true},
      {"after the touch", [] {}, false, false},
      {"touch again", [] { Input::QueueTouch(4, {5, 5}, TouchPhase::Began); }, true, true},
      {"touch cancelled", [] { Input::QueueTouch(4, {5, 5}, TouchPhase::Canceled); }, false, false},
  };
  for (const Case& c : cases) {
    c.queue();
    Step();
    EXPECT_EQ(Input::PressHeld(), c.held) << c.what;
    EXPECT_EQ(Input::PressHeldOrEnding(), c.heldOrEnding) << c.what;
  }
}

TEST(EventDataText, FollowsCSharpForms) {
  struct Case {
    EventData value;
    const char* text;
  } cases[] = {
      {EventData(true), "True"}, {EventData(false), "False"}, {EventData(42), "42"},  {EventData(0.1f), "0.1"},
      {EventData(2.5), "2.5"},   {EventData("hi"), "hi"},     {EventData(), ""},      {EventData(int64_t{1} << 40), "1099511627776"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
  // Conversion to int truncates, so 3.9 gives 3; text that is not a number yields the supplied
  // default.
  EXPECT_EQ(EventData(3.9f).AsInt(), 3);
  EXPECT_EQ(EventData("x").AsInt(7), 7);
}

}  // namespace
