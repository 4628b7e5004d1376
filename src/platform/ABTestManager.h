#pragma once
// The experiment groups. For now only the activity group exists; it is always 2 in this build.
class ABTestManager {
 public:
  static int GetActivityTag() { return 2; }
  // The challenge group: 1 step limit, 2 time limit, 0 when the group value is empty. Settable until the
  // experiment groups come from the server.
  static int ChallengeABTestTag() { return challengeTag; }
  static void SetChallengeABTestTag(int tag) { challengeTag = tag; }

 private:
  static inline int challengeTag = 1;
};
