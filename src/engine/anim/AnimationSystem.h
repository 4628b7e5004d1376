#pragma once
// AnimationSystem: the per-frame pass of the animation facility (hook "animation", after late
// updates, before tweens): legacy clip players, skeletal animations and particle systems, each in
// the order they became enabled, on scaled time (skeletons and particles may ask for unscaled).
// Components add themselves when enabled and leave when disabled or destroyed.
namespace engine {

class Animation;
class ParticleSystem;
namespace skeletal {
class SkeletonComponent;
}

class AnimationSystem {
 public:
  static void Add(Animation& a);
  static void Remove(Animation& a);
  static void Add(skeletal::SkeletonComponent& s);
  static void Remove(skeletal::SkeletonComponent& s);
  static void Add(ParticleSystem& p);
  static void Remove(ParticleSystem& p);

  static void Update(float unscaledDt, float scaledDt);
  static void Reset();
};

}  // namespace engine
