#include "debug/RegisterDebug.h"

#include "debug/DebugConsole.h"
#include "debug/DebugOptions.h"
#include "debug/FPSSetOrGet.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orv {

void RegisterDebug() {
  engine::RegisterComponent<FPSSetOrGet>("FPSSetOrGet");
  engine::AddEngineResetHook("debug", [] {
    DebugConsole::Reset();
    DebugOptions::Reset();
  });
}

}  // namespace Orv
