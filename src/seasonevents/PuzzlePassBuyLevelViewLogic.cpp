/*
 * Runs the purchase pop-up for pass levels from opening to close. OnEnter takes the view data,
 * fills the texts and logs the opening; the buy button only starts the purchase, and the result
 * arrives later as an event. That event, not the button, refreshes the pass view and closes the
 * pop-up. The one-or-all choice in the data steers the texts and the analytics values throughout.
 */
#include "seasonevents/PuzzlePassBuyLevelViewLogic.h"

#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "player/LocalizedLang.h"
#include "seasonevents/IPuzzlePassVO.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/PuzzlePassViewLogic.h"
#include "shop/OfferViewSupport.h"
#include "shop/ShopDataMode.h"
#include "ui/GlimmerixUITools.h"

namespace {
void BuyLevelText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}
}  // namespace

void PuzzlePassBuyLevelViewLogic::OnEnter() {
  AddEventListener(UserEventType::PUZZLE_PASS_PRODUCT_PURCHASE_COMPLETE,
                   engine::Bind(this, &PuzzlePassBuyLevelViewLogic::OnPurchaseComplete));
  Data = GetViewData<PuzzlePassBuyLevelViewData>();
  // Default data keeps Data non-null for the other methods; it means one level and no product, so
  // the buy button then does nothing.
  if (!Data) Data = std::make_shared<PuzzlePassBuyLevelViewData>();
  puzzlePassModel = ObjectManager::GetInstance().puzzlePassModel.get();
  SetTextShow();
  // Opening and closing send 0 for one level and 1 for all, while the buy events send 2 and 3.
  puzzlePassModel->PuzzlePassEventDot("g_pp_buy_level_open", IsOneLevel() ? 0 : 1);
}

void PuzzlePassBuyLevelViewLogic::SetTextShow() {
  if (Data->showProductInfo) BuyLevelText(buyBtnText, OfferViewSupport::PriceText(*Data->showProductInfo));
  const int level = puzzlePassModel->GetUserCurPuzzlePassLevel();
  BuyLevelText(curLevelText, std::to_string(level));
  IPuzzlePassVO* after = nullptr;
  if (IsOneLevel()) {
    BuyLevelText(titleTxt, LocalizedLang::GetUIValueByKey("PuzzlePass_OneLevel"));
    BuyLevelText(lbContent, LocalizedLang::GetUIValueByKey("PuzzlePass_OneLevelConfirm"));
    after = puzzlePassModel->GetNextPuzzlePassVO(-1);
    // At the top the next level stays the level itself.
    BuyLevelText(nextLevelText, std::to_string(after ? after->level : level));
  } else {
    BuyLevelText(titleTxt, LocalizedLang::GetUIValueByKey("PuzzlePass_AllLevel"));
    BuyLevelText(lbContent, LocalizedLang::GetUIValueByKey("PuzzlePass_AllLevelConfirm"));
    // For all levels the target is the top row, so at level 7 of 30 the texts read 7 and 30;
    // without a row the current level is repeated.
    after = puzzlePassModel->GetMaxPazzlePassLevelVO();
    BuyLevelText(nextLevelText, std::to_string(after ? after->level : level));
  }
}

void PuzzlePassBuyLevelViewLogic::OnClickBuyBtn() {
  // closing_ stops a second purchase from being started while the exit animation still runs after
  // a completed one.
  if (!Data->showProductInfo || closing_) return;
  puzzlePassModel->PuzzlePassEventDot("g_buy_type", IsOneLevel() ? 2 : 3);
  ObjectManager::GetInstance().shopDataModel->PurchaseProduct(*Data->showProductInfo);
}

void PuzzlePassBuyLevelViewLogic::OnPurchaseComplete(int, const engine::EventData&) {
  if (closing_) return;
  // Set before anything else, so a repeated completion event cannot log the success or refresh the
  // pass view twice.
  closing_ = true;
  puzzlePassModel->PuzzlePassEventDot("g_buy_success_type", IsOneLevel() ? 2 : 3);
  if (PuzzlePassViewLogic* view = Data->puzzlePassViewLogic.Get()) view->BuyLevelCompleteUpdateShow();
  CloseViewAin();
}

void PuzzlePassBuyLevelViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void PuzzlePassBuyLevelViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void PuzzlePassBuyLevelViewLogic::OnExit() {
  RemoveEventListener(UserEventType::PUZZLE_PASS_PRODUCT_PURCHASE_COMPLETE);
  // The model is null until OnEnter has run, hence the check; IsOneLevel likewise copes with
  // missing data.
  if (puzzlePassModel) puzzlePassModel->PuzzlePassEventDot("g_pp_buy_level_close", IsOneLevel() ? 0 : 1);
  Orv::BaseViewLogic::OnExit();
}
