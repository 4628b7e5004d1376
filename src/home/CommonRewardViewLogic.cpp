#include "home/CommonRewardViewLogic.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"

void CommonRewardViewLogic::OnEnter() {
  data = std::dynamic_pointer_cast<CommonRewardViewData>(viewData);
  if (!data) data = std::make_shared<CommonRewardViewData>();
  using engine::NumberFormat;
  Orv::CallTrace::Record("CommonRewardViewLogic.OnEnter(" + NumberFormat::ToString(data->rewardVo.id) + "," +
                         NumberFormat::ToString(data->rewardVo.num) + "," +
                         NumberFormat::ToString(static_cast<int>(data->rewardType)) + ")");
}
