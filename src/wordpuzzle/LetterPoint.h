#pragma once
// A square of a board: column 0 is the left edge, row 0 the top row.
#include <cstdint>

class LetterPoint {
 public:
  int32_t Column = 0;
  int32_t Row = 0;
  LetterPoint() = default;
  LetterPoint(int32_t column, int32_t row) : Column(column), Row(row) {}
  bool operator==(const LetterPoint&) const = default;
};
