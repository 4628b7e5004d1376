#include "home/CosplayRewardViewLogic.h"

#include <string>

#include "core/CallTrace.h"

void CosplayRewardViewLogic::OnEnter() {
  Data = GetViewData<CosplayRewardViewData>();
  if (!Data) Data = std::make_shared<CosplayRewardViewData>();
  transform().set_position(Data->position);
  std::string items;
  for (const ItemVO& item : Data->rewardList)
    items += (items.empty() ? "" : ",") + std::to_string(item.id) + "x" + std::to_string(item.num);
  Orv::CallTrace::Record("CosplayRewardViewLogic.OnEnter(" + items + ")");
}
