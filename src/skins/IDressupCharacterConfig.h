#pragma once
// A row of the dress-up character table "DressupList". For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IDressupCharacterConfig {
 public:
  int32_t id = 0;
  int32_t ChaId = 0;

  YELVO_RECORD(IDressupCharacterConfig, id, ChaId)
};
