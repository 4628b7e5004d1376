#pragma once
// The experiment groups. For now only the activity group exists; it is always 2 in this build.
class ABTestManager {
 public:
  static int GetActivityTag() { return 2; }
};
