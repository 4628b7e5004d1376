#pragma once
#include "core/CallTrace.h"
// The restaurant's staff at work, one per game. Least form: the offline income computed at start
// (settable until the restaurant comes); the home pop-up queue offers it when above 0.
#include <cstdint>

class NpcManager {
 public:
  static NpcManager& Instance();
  int64_t OffineProsperity = 0;
  // Whether the NPCs are shown; the character layer's NPC groups keep it.
  bool m_IsShowNpc = true;
  // The rebuild from a server save tears the staff down and sets it up again; noted in Orv::CallTrace
  // until the restaurant comes.
  void RemoveEvent() { Orv::CallTrace::Record("NpcManager.RemoveEvent"); }
  void InitNpc() { Orv::CallTrace::Record("NpcManager.InitNpc"); }

  // Whether the restaurant (its AI area id) lies on the town map shown now.
  static bool IsCurrentMapArea(int restId);

  // The restaurant's random draws. Each is one draw of a fresh generator seeded from the system's random
  // source, which engine::Random gives as one draw (so that tests control it).
  // Four bytes of the system's random source as a little-endian signed 32-bit integer.
  static int32_t GetRandomSeed();
  // v drawn in [1, max × 100); the i in [0, max) with 100 i <= v < 100 (i + 1), else 0. Index 0 thus
  // gets 99 of the max × 100 − 1 draws and every other index 100. max must be 1 or more.
  static int32_t RandomIndex(int32_t max);
  // An integer in [start, end), end excluded.
  static int32_t RandomIntervalScale(int32_t start, int32_t end);
};
