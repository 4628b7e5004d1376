#pragma once
// The automatic level-passing robot of the debug tools. For now only its running flag exists (off).
class RobotPassLevelController {
 public:
  static inline bool IsAutoPassLevel = false;
};
