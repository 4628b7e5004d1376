#pragma once
// Frame time and clocks. Every accumulator is a float, as the game's frame-by-frame timings depend on
// float sums. The Unix clock and the time zone are injectable for tests.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void set_timeScale(float s);
  static float time();                  // scaled time since start
  static float unscaledTime();
  static float timeSinceLevelLoad();    // scaled, since the last scene load
  // Unscaled seconds since start: the sum of the frames' deltas, or in a run paced by the real clock the
  // wall clock itself (a frame's delta is capped, the time since start is not).
  static float realtimeSinceStartup();
  static int64_t frameCount();

  // The fixed-rate step: 50 a second of scaled time, whatever the frame rate.
  static constexpr float fixedDeltaTime() { return 0.02f; }
  // At most this many fixed steps run in one frame; a longer stall drops the rest rather than replaying it.
  static constexpr int kMaxFixedStepsPerFrame = 50;
  // The fixed steps this frame owes (scaled time gathered since the last step, in whole steps, at most
  // kMaxFixedStepsPerFrame); the remainder is carried to the next frame. Called once a frame by the
  // application's fixed-update slot.
  static int TakeFixedSteps();
  static float fixedStepCarry();  // scaled seconds gathered towards the next fixed step

  // The application advances time once per frame with the frame's unscaled delta.
  static void Advance(float unscaledDt);
  // The same for a frame paced by the real clock, with the wall-clock seconds since start.
  static void Advance(float unscaledDt, double realtimeSinceStart);
  static void MarkLevelLoad();
  static void Reset();

  // The scaled frame time smoothed over recent frames (each frame moves it a fifth of the way to the
  // frame's delta; the first frame takes its delta as it is), so one slow frame does not jolt a glide.
  static float smoothDeltaTime();
};

// Wall clock: real by default; tests fix it, optionally advancing with the frames' unscaled time.
class Clock {
 public:
  static int64_t UnixSeconds();
  static int64_t UnixMillis();
  static void SetNowMillis(int64_t ms, bool advanceWithFrames = true);
  static void AddMillis(int64_t ms);
  static void UseSystemClock();
  static bool IsFixed();
  // Local time zone as minutes east of UTC.
  static int TimeZoneOffsetMinutes();
  static void SetTimeZoneOffsetMinutes(int minutes);
  static void UseSystemTimeZone();
  // Called by Time::Advance.
  static void OnFrame(float unscaledDt);
  static void Reset();
};

}  // namespace engine
