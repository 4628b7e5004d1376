/*
 * Binds the shared offer window to the double-collect offer's product, start time, duration and
 * stage in the exchange data, and adds its own content text.
 */
#include "seasonevents/ExchangeDoubleViewLogic.h"

#include "player/LocalizedLang.h"
#include "seasonevents/ExchangeModel.h"

int ExchangeDoubleViewLogic::ReadState() {
  Data = GetViewData<ExchangeDoubleViewData>();
  // A window opened without view data gets a default one, so the state can be read and `Data` is
  // set from here on.
  if (!Data) Data = std::make_shared<ExchangeDoubleViewData>();
  return Data->state;
}

const ShopVO* ExchangeDoubleViewLogic::Product(ExchangeModel& model) const { return model.GetDoubleLeafProduct(); }
int64_t ExchangeDoubleViewLogic::StartTime(const NoviceExchangeShopVO& shop) const { return shop.exchangeDoubleStarTime; }
int64_t ExchangeDoubleViewLogic::Duration(const INoviceExchangeVO& row) const { return row.DoubleLeafDuration(); }
void ExchangeDoubleViewLogic::SetStage(ExchangeModel& model, int stage) const { model.SetDoubleLeafState(stage); }

void ExchangeDoubleViewLogic::SetLocalization(int tag, const engine::EventData& data) {
  ExchangeOfferViewBase::SetLocalization(tag, data);
  if (engine::Text* t = ContentText.Get()) t->text = LocalizedLang::GetUIValueByKey("Exchange_double_content");
}
