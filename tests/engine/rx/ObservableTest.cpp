// Reactive timers at a fixed 0.1 s frame: when they fire, when they stop, and who owns them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/rx/Observable.h"
#include "engine/rx/TimerScheduler.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;
using engine::rx::Disposable;
using engine::rx::Observable;
using engine::rx::TimeSource;

class ObservableTest : public yelvo::test::EngineTest {
 protected:
  // Runs frames 1..n and notes at which frame each value (or completion / error) came.
  struct Log {
    std::vector<std::pair<int, int64_t>> values;
    // Stays at -1 when no completion comes, the value the table below uses for the same thing.
    int completedAt = -1;
    int errorAt = -1;
    std::string error;
  };
  // The counter goes up before the step, so a callback that runs inside the first step sees frame
  // 1 and not 0. The caller's counter is passed by reference because the callbacks read it while
  // the step runs.
  static void Run(int frames, int& frame) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      Step(1);
    }
  }
};

TEST_F(ObservableTest, TimersFireAtTheirFrame) {
  struct Case {
    const char* name;
    Observable source;
    std::vector<std::pair<int, int64_t>> values;
    // The frame follows from 0.1 s a frame: 0.3 s gives frame 3, and a period of 0.2 s taken three
    // times ends at frame 6. A time-out reports an error and no completion, so that case has 5 in
    // errorAt and -1 here.
    int completedAt, errorAt;
  };
  const Case cases[] = {
      {"timer", Observable::Timer(0.3f), {{3, 0}}, 3, -1},
      {"interval, three values", Observable::Interval(0.2f).Take(3), {{2, 0}, {4, 1}, {6, 2}}, 6, -1},
      {"due then period", Observable::Timer(0.3f, 0.1f).Take(3), {{3, 0}, {4, 1}, {5, 2}}, 5, -1},
      {"time-out before the timer", Observable::Timer(1).Timeout(0.5f), {}, -1, 5},
      {"timer before the time-out", Observable::Timer(0.2f).Timeout(0.5f), {{2, 0}}, 2, -1},
      {"frames", Observable::TimerFrame(2), {{2, 0}}, 2, -1},
  };
  for (const Case& c : cases) {
    // The table's observables were built before this reset. Building one starts no clock: the
    // count begins with Subscribe, so frame 1 is the first step after it.
    ResetEngine();
    int frame = 0;
    Log log;
    // The callbacks hold references to this pass's log and frame, so the subscription must have
    // ended before the pass does. The ActiveCount check at the end confirms it.
    c.source.Subscribe([&](int64_t v) { log.values.push_back({frame, v}); }, [&] { log.completedAt = frame; },
                       [&](const std::string& e) {
                         log.errorAt = frame;
                         log.error = e;
                       });
    // Twelve frames go well past the last expected event, at frame 6, so a timer that failed to
    // stop would add values to the log.
    Run(12, frame);
    EXPECT_EQ(log.values, c.values) << c.name;
    EXPECT_EQ(log.completedAt, c.completedAt) << c.name;
    EXPECT_EQ(log.errorAt, c.errorAt) << c.name;
    EXPECT_EQ(rx::TimerScheduler::Get().ActiveCount(), 0) << c.name;
  }
}

// Subscribes in its first Update: the timer counts from the next frame, as routine waits do.
class Subscriber : public Component {
 public:
  std::vector<int64_t> frames;
  Disposable sub;

 protected:
  void Start() override {
    sub = Observable::Interval(0.2f).Subscribe([this](int64_t) { frames.push_back(Time::frameCount()); });
    // The callback uses this, so the subscription is tied to the component and ends when it is
    // destroyed.
    sub.AddTo(*this);
  }
};

TEST_F(ObservableTest, CountingStartsTheFrameAfterSubscribing) {
  Subscriber& s = GameObject::Create("S").AddComponent<Subscriber>();
  // Start runs in the first step, and that frame does not count. Frames 2 and 3 make up the first
  // 0.2 s, frames 4 and 5 the second, hence 3 and 5.
  Step(5);
  EXPECT_EQ(s.frames, (std::vector<int64_t>{3, 5}));
}

TEST_F(ObservableTest, SubscriptionsEndWithTheirOwnerOrWhenDisposed) {
  GameObject& owner = GameObject::Create("Owner");
  Subscriber& s = GameObject::Create("S").AddComponent<Subscriber>();
  int owned = 0, disposed = 0, forever = 0;
  Disposable a = Observable::Interval(0.1f).Subscribe([&](int64_t) { ++owned; });
  a.AddTo(owner);
  Disposable b = Observable::Interval(0.1f).Subscribe([&](int64_t) { ++disposed; });
  // The returned Disposable is dropped at once, and the timer still runs for all five frames:
  // letting go of the handle does not end a subscription.
  Observable::Interval(0.1f).Subscribe([&](int64_t) { ++forever; });
  Step(2);
  DestroyImmediate(&owner);
  b.Dispose();
  EXPECT_TRUE(b.IsDisposed());
  // The copy is taken while the component still exists, since s and its sub are gone after the
  // next line. It reports the disposal later, so copies share one state.
  Disposable viaComponent = s.sub;
  DestroyImmediate(&s.gameObject());
  Step(3);
  EXPECT_EQ(owned, 2);
  EXPECT_EQ(disposed, 2);
  EXPECT_EQ(forever, 5);
  EXPECT_TRUE(a.IsDisposed());
  EXPECT_TRUE(viaComponent.IsDisposed());
}

TEST_F(ObservableTest, UnscaledTimersIgnoreTheTimeScale) {
  // At scale 0 no scaled time passes, so the first timer never gets nearer its 0.2 s, while the
  // unscaled one is due at the second frame.
  Time::set_timeScale(0);
  int scaled = 0, unscaled = 0;
  Observable::Timer(0.2f).Subscribe([&](int64_t) { ++scaled; });
  Observable::Timer(0.2f, TimeSource::Unscaled).Subscribe([&](int64_t) { ++unscaled; });
  Step(3);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

TEST_F(ObservableTest, AThrowingCallbackIsLoggedAndEndsOnlyItsSubscription) {
  yelvo::test::ExpectErrors errors;
  int other = 0;
  Disposable bad = Observable::Interval(0.1f).Subscribe([](int64_t) { throw std::runtime_error("bad tick"); });
  Observable::Interval(0.1f).Subscribe([&](int64_t) { ++other; });
  Step(3);
  // One error in three frames shows that the failing subscription was ended at its first tick. The
  // other one, due in the same frames, gets all three values.
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(bad.IsDisposed());
  EXPECT_EQ(other, 3);
}

TEST_F(ObservableTest, ALongFrameSendsOneValueNotABurst) {
  std::vector<int64_t> values;
  Observable::Interval(0.1f).Subscribe([&](int64_t v) { values.push_back(v); });
  // This frame covers three whole periods of 0.1 s but sends a single 0. The next value is 1, so
  // values number the ticks sent and not the periods passed.
  Step(1, 0.35f);
  Step(1, 0.1f);
  EXPECT_EQ(values, (std::vector<int64_t>{0, 1}));
}

}  // namespace
