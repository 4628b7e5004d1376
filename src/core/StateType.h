#pragma once
#include <string>

// The state types of every state machine; a machine registers only the types it needs.
enum class StateType : int {
  None = 0,
  WelcomeVideo = 1,
  DrawingWords = 2,
  TransitVideo = 3,
  EndingVideo = 4,
  IdleState = 5,
  HappyState = 6,
  CheerState = 7,
  SleepyState = 8,
  SleepOverState = 9,
  ShowOffState = 10,
  SadState = 11,
  SadOverState = 12,
  DogShow = 13,
  DogHide = 14,
  TiShiAwakeState = 15,
  TiShiIdleState = 16,
  TiShiShakeState = 17,
  JieSuanBeginState = 18,
  JieSuanIdleState = 19,
};

// The value's name ("DrawingWords"); the number as text for a value outside the enumeration.
std::string StateTypeName(StateType type);
