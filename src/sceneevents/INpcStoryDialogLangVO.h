#pragma once
// A language row of the NPC story dialogue line table: a text key and its text. No table of these rows is
// loaded; the NPC story texts come through the text layer.
#include <string>

#include "engine/scene/Fields.h"

class INpcStoryDialogLangVO {
 public:
  std::string key;
  std::string value;

  YELVO_RECORD(INpcStoryDialogLangVO, key, value)
};
