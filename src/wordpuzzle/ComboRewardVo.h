#pragma once
// A combo reward: item id (0: none) and amount.
#include <cstdint>

class ComboRewardVo {
 public:
  int32_t Type = 0;
  int32_t Count = 0;
  ComboRewardVo() = default;
  ComboRewardVo(int32_t type, int32_t count) : Type(type), Count(count) {}
};
