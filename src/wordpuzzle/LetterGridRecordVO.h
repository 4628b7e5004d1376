#pragma once
// One revealed letter cell of a saved level: its cell index and its letter (empty: not revealed).
#include <cstdint>
#include <string>

#include "core/BaseVO.h"

class LetterGridRecordVO : public Orv::BaseVO {
 public:
  int32_t index = 0;
  std::string letterValue;

  YELVO_FIELDS(LetterGridRecordVO, Orv::BaseVO, index, letterValue)
};
