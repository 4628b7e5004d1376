#pragma once
// A language row of the NPC story greeting table: a text key and its text. No table of these rows is
// loaded; the NPC story texts come through the text layer.
#include <string>

#include "engine/scene/Fields.h"

class INpcStoryGreetLangVO {
 public:
  std::string key;
  std::string value;

  YELVO_RECORD(INpcStoryGreetLangVO, key, value)
};
