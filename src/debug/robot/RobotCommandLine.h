#pragma once
// Drives the level robot from the command line (`yelvo --headless --robot FROM TO`): once the title
// screen is ready it switches the robot on for [FROM, TO] of the main line, moves the progress to FROM,
// enters the game past the intro and plays the current stage; the robot and the screens' hooks do the
// rest. The run ends when the robot has switched itself off and the results of the last level are up,
// or when no level has been checked for kStallSeconds of game time (reported as a finding); it then
// quits once the game's queued server requests are answered, waiting at most kLeaveSeconds.
#include <cstdint>
#include <string>

class RobotCommandLine {
 public:
  static constexpr float kStallSeconds = 600.0f;
  static constexpr float kLeaveSeconds = 15.0f;

  static void Start(int32_t from, int32_t to);
  // 0: every level checked without a finding; 1: findings, a stalled run or levels left unchecked.
  static int ExitStatus();
  // The run's outcome in one line, for the console.
  static std::string Summary();
};
