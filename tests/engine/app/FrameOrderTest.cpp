#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

using namespace engine;
using yelvo::test::EngineTest;

namespace {

std::vector<std::string>& Ran() {
  static std::vector<std::string> ran;
  return ran;
}

// Test hooks go away after each test; the engine's own hooks stay installed.
class FrameOrderTest : public EngineTest {
 protected:
  void TearDown() override {
    for (const auto& n : added_) Application::Get().RemoveHook(n);
    Ran().clear();
    EngineTest::TearDown();
  }
  void Add(FrameSlot slot, const std::string& name) {
    added_.push_back(name);
    Application::Get().AddHook(slot, name, [name](float) { Ran().push_back(name); });
  }
  std::vector<std::string> added_;
};

struct UpdateProbe : Component {
  void Update() override { Ran().push_back("Update"); }
  void LateUpdate() override { Ran().push_back("LateUpdate"); }
};

TEST_F(FrameOrderTest, HooksRunInSlotOrderWhateverOrderTheyRegisterIn) {
  // Registered from the last slot to the first: the frame still runs them by slot.
  Add(FrameSlot::Render, "t-render");
  Add(FrameSlot::UiLayout, "t-layout");
  Add(FrameSlot::Tweens, "t-tweens");
  Add(FrameSlot::Timers, "t-timers");
  Add(FrameSlot::Animation, "t-animation");
  Add(FrameSlot::SceneLoad, "t-scene-load");
  Add(FrameSlot::Audio, "t-audio");
  Add(FrameSlot::UiInput, "t-ui-input");
  Add(FrameSlot::AssetLoads, "t-assets");
  Add(FrameSlot::Net, "t-net");
  GameObject::Create("Probe").AddComponent<UpdateProbe>();
  Step();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"t-net", "t-assets", "t-ui-input", "t-audio", "t-scene-load", "Update",
                                             "LateUpdate", "t-animation", "t-timers", "t-tweens", "t-layout",
                                             "t-render"}));
}

TEST_F(FrameOrderTest, WithinASlotHooksRunInRegistrationOrderAndReAddingMovesToTheEnd) {
  Add(FrameSlot::Tweens, "t-a");
  Add(FrameSlot::Tweens, "t-b");
  Add(FrameSlot::Tweens, "t-c");
  Add(FrameSlot::Tweens, "t-a");
  Step();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"t-b", "t-c", "t-a"}));
  // A name is unique over the frame: adding it to another slot moves it there.
  Ran().clear();
  Add(FrameSlot::Net, "t-c");
  Step();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"t-c", "t-b", "t-a"}));
}

TEST_F(FrameOrderTest, EngineHooksSitInTheirSlots) {
  struct Case {
    FrameSlot slot;
    const char* hook;
  };
  const Case cases[] = {{FrameSlot::Net, "net"},         {FrameSlot::UiInput, "ui-input"},
                        {FrameSlot::Audio, "audio"},     {FrameSlot::Video, "video"},
                        {FrameSlot::Animation, "animation"}, {FrameSlot::Timers, "rx"},
                        {FrameSlot::Tweens, "tweens"},   {FrameSlot::UiLayout, "ui-layout"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hook);
    auto names = Application::Get().HookNames(c.slot);
    EXPECT_NE(std::find(names.begin(), names.end(), c.hook), names.end());
  }
}

TEST_F(FrameOrderTest, AHookRemovingItselfRunsOnceAndAThrowingHookDoesNotStopTheFrame) {
  added_ = {"t-once", "t-throws", "t-after"};
  Application::Get().AddHook(FrameSlot::SceneLoad, "t-once", [](float) {
    Application::Get().RemoveHook("t-once");
    Ran().push_back("t-once");
  });
  Application::Get().AddHook(FrameSlot::SceneLoad, "t-throws", [](float) { throw std::runtime_error("boom"); });
  Add(FrameSlot::SceneLoad, "t-after");
  yelvo::test::ExpectErrors quiet;
  Step(2);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"t-once", "t-after", "t-after"}));
  EXPECT_EQ(quiet.Count(), 2);
  EXPECT_NE(Debug::LastError().find("t-throws"), std::string::npos) << "the log names the hook";
}

struct FixedProbe : Component {
  int steps = 0;
  void FixedUpdate() override {
    ++steps;
    Ran().push_back("FixedUpdate");
  }
  void Update() override { Ran().push_back("Update"); }
};

TEST_F(FrameOrderTest, FixedStepsRunWhatTheFrameOwesAndCarryTheRest) {
  FixedProbe& probe = GameObject::Create("Fixed").AddComponent<FixedProbe>();
  Step(1, 0.02f);  // the probe starts in this frame's update phase: no step yet
  ASSERT_EQ(probe.steps, 0);
  struct Case {
    const char* what;
    float dt;
    int frames, steps;
  };
  const Case cases[] = {
      {"a long frame runs every step it owes", 0.1f, 1, 5},
      {"a short frame runs none", 0.01f, 1, 0},
      {"and its time is carried to the next", 0.01f, 1, 1},
      {"three 60 fps frames owe two steps", 1.0f / 60, 3, 2},
      {"the carried third of a step makes the next 60 fps frame owe one", 1.0f / 60, 1, 1},
      {"a stall of three seconds runs one second's steps and drops the rest", 3.0f, 1, 50},
      {"nothing is owed after the dropped stall", 0.01f, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = probe.steps;
    Step(c.frames, c.dt);
    EXPECT_EQ(probe.steps - before, c.steps);
  }
}

TEST_F(FrameOrderTest, FixedStepsComeBeforeTheUpdatesAndFollowTheTimeScale) {
  GameObject::Create("Fixed").AddComponent<FixedProbe>();
  Step(1, 0.02f);
  Ran().clear();
  Step(1, 0.04f);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"FixedUpdate", "FixedUpdate", "Update"}));
  Ran().clear();
  Time::set_timeScale(0);
  Step(3, 0.1f);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"Update", "Update", "Update"})) << "a paused game takes no fixed steps";
}

}  // namespace
