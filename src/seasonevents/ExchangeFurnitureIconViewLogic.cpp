/*
 * Ties the furniture offer's home icon to its own start time, duration and stage in the exchange
 * data, and opens the offer window on request.
 */
#include "home/MainPopManager.h"
#include "seasonevents/ExchangeFurnitureIconViewLogic.h"

#include "seasonevents/ExchangeFurnitureViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "ui/ViewManager.h"

int64_t ExchangeFurnitureIconViewLogic::StartTime(const NoviceExchangeShopVO& shop) const { return shop.exchangeFurnitureStarTime; }
int64_t ExchangeFurnitureIconViewLogic::Duration(const INoviceExchangeVO& row) const { return row.FurnitureDuration(); }
void ExchangeFurnitureIconViewLogic::SetStage(ExchangeModel& model, int stage) const { model.SetFurnitureGiftState(stage); }

void ExchangeFurnitureIconViewLogic::OpenView() const {
  auto data = std::make_shared<ExchangeFurnitureViewData>();
  // Passed to the window in its view data, so it must be set before ShowView.
  data->state = 1;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::EXCHANGE_FURNITURE);
  // Comes after the home queue has been told of the opening.
  Orv::ViewManager::Instance().ShowView<ExchangeFurnitureViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
