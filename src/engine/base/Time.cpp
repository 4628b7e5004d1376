/*
 * Keeps two separate global states: the frame time, moved on by Advance, and the wall clock, which
 * reads either the system or a fixed value. Advance links them: it updates the scaled and unscaled
 * sums, then passes the unscaled delta to the clock. TakeFixedSteps spends the scaled time that
 * Advance has gathered, so it must follow Advance to see the current frame's share.
 */
#include "engine/base/Time.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
struct TimeState {
  float dt = 0, unscaledDt = 0, scale = 1, time = 0, unscaledTime = 0, levelLoadAt = 0, realtime = 0;
  int64_t frames = 0;
  float smoothDt = 0;
  float fixedCarry = 0;
};
TimeState g_time;
constexpr float kSmoothing = 0.2f;

struct ClockState {
  bool fixed = false;
  bool advance = true;
  int64_t nowMs = 0;
  double carryMs = 0;
  bool zoneFixed = false;
  int zoneMinutes = 0;
};
ClockState g_clock;
}  // namespace

float Time::deltaTime() { return g_time.dt; }
float Time::unscaledDeltaTime() { return g_time.unscaledDt; }
float Time::timeScale() { return g_time.scale; }
// Negative scales become 0, so scaled time can stop but not run backwards because of the scale.
void Time::set_timeScale(float s) { g_time.scale = s < 0 ? 0 : s; }
float Time::time() { return g_time.time; }
float Time::unscaledTime() { return g_time.unscaledTime; }
float Time::timeSinceLevelLoad() { return g_time.time - g_time.levelLoadAt; }
float Time::realtimeSinceStartup() { return g_time.realtime; }
int64_t Time::frameCount() { return g_time.frames; }

void Time::Advance(float unscaledDt) {
  g_time.unscaledDt = unscaledDt;
  g_time.dt = unscaledDt * g_time.scale;
  g_time.time += g_time.dt;
  g_time.fixedCarry += g_time.dt;
  g_time.unscaledTime += unscaledDt;
  g_time.realtime += unscaledDt;
  // The frame count is raised only after this line, so 0 marks the first frame. Later, a smoothed
  // 0.02 and a delta of 0.07 give 0.02 + 0.05 * 0.2 = 0.03.
  g_time.smoothDt = g_time.frames == 0 ? g_time.dt : g_time.smoothDt + (g_time.dt - g_time.smoothDt) * kSmoothing;
  ++g_time.frames;
  Clock::OnFrame(unscaledDt);
}
void Time::Advance(float unscaledDt, double realtimeSinceStart) {
  Advance(unscaledDt);
  // Replaces the sum the call above has just made, so this must come second.
  g_time.realtime = static_cast<float>(realtimeSinceStart);
}
int Time::TakeFixedSteps() {
  int steps = 0;
  // Float sums, as every accumulator: three 1/60 frames owe two steps with 0.01 carried.
  while (g_time.fixedCarry >= fixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
    g_time.fixedCarry -= fixedDeltaTime();
    ++steps;
  }
  // Drops the backlog only if a whole step is still owed at the cap: 3 scaled seconds owe 150
  // steps, 50 run and the other 2 seconds are forgotten. A remainder shorter than a step is kept.
  if (steps == kMaxFixedStepsPerFrame && g_time.fixedCarry >= fixedDeltaTime()) g_time.fixedCarry = 0;
  return steps;
}
float Time::fixedStepCarry() { return g_time.fixedCarry; }
void Time::MarkLevelLoad() { g_time.levelLoadAt = g_time.time; }
void Time::Reset() { g_time = TimeState{}; }
float Time::smoothDeltaTime() { return g_time.smoothDt; }

int64_t Clock::UnixMillis() {
  if (g_clock.fixed) return g_clock.nowMs;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
int64_t Clock::UnixSeconds() {
  int64_t ms = UnixMillis();
  // Rounds down for times before 1970 too, where plain division would round towards zero: -1 ms
  // gives -1 and -1001 ms gives -2.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
void Clock::SetNowMillis(int64_t ms, bool advanceWithFrames) {
  g_clock.fixed = true;
  g_clock.nowMs = ms;
  g_clock.advance = advanceWithFrames;
  g_clock.carryMs = 0;
}
void Clock::AddMillis(int64_t ms) {
  // A running system clock is first fixed at its current time, and from then on advances with the
  // frames.
  if (!g_clock.fixed) SetNowMillis(UnixMillis(), true);
  g_clock.nowMs += ms;
}
void Clock::UseSystemClock() { g_clock.fixed = false; }
bool Clock::IsFixed() { return g_clock.fixed; }
int Clock::TimeZoneOffsetMinutes() {
  if (g_clock.zoneFixed) return g_clock.zoneMinutes;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}
void Clock::SetTimeZoneOffsetMinutes(int minutes) {
  g_clock.zoneFixed = true;
  g_clock.zoneMinutes = minutes;
}
void Clock::UseSystemTimeZone() { g_clock.zoneFixed = false; }
void Clock::OnFrame(float unscaledDt) {
  if (!g_clock.fixed || !g_clock.advance) return;
  // The fraction of a millisecond is carried over, so short frames lose no time: two frames of
  // 62.5 ms add 62 and then 63.
  g_clock.carryMs += static_cast<double>(unscaledDt) * 1000.0;
  auto whole = static_cast<int64_t>(g_clock.carryMs);
  g_clock.nowMs += whole;
  g_clock.carryMs -= static_cast<double>(whole);
}
void Clock::Reset() { g_clock = ClockState{}; }

}  // namespace engine
