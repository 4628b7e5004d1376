#pragma once
#include "core/CallTrace.h"
// The experiment groups: the activity group (always 2 in this build), the challenge group, the results
// screen's next-button group and the star box advert group (settable until the groups come from the
// server; the engine reset puts them back).
class ABTestManager {
 public:
  static int GetActivityTag() { return 2; }
  // The challenge group: 1 step limit, 2 time limit, 0 when the group value is empty. Settable until the
  // experiment groups come from the server.
  static int ChallengeABTestTag() { return challengeTag; }
  static void SetChallengeABTestTag(int tag) { challengeTag = tag; }

 // The next-button group: true when its value is "1".
  static bool GetNextState() { return nextState; }
  static inline bool nextState = true;
  // The star box advert group (0 none, 1 the new button layout).
  static int IncentivesADABTestTag() { return incentivesADTag; }
  static inline int incentivesADTag = 0;

 private:
  static inline int challengeTag = 1;
 public:
  // The experiment groups kept in the server prefs; until the groups come from the server the calls are
  // noted in Orv::CallTrace ("ABTestManager.<operation>").
  static void CheckShopTest() { Orv::CallTrace::Record("ABTestManager.CheckShopTest"); }
  static void SaveABTestToServer() { Orv::CallTrace::Record("ABTestManager.SaveABTestToServer"); }
  static void SyncServerABTest() { Orv::CallTrace::Record("ABTestManager.SyncServerABTest"); }

  // The cosplay experiment group; 0 until the experiment groups are drawn.
  static int GetCosplayABTestTag() { return 0; }
};
