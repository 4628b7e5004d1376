#pragma once
// The home icon of the exchange event's furniture offer (right column).
#include "seasonevents/ExchangeOfferIconBase.h"

class ExchangeFurnitureIconViewLogic : public ExchangeOfferIconBase {
 protected:
  int64_t StartTime(const NoviceExchangeShopVO& shop) const override;
  int64_t Duration(const INoviceExchangeVO& row) const override;
  void SetStage(ExchangeModel& model, int stage) const override;
  void OpenView() const override;
};
