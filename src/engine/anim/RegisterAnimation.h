#pragma once

namespace engine {
// The animation facility: the Animation, SkeletonAnimation, SkeletonGraphic and ParticleSystem
// component types, the "clip" and "skeleton" asset kinds, the frame pass ("animation", after late
// updates and before tweens) and the engine reset.
void RegisterAnimation();
}  // namespace engine
