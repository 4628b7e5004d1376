#include "core/RegisterCore.h"

#include "core/CallTrace.h"
#include "core/CmdSystem.h"
#include "core/Display.h"
#include "core/EventTarget.h"
#include "core/GameConst.h"
#include "core/LogHelper.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UserWidget.h"

namespace Orv {

void RegisterCore() {
  engine::RegisterComponent<EventTarget>("EventTarget");
  engine::RegisterComponent<CmdSystem>("CmdSystem");
  // The bus, the scheduler and the model registry are engine singletons and go with ResetAll; these
  // are the class-level values that would otherwise leak from one test into the next.
  engine::AddEngineResetHook("core", [] {
    Display::Reset();
    UserWidget::ResetSizes();
    LogHelper::Reset();
    TimeManager::adjustTime = 0;
    GameConst::Reset();
    CallTrace::Clear();
  });
}

}  // namespace Orv
