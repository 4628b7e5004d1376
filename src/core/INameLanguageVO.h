#pragma once
// A row of the name tables ("CharacterName_", "PetName_" + language): one name, or a pair joined by
// "|".
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class INameLanguageVO {
 public:
  int32_t id = 0;
  std::string value;

  YELVO_RECORD(INameLanguageVO, id, value)
};
