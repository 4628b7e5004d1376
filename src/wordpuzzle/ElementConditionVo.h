#pragma once
// A collection goal of a collect-to-pass gameplay row: how many of an item must be collected.
#include <cstdint>

class ElementConditionVo {
 public:
  int32_t Type = 0;
  int32_t Count = 0;
  ElementConditionVo() = default;
  ElementConditionVo(int32_t type, int32_t count) : Type(type), Count(count) {}
};
