#include "level/CollectNumberMoveLogic.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"

void CollectNumberMoveLogic::OnEnter() {
  Data = GetViewData<CollectNumberMoveData>();
  if (!Data) Data = std::make_shared<CollectNumberMoveData>();
  Orv::CallTrace::Record("CollectNumberMoveLogic.OnEnter(" + engine::NumberFormat::ToString(Data->Num) + "," +
                         engine::NumberFormat::ToString(Data->delay) + ")");
}
