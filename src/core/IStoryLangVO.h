#pragma once
// A row of a story text in one language (no table uses it).
#include <string>

#include "engine/scene/Fields.h"

class IStoryLangVO {
 public:
  std::string lang;
  std::string key;
  std::string value;

  YELVO_RECORD(IStoryLangVO, lang, key, value)
};
