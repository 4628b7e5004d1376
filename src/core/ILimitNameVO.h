#pragma once
// A row of the nickname blacklist "NickNameLimit".
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class ILimitNameVO {
 public:
  int32_t id = 0;
  std::string words;

  YELVO_RECORD(ILimitNameVO, id, words)
};
