#pragma once
// ParticleSystem: the particle-effect stand-in. It keeps the settings effects are tuned with (start
// size, emission rate, shape scale …) and simulates simple particles deterministically (a fixed
// seed per play), so the renderer can draw dots and tests can count them.
//
// Play (into child systems by default) starts a stopped system from time 0 or resumes a paused one;
// a playing one goes on. A system emits for `duration` seconds, again and again when `loop`, and is
// alive while it emits or has particles; a system that does not loop stops by itself once its last
// particle dies. Stop ends emission (StopEmittingAndClear also removes the particles); Clear removes
// the particles. AllStopped(root) tells whether every active system under an object has stopped.
// Systems advance once a frame in the animation pass, on scaled time unless useUnscaledTime.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct Particle {
  Vector3 position;  // in the system's local space
  Vector3 velocity;
  float age = 0;
  float lifetime = 0;
  Vector2 size;
  Color color;
};

class ParticleSystem : public Component {
 public:
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;    // x, and y too unless startSize3D
  float startSizeY = 1;
  bool startSize3D = false;
  Color startColor = Color::white();
  float gravityModifier = 0;
  int maxParticles = 1000;
  float emissionRate = 10;  // particles per second
  Vector3 shapeScale{1, 1, 1};
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  int randomSeed = 0;  // 0: the engine's fixed seed

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  bool IsAlive(bool withChildren = true) const;

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // True when every active and enabled system on `root` and its active descendants has stopped
  // (also when there are none).
  static bool AllStopped(const GameObject& root);

  // One frame (the animation pass calls it).
  void Simulate(float unscaledDt, float scaledDt);

  YELVO_FIELDS(ParticleSystem, Component, duration, loop, playOnAwake, startDelay, startLifetime, startSpeed,
               startSize, startSizeY, startSize3D, startColor, gravityModifier, maxParticles, emissionRate,
               shapeScale, simulationSpeed, useUnscaledTime, randomSeed)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  template <class F>
  void ForSystems(bool withChildren, F&& f);
  void PlaySelf();
  float Random01();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0;
  float delayLeft_ = 0;
  float emitCarry_ = 0;
  uint32_t rng_ = 1;
};

}  // namespace engine
