#pragma once
// The dress-up screen. For now it only answers whether a character's clothes are on the device; the
// screen itself comes with the dress-up.
#include <cstdint>

class ChangeClothViewLogic {
 public:
  // True for the heroine 89, else whether the downloadable assets are complete. No side effect.
  static bool HaveHotClothRes(int32_t chaId);
};
