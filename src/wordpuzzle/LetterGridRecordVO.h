#pragma once
// One revealed letter cell of a saved level: its cell index and its letter (empty: not revealed).
#include <cstdint>
#include <string>
#include <utility>

#include "core/BaseVO.h"

class LetterGridRecordVO : public Orv::BaseVO {
 public:
  int32_t index = 0;
  std::string letterValue;

  LetterGridRecordVO() = default;
  LetterGridRecordVO(int32_t cellIndex, std::string letter) : index(cellIndex), letterValue(std::move(letter)) {}

  YELVO_FIELDS(LetterGridRecordVO, Orv::BaseVO, index, letterValue)
};
