#include "home/MainPopManager.h"
#include "seasonevents/ExchangeLeafGiftIconViewLogic.h"

#include "seasonevents/ExchangeLeafGiftViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "ui/ViewManager.h"

int64_t ExchangeLeafGiftIconViewLogic::StartTime(const NoviceExchangeShopVO& shop) const { return shop.exchangeLeafStarTime; }
int64_t ExchangeLeafGiftIconViewLogic::Duration(const INoviceExchangeVO& row) const { return row.LeafDuration(); }
void ExchangeLeafGiftIconViewLogic::SetStage(ExchangeModel& model, int stage) const { model.SetLeafGiftState(stage); }

void ExchangeLeafGiftIconViewLogic::OpenView() const {
  auto data = std::make_shared<ExchangeLeafGiftViewData>();
  data->state = 1;
  // Opened by hand, the window spends the showing the home queue holds for it: closed, it stays closed.
  MainPopManager::Instance().OpenedByThePlayer(MainPopId::EXCHANGE_LEAF);
  Orv::ViewManager::Instance().ShowView<ExchangeLeafGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}
