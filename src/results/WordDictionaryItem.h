#pragma once
// One word chip of the dictionary pop-up: the word, its button and its background, and the row and
// place in the row that the pop-up's layout gave it.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class WordDictionaryItem : public engine::Component {
 public:
  engine::Handle<engine::Text> WordText;
  engine::Handle<engine::Button> WordBtn;
  engine::Handle<engine::RectTransform> TextTransform, BackTransform;
  std::function<void(const std::string&)> OnClickItem;
  int Layout_X = 0;
  int Layout_Y = 0;
  engine::Vector2 size{0, 40};

  void InitWord(const std::string& word);
  // The background fits the word: (text width + 30, 50), kept in `size`.
  void ResetBack();
  void OnClickWord();

  YELVO_FIELDS(WordDictionaryItem, engine::Component, WordText, WordBtn, TextTransform, BackTransform)

 protected:
  void Awake() override;
};
