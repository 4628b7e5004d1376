#pragma once
// One letter of a tile word: the letter and its index in the word.
#include <cstdint>
#include <string>

class TileLetter {
 public:
  std::string Letter;
  int32_t LetterIndex = 0;  // zero-based position in its word
};
