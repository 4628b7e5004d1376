/*
 * Shows a word in upper case, fits the chip to it and hands that same upper-case text to
 * OnClickItem on a tap.
 */
#include "results/WordDictionaryItem.h"

#include "engine/text/Utf8.h"

void WordDictionaryItem::Awake() {
  if (engine::Button* b = WordBtn.Get()) b->onClick.AddListener(engine::Bind(this, &WordDictionaryItem::OnClickWord));
}

void WordDictionaryItem::InitWord(const std::string& word) {
  if (engine::Text* t = WordText.Get()) t->text = engine::Utf8::ToUpper(word);
}

// Call after InitWord, since the width is measured from the label: a text 70 wide gives 100 x 50.
void WordDictionaryItem::ResetBack() {
  const engine::Text* t = WordText.Get();
  size = {(t ? t->preferredWidth() : 0) + 30, 50};
  if (engine::RectTransform* back = BackTransform.Get()) back->set_sizeDelta(size);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&transform())) rt->set_sizeDelta(size);
}

void WordDictionaryItem::OnClickWord() {
  if (OnClickItem) OnClickItem(WordText.Get() ? WordText->text : std::string());
}
