/*
 * Runs the base text setup before replacing the title, and swaps in another success clip whose
 * mask timer belongs to the view manager.
 */
#include "seasonevents/PuzzlePassBuyPermitView2Logic.h"

#include "player/LocalizedLang.h"

void PuzzlePassBuyPermitView2Logic::SetTextShow() {
  PuzzlePassBuyPermitViewLogic::SetTextShow();
  if (engine::Text* t = titleText.Get()) t->text = LocalizedLang::GetUIValueByKey("PuzzlePass2_Name");
}

void PuzzlePassBuyPermitView2Logic::OnPurchaseComplete() {
  UpdatePassView();
  PlaySuccess("PuzzlePassBuyPermitView2_buy_ani", true);
}
