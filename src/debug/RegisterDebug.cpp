#include "debug/RegisterDebug.h"

#include "debug/options/DebugConsole.h"
#include "debug/options/DebugOptions.h"
#include "debug/overlays/FPSSetOrGet.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orv {

void RegisterDebug() {
  engine::RegisterComponent<FPSSetOrGet>("FPSSetOrGet");
  engine::AddEngineResetHook("debug", [] {
    DebugConsole::Reset();
    DebugOptions::Reset();
    FPSSetOrGet::ShowFPS = false;
  });
}

}  // namespace Orv
