/*
 * Backs the furniture offer's window on top of the base offer view. The overrides hand the base
 * this offer's product, start time, duration and stage setter, while the rest fills the skin list
 * and reports opening and closing. The look button closes the window, previews the skins on the
 * town and has the exchange model open a new window when the preview ends.
 */
#include "seasonevents/ExchangeFurnitureViewLogic.h"

#include "activities/FurnitureGiftViewLogic.h"
#include "core/ObjectManager.h"
#include "home/MainPopManager.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "town/TownSlotManager.h"

int ExchangeFurnitureViewLogic::ReadState() {
  Data = GetViewData<ExchangeFurnitureViewData>();
  if (!Data) Data = std::make_shared<ExchangeFurnitureViewData>();
  return Data->state;
}

const ShopVO* ExchangeFurnitureViewLogic::Product(ExchangeModel& model) const { return model.GetFurnitureProduct(); }
int64_t ExchangeFurnitureViewLogic::StartTime(const NoviceExchangeShopVO& shop) const { return shop.exchangeFurnitureStarTime; }
int64_t ExchangeFurnitureViewLogic::Duration(const INoviceExchangeVO& row) const { return row.FurnitureDuration(); }
void ExchangeFurnitureViewLogic::SetStage(ExchangeModel& model, int stage) const { model.SetFurnitureGiftState(stage); }
// OpenDoubleLeaf does nothing outside the running phase or once that offer has a start time, so
// reopening this view does not restart it.
void ExchangeFurnitureViewLogic::BeforeProduct(ExchangeModel& model) { model.OpenDoubleLeaf(); }

void ExchangeFurnitureViewLogic::_showSlotReward() {
  Orv::CircularListView* list = scrollView.Get();
  if (!list || !furniturePro) return;
  list->UpdateList(furniturePro->getSpecialRewardList(), engine::Handle<ExchangeFurnitureViewLogic>(this));
}

void ExchangeFurnitureViewLogic::AfterOpened() {
  NoviceExchangeViewLogic::EventDotMethod(NoviceExchangeViewLogic::kGiftKind, 2, ViewState());
}

void ExchangeFurnitureViewLogic::AfterPurchaseClose() {
  // The last argument, 2, tells this close from the close button's, which reports 1.
  NoviceExchangeViewLogic::EventDotMethod(NoviceExchangeViewLogic::kGiftKind, 3, 2);
}

void ExchangeFurnitureViewLogic::OnClickCloseBtn() {
  // A tap that comes while the view is closing sends no second report.
  if (closing_) return;
  CloseOnce();
  NoviceExchangeViewLogic::EventDotMethod(NoviceExchangeViewLogic::kGiftKind, 3, 1);
}

void ExchangeFurnitureViewLogic::OnClickLookBtn() {
  if (!furniturePro || closing_) return;
  const TownSlotManager::SlotSkinSet set = FurnitureGiftViewLogic::PreviewSet(*furniturePro);
  MainPopManager::Instance().SetMarkPopState(false);
  // Cleared before CloseOnce, so that a PopNext read during the close already gives false.
  isPopNext = false;
  CloseOnce();
  // The preview's end lets the pop-up queue pop again before this callback.
  TownSlotManager::Instance().PreviewCosplayByList(set, true, [] {
    // The callback captures nothing of the view, which has been closed by then, and looks the
    // model up afresh.
    if (ExchangeModel* model = ObjectManager::GetInstance().exchangeModel.get()) model->PreviewViewExit();
  });
}
