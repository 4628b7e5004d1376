#pragma once

namespace engine {
// Installs the tween library's frame pass ("tweens", after late updates) and its engine reset.
void RegisterTweens();
}  // namespace engine
