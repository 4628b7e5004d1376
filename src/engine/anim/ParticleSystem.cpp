/*
 * Steps particles and the emission that feeds them. playing_ lets Simulate run, emitting_ lets it
 * create particles and paused_ freezes it. PlaySelf sets the first two and rewinds, a plain Stop
 * ends emission only, and Simulate drops playing_ once emission is over and the last particle has
 * died. Play, Stop, Pause and Clear go through ForSystems, which applies them to this system or to
 * the whole subtree.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // Depth first, in child order: this object's systems, then each child's.
  std::vector<ParticleSystem*> all;
  gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
  // Handles are resolved just before each call, so a system destroyed in the meantime is skipped.
  std::vector<Handle<ParticleSystem>> handles(all.begin(), all.end());
  for (auto& h : handles)
    if (ParticleSystem* p = h.Get()) f(*p);
}

void ParticleSystem::OnEnable() {
  AnimationSystem::Add(*this);
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { AnimationSystem::Remove(*this); }

void ParticleSystem::OnDestroy() { AnimationSystem::Remove(*this); }

void ParticleSystem::PlaySelf() {
  // Resuming only lifts the pause: time, carry and random state stay, so the effect goes on where
  // it was.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitCarry_ = 0;
  delayLeft_ = startDelay;
  // xorshift never leaves 0, so a zero seed has to be replaced. Seeding at each start makes every
  // play repeat.
  rng_ = randomSeed != 0 ? static_cast<uint32_t>(randomSeed) : 0x2545F491u;
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSystems(withChildren, [behavior](ParticleSystem& p) {
    p.emitting_ = false;
    p.paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    // With particles left, playing_ stays set so that Simulate lets them live out their time.
    if (p.particles_.empty()) p.playing_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& p) {
    p.particles_.clear();
    // A system that still emits plays on and fills up again.
    if (!p.emitting_) p.playing_ = false;
  });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (emitting_ || !particles_.empty()) return true;
  if (!withChildren) return false;
  std::vector<ParticleSystem*> all;
  gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
  for (ParticleSystem* p : all)
    if (p != this && (p->emitting_ || !p->particles_.empty())) return true;
  return false;
}

bool ParticleSystem::AllStopped(const GameObject& root) {
  std::vector<ParticleSystem*> all;
  root.GetComponentsInChildren<ParticleSystem>(all, false);
  // Disabled systems are passed over: they have left the animation pass, so one stopped halfway
  // would hold the answer at false.
  for (ParticleSystem* p : all)
    if (p->enabled() && !p->isStopped()) return false;
  return true;
}

float ParticleSystem::Random01() {
  // xorshift32: the same effect on every machine and every play.
  uint32_t x = rng_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  rng_ = x;
  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
  return static_cast<float>(x >> 8) / 16777216.0f;
}

void ParticleSystem::Emit(int count) {
  // At maxParticles the rest of `count` is dropped, not kept for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    // Each particle takes six random numbers in a fixed order, three for position and three for
    // direction; adding or moving a draw changes the effect for a given seed.
    p.position = {(Random01() - 0.5f) * shapeScale.x, (Random01() - 0.5f) * shapeScale.y,
                  (Random01() - 0.5f) * shapeScale.z};
    Vector3 dir{Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1};
    // Too short to normalise reliably, so it goes straight up.
    if (dir.SqrMagnitude() < 1e-6f) dir = Vector3::up();
    p.velocity = dir.Normalized() * startSpeed;
    p.lifetime = startLifetime;
    p.size = {startSize, startSize3D ? startSizeY : startSize};
    p.color = startColor;
    particles_.push_back(p);
  }
  // Needed when Emit is called on a stopped system: playing_ without emitting_ lets the burst move
  // and die.
  if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::Simulate(float unscaledDt, float scaledDt) {
  if (!playing_ || paused_) return;
  float dt = (useUnscaledTime ? unscaledDt : scaledDt) * simulationSpeed;
  if (dt <= 0) return;

  float gravity = gravityModifier * 9.81f;
  // Runs before emission, so new particles begin at age 0 and first move on the next step.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    float emitDt = dt;
    if (delayLeft_ > 0) {
      delayLeft_ -= emitDt;
      if (delayLeft_ > 0) return;
      // The overshoot is the part of the step left for emission: a delay of 0.1 and a step of 0.25
      // leave 0.15.
      emitDt = -delayLeft_;
      delayLeft_ = 0;
    }
    float before = time_;
    time_ += emitDt;
    if (!loop && time_ >= duration) {
      emitDt = duration - before;  // nothing is emitted after the end
      time_ = duration;
      emitting_ = false;
    } else if (loop && duration > 0) {
      while (time_ >= duration) time_ -= duration;
    }
    // The fraction carries over, so the rate holds at any step length. At 10 per second, a step of
    // 0.25 gives 2.5: 2 are emitted and 0.5 is kept, and the next such step emits 3.
    emitCarry_ += emissionRate * (emitDt > 0 ? emitDt : 0);
    int n = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
