#pragma once
// One configured square of a rotating word: the letter turns Angle degrees (clockwise on screen when
// IsClock) around the cell of (CenterColumn, CenterRow).
#include "wordpuzzle/LetterConfigData.h"

class RotateLetterConfigData : public LetterConfigData {
 public:
  float Angle = 0;
  bool IsClock = false;
  int32_t CenterColumn = 0;
  int32_t CenterRow = 0;

  RotateLetterConfigData() = default;
  RotateLetterConfigData(int32_t row, int32_t column, std::string letter,
                         const engine::OrderedDict<std::string, int32_t>& wordIndexTab, float angle, bool isClock,
                         int32_t centerColumn, int32_t centerRow)
      : LetterConfigData(row, column, std::move(letter), wordIndexTab),
        Angle(angle),
        IsClock(isClock),
        CenterColumn(centerColumn),
        CenterRow(centerRow) {}
};
