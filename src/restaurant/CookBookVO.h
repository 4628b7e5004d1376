#pragma once
// A recipe record of the player's recipe book.
#include <cstdint>

class CookBookVO {
 public:
  int32_t CookBookId = 0;
};
