/*
 * Sets the text once, in Start, and skips an unset title handle.
 */
#include "town/RestaurantGrandOpenView.h"

#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"

void RestaurantGrandOpenView::Start() {
  if (engine::Text* t = title.Get()) t->set_text(LocalizedLang::GetUIValueByKey(LangTypeKey::Restaurant_Grand_Opening));
}
