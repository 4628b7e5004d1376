#pragma once
// The kinds of clothes a character wears; 101 and above are adornments hung on the skeleton.
#include <cstdint>

enum class EClothType : int32_t {
  Hair = 1,
  Top = 2,
  Bottom = 3,
  Suit = 4,
  Shoes = 5,
  Gloves = 6,
  Glasses = 101,
  EarRing = 102,
  Necklace = 103,
};

inline bool IsEClothType(int32_t v) { return (v >= 1 && v <= 6) || (v >= 101 && v <= 103); }
