/*
 * Turns a state type into text through a table indexed by the enum's value, so the table's order
 * must follow the enumeration.
 */
#include "core/StateType.h"

#include <iterator>
#include <string>

#include "engine/text/NumberFormat.h"

std::string StateTypeName(StateType type) {
  static const char* const kNames[] = {
      "None",         "WelcomeVideo",   "DrawingWords",    "TransitVideo",    "EndingVideo",
      "IdleState",    "HappyState",     "CheerState",      "SleepyState",     "SleepOverState",
      "ShowOffState", "SadState",       "SadOverState",    "DogShow",         "DogHide",
      "TiShiAwakeState", "TiShiIdleState", "TiShiShakeState", "JieSuanBeginState", "JieSuanIdleState",
  };
  int i = static_cast<int>(type);
  // The table holds 20 names, 0 to 19; a value of 20 or -1 comes out as digits.
  if (i >= 0 && i < static_cast<int>(std::size(kNames))) return kNames[i];
  return engine::NumberFormat::ToString(i);  // as an enum value without a name prints
}
