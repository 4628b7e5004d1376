/*
 * Season 2's setup runs first, then the title is overwritten; purchase handling stays inherited.
 */
#include "seasonevents/PuzzlePassBuyPermitView3Logic.h"

#include "player/LocalizedLang.h"

void PuzzlePassBuyPermitView3Logic::SetTextShow() {
  PuzzlePassBuyPermitView2Logic::SetTextShow();
  if (engine::Text* t = titleText.Get()) t->text = LocalizedLang::GetUIValueByKey("PuzzlePass3_Name");
}
