/*
 * Writes a label's localised text at start, if the label exists.
 */
#include "shop/FirstPotCoinView.h"

#include "player/LocalizedLang.h"

void FirstPotCoinView::Start() {
  if (engine::Text* t = title.Get()) t->text = LocalizedLang::GetUIValueByKey("First_Pot_Of_Gold");
}
