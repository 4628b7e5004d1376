#include "level/GameViewLogic.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"
#include "ui/ViewData.h"

void GameViewLogic::OnEnter() {
  const int* s = Orv::UnboxViewData<int>(viewData);
  stage = s ? *s : 0;
  Orv::CallTrace::Record("GameViewLogic.OnEnter(" + engine::NumberFormat::ToString(stage) + ")");
}
