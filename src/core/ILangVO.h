#pragma once
// A row of the language text tables ("Lang_UI_", "Language_Story_" + language).
#include <string>

#include "engine/scene/Fields.h"

class ILangVO {
 public:
  std::string key;
  std::string value;

  YELVO_RECORD(ILangVO, key, value)
};
