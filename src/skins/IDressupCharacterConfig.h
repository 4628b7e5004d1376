#pragma once
// A row of the dress-up character table "DressupList": a character listed here carries the dress-up
// bubble over its town figure.
#include <cstdint>

#include "engine/scene/Fields.h"

class IDressupCharacterConfig {
 public:
  int32_t id = -1;
  int32_t ChaId = -1;

  YELVO_RECORD(IDressupCharacterConfig, id, ChaId)
};
