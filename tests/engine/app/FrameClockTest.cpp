#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "EngineTest.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"

using namespace engine;
using yelvo::test::EngineTest;

namespace {

using WallClock = std::chrono::steady_clock;

// A window whose frames take as long as the list says (a loaded machine, a stall).
class SlowWindow : public Platform {
 public:
  explicit SlowWindow(std::vector<double> frameSeconds) : frames_(std::move(frameSeconds)) {}
  void PollEvents() override {
    if (next_ < frames_.size()) std::this_thread::sleep_for(std::chrono::duration<double>(frames_[next_++]));
  }
  void Present() override {}
  bool QuitRequested() const override { return false; }
  bool IsWindowed() const override { return true; }

 private:
  std::vector<double> frames_;
  size_t next_ = 0;
};

struct FrameSeen {
  float delta;
  float realtime;
  double wallSinceStart;
};

class FrameClockTest : public EngineTest {
 protected:
  void TearDown() override {
    Application::Get().RemoveHook("t-clock");
    EngineTest::TearDown();
  }
};

TEST_F(FrameClockTest, AWindowedRunKeepsTimeWithTheWallClockOnSlowFrames) {
  struct Case {
    double frame;    // seconds the frame takes
    bool overCap;    // longer than one frame may count
  };
  const std::vector<Case> cases = {{0.15, false}, {0.25, false}, {0.6, true}, {0.15, false}};
  std::vector<double> lengths;
  for (const Case& c : cases) lengths.push_back(c.frame);
  SlowWindow window(lengths);
  Application::Get().SetPlatform(&window);

  std::vector<FrameSeen> seen;
  const auto start = WallClock::now();
  Application::Get().AddHook(FrameSlot::Input, "t-clock", [&](float) {
    seen.push_back({Time::unscaledDeltaTime(), Time::realtimeSinceStartup(),
                    std::chrono::duration<double>(WallClock::now() - start).count()});
  });
  Application::Get().Run(static_cast<int>(cases.size()));
  Application::Get().SetPlatform(nullptr);

  ASSERT_EQ(seen.size(), cases.size());
  double slept = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i) + " of " + std::to_string(cases[i].frame) + " s");
    slept += cases[i].frame;
    // A slow frame counts in full up to a third of a second; a stall counts a third of a second.
    if (cases[i].overCap) {
      EXPECT_FLOAT_EQ(seen[i].delta, 1.0f / 3.0f);
    } else {
      EXPECT_GE(seen[i].delta, static_cast<float>(cases[i].frame));
      EXPECT_LE(seen[i].delta, 1.0f / 3.0f);
    }
    // The time since start is the wall clock, stalls included.
    EXPECT_GE(seen[i].realtime, static_cast<float>(slept));
    EXPECT_LE(seen[i].realtime, static_cast<float>(seen[i].wallSinceStart) + 1e-3f);
  }
  EXPECT_LT(Time::unscaledTime(), Time::realtimeSinceStartup()) << "the stall's rest is not made up in frame time";

  // Stepped frames after the run add their delta exactly, on from where the run left the clock.
  const float before = Time::realtimeSinceStartup();
  Step(1, 0.02f);
  EXPECT_EQ(Time::realtimeSinceStartup(), before + 0.02f);
}

TEST_F(FrameClockTest, SteppedFramesSumTheirDeltasIntoTheTimeSinceStart) {
  float sum = 0;
  for (int i = 0; i < 10; ++i) sum += 0.02f;
  Step(10, 0.02f);
  EXPECT_EQ(Time::realtimeSinceStartup(), sum);
  EXPECT_EQ(Time::unscaledTime(), sum);
  Application::Get().Run(3);  // headless: a fixed 1/60 step
  EXPECT_EQ(Time::realtimeSinceStartup(), Time::unscaledTime());
}

}  // namespace
