/*
 * Supplies the base offer view with the leaf gift's product, times and stage setter, and adds the
 * amount of collect items it holds.
 */
#include "seasonevents/ExchangeLeafGiftViewLogic.h"

#include "seasonevents/ExchangeModel.h"

int ExchangeLeafGiftViewLogic::ReadState() {
  Data = GetViewData<ExchangeLeafGiftViewData>();
  if (!Data) Data = std::make_shared<ExchangeLeafGiftViewData>();
  return Data->state;
}

const ShopVO* ExchangeLeafGiftViewLogic::Product(ExchangeModel& model) const { return model.GetLeafProduct(); }
int64_t ExchangeLeafGiftViewLogic::StartTime(const NoviceExchangeShopVO& shop) const { return shop.exchangeLeafStarTime; }
int64_t ExchangeLeafGiftViewLogic::Duration(const INoviceExchangeVO& row) const { return row.LeafDuration(); }
void ExchangeLeafGiftViewLogic::SetStage(ExchangeModel& model, int stage) const { model.SetLeafGiftState(stage); }

void ExchangeLeafGiftViewLogic::AfterPrice() {
  const INoviceExchangeVO* row = exchangeModel ? exchangeModel->GetExchangeConfig() : nullptr;
  engine::Text* text = RewardNum.Get();
  if (!row || !text || !leafGiftVo) return;
  for (const ItemVO& item : leafGiftVo->getRewardList()) {
    // The first reward whose id is the event's collect item gives the number: rewards of item 5 x
    // 10 and item 7 x 30, with exchangeItem 7, show "30". Without a match the layout's text stays.
    if (item.id != row->exchangeItem) continue;
    text->text = std::to_string(item.num);
    return;
  }
}
