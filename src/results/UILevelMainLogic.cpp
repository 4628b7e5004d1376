#include "results/UILevelMainLogic.h"

#include "core/CallTrace.h"

void UILevelMainLogic::OnEnter() { Orv::CallTrace::Record("UILevelMainLogic.OnEnter"); }
