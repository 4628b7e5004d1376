#pragma once
// The early experiment groups (level, sign-in level and sign-in type). Empty until their draw is built;
// analytics reports them as they are.
#include <string>

class ABTest {
 public:
  static inline std::string stageTag;
  static inline std::string signLevelTag;
  static inline std::string signTypeTag;
};
