#pragma once
#include "core/CallTrace.h"
// The restaurant's staff at work, one per game. Least form: the offline income computed at start
// (settable until the restaurant comes); the home pop-up queue offers it when above 0.
#include <cstdint>

class NpcManager {
 public:
  static NpcManager& Instance();
  int64_t OffineProsperity = 0;
  // The rebuild from a server save tears the staff down and sets it up again; noted in Orv::CallTrace
  // until the restaurant comes.
  void RemoveEvent() { Orv::CallTrace::Record("NpcManager.RemoveEvent"); }
  void InitNpc() { Orv::CallTrace::Record("NpcManager.InitNpc"); }

  // Whether the restaurant (its AI area id) lies on the town map shown now.
  static bool IsCurrentMapArea(int restId);
};
