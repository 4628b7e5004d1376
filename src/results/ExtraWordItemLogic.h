#pragma once
// A list cell of one extra word (layout "ExtraWordItem"): the word upper-cased, its width refitted.
// The list pop-up shows its words in one text; this cell is for lists that want one item a word.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class ExtraWordItemLogic : public engine::Component {
 public:
  engine::Handle<engine::Text> wordText;
  std::string data;

  void Init(const std::string& word);

  YELVO_FIELDS(ExtraWordItemLogic, engine::Component, wordText)
};
