/*
 * Sells the golden pass and previews its skins. OnEnter fills the texts and listens for the
 * completed purchase, which refreshes the pass view and plays a success clip under a touch mask.
 * The preview hides this pop-up and the pass view, hands the skins to the town and restores both
 * when the town calls back. Season variants override the text and completion steps, which are
 * reached through virtual calls.
 */
#include "seasonevents/PuzzlePassBuyPermitViewLogic.h"

#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "player/LocalizedLang.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/PuzzlePassViewLogic.h"
#include "shop/OfferViewSupport.h"
#include "shop/ShopDataMode.h"
#include "town/TownSlotManager.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {

constexpr const char* kPermitSuccessClip = "PuzzlePassBuyPermitView_buy_ani";

PuzzlePassModel& PermitModel() { return *ObjectManager::GetInstance().puzzlePassModel; }

void PermitText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}

}  // namespace

void PuzzlePassBuyPermitViewLogic::OnEnter() {
  Data = GetViewData<PuzzlePassBuyPermitViewData>();
  if (!Data) Data = std::make_shared<PuzzlePassBuyPermitViewData>();
  AddEventListener(UserEventType::PUZZLE_PASS_PRODUCT_PURCHASE_COMPLETE,
                   engine::Bind(this, &PuzzlePassBuyPermitViewLogic::OnPurchaseEvent));
  // Needs Data to be set, as it reads the product; being virtual, it runs a season's own version.
  SetTextShow();
  PermitModel().PuzzlePassEventDot("g_pp_golden_open", 1);
}

void PuzzlePassBuyPermitViewLogic::SetTextShow() {
  if (Data->permitPro) PermitText(buyBtnText, OfferViewSupport::PriceText(*Data->permitPro));
  PermitText(titleText, LocalizedLang::GetUIValueByKey("PuzzlePass_Name"));
  PermitText(contentText, LocalizedLang::GetUIValueByKey("PuzzlePass_Description"));
  PermitText(ClickText, LocalizedLang::GetUIValueByKey("Click_continue"));
}

void PuzzlePassBuyPermitViewLogic::OnClickBuyBtn() {
  if (!Data->permitPro) return;
  PermitModel().PuzzlePassEventDot("g_buy_type", 1);
  ObjectManager::GetInstance().shopDataModel->PurchaseProduct(*Data->permitPro);
}

// The listener is bound to this fixed handler, which makes the virtual call, so a subclass changes
// the reaction without registering its own listener.
void PuzzlePassBuyPermitViewLogic::OnPurchaseEvent(int, const engine::EventData&) { OnPurchaseComplete(); }

void PuzzlePassBuyPermitViewLogic::OnPurchaseComplete() {
  UpdatePassView();
  PlaySuccess(kPermitSuccessClip, false);
}

void PuzzlePassBuyPermitViewLogic::UpdatePassView() {
  PuzzlePassViewLogic* view = Data->puzzlePassViewLogic.Get();
  if (!view) return;
  PermitModel().PuzzlePassEventDot("g_buy_success_type", 1);
  view->BuyPermitCompleteUpdateShow();
}

void PuzzlePassBuyPermitViewLogic::PlaySuccess(const char* clip, bool timerOnViewManager) {
  engine::Animation* a = purchaseSuccessAnim.Get();
  const engine::AnimationClip* c = a ? a->GetClip(clip) : nullptr;
  // Leaving before the mask goes up matters: without a clip there is no length to time, and
  // nothing would lower the mask again.
  if (!c) return;
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  vm.SetTouchMaskVisible(true);
  a->Play(clip);
  if (timerOnViewManager) {
    // The timer is owned by the view manager instead of this pop-up, and its callback captures
    // nothing from the pop-up.
    Orv::TimeManager::Instance().Schedule(&vm, Orv::ScheduleAction::Owned(&vm, "PuzzlePassBuyPermit.Success",
                                                                          [](float) { Orv::ViewManager::Instance().SetTouchMaskVisible(false); }),
                                          c->length, 1, -1);
  } else {
    OfferViewSupport::After(*this, c->length, "PuzzlePassBuyPermit.Success",
                            [] { Orv::ViewManager::Instance().SetTouchMaskVisible(false); });
  }
}

void PuzzlePassBuyPermitViewLogic::OnClickPreviewBtn() {
  // A second click during a running preview would hide the views and start the town preview again;
  // FinishPreview clears the flag.
  if (previewRunning_) return;
  TownSlotManager::SlotSkinSet skins;
  // Keyed by slot, so the town gets one skin for each slot.
  for (const auto& [slot, skin] : PermitModel().GetAllCosplayDic()) skins[slot] = skin;
  previewRunning_ = true;
  PermitModel().SetPuzzlePassVis(false);
  SetViewVisible(false);
  PermitModel().PuzzlePassEventDot("g_pp_preview_open", 1);
  // The preview ends at some later time, when this pop-up may be gone. The callback therefore
  // holds a handle and checks it instead of capturing this.
  const engine::Handle<PuzzlePassBuyPermitViewLogic> self(this);
  TownSlotManager::Instance().PreviewCosplayByList(skins, true, [self] {
    if (PuzzlePassBuyPermitViewLogic* view = self.Get()) view->FinishPreview();
  });
}

void PuzzlePassBuyPermitViewLogic::FinishPreview() {
  previewRunning_ = false;
  PermitModel().SetPuzzlePassVis(true);
  SetViewVisible(true);
  // The entrance is replayed for the return from the town; the empty action means nothing waits
  // for its end.
  EnterAnimation({});
  PermitModel().PuzzlePassEventDot("g_pp_preview_close", 1);
}

void PuzzlePassBuyPermitViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void PuzzlePassBuyPermitViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void PuzzlePassBuyPermitViewLogic::OnExit() {
  PermitModel().PuzzlePassEventDot("g_pp_golden_close", 1);
  RemoveEventListener(UserEventType::PUZZLE_PASS_PRODUCT_PURCHASE_COMPLETE);
  Orv::BaseViewLogic::OnExit();
}
