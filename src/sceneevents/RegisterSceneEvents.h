#pragma once

namespace Orv {
// The views and components of the scene events.
void RegisterSceneEvents();
}  // namespace Orv
