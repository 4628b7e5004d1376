#include "home/MainPopManager.h"
#include "seasonevents/ExchangeDoubleIconViewLogic.h"

#include "seasonevents/ExchangeDoubleViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "ui/ViewManager.h"

int64_t ExchangeDoubleIconViewLogic::StartTime(const NoviceExchangeShopVO& shop) const { return shop.exchangeDoubleStarTime; }
int64_t ExchangeDoubleIconViewLogic::Duration(const INoviceExchangeVO& row) const { return row.DoubleLeafDuration(); }
void ExchangeDoubleIconViewLogic::SetStage(ExchangeModel& model, int stage) const { model.SetDoubleLeafState(stage); }

void ExchangeDoubleIconViewLogic::OpenView() const {
  auto data = std::make_shared<ExchangeDoubleViewData>();
  data->state = 1;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::EXCHANGE_DOUBLE);
  Orv::ViewManager::Instance().ShowView<ExchangeDoubleViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
