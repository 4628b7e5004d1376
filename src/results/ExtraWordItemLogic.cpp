/*
 * Fills one cell: keeps the word as given, shows it upper-cased and refits the width after the
 * text.
 */
#include "results/ExtraWordItemLogic.h"

#include "engine/text/Utf8.h"
#include "engine/ui/ContentSizeFitter.h"

void ExtraWordItemLogic::Init(const std::string& word) {
  data = word;
  engine::Text* t = wordText.Get();
  if (!t) return;
  t->text = engine::Utf8::ToUpper(word);
  if (auto* fitter = t->gameObject().GetComponent<engine::ContentSizeFitter>()) fitter->SetLayoutHorizontal();
}
