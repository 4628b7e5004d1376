#pragma once

namespace Orv {
// Registers the shared utility components (EventTriggerListener, EventPenetration, UIOutPath) and the
// grey UI shader.
void RegisterGeneralUtilities();
}  // namespace Orv
