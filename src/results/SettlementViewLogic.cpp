#include "results/SettlementViewLogic.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"

void SettlementViewLogic::Open(std::shared_ptr<SettlementViewData> data) {
  Orv::CallTrace::Record("SettlementViewLogic.OnEnter(" +
                         engine::NumberFormat::ToString(data ? data->rewardList.size() : 0) + ")");
}
