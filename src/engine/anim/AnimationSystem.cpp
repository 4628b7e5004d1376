/*
 * Holds three lists in one function-local static and walks them one after another in Update: clip
 * players, then skeletons, then particles. Being listed is not enough to advance, as each entry is
 * also asked for isActiveAndEnabled. Clip players get only the scaled step, the other two get
 * both.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TickList.h"
#include "engine/anim/skeletal/SkeletonBehaviour.h"

namespace engine {
namespace {
struct Lists {
  TickList<Animation> animations;
  TickList<Component> skeletons;
  TickList<ParticleSystem> particles;
};
Lists& L() {
  static Lists lists;  // the facility's state; ResetEngine() clears it
  return lists;
}
}  // namespace

void AnimationSystem::Add(Animation& a) { L().animations.Add(a); }
void AnimationSystem::Remove(Animation& a) { L().animations.Remove(a); }
void AnimationSystem::Add(skeletal::SkeletonComponent& s) {
  // The list holds Components so that Update can ask isActiveAndEnabled; a skeleton that is not a
  // Component is left out.
  if (auto* c = dynamic_cast<Component*>(&s)) L().skeletons.Add(*c);
}
void AnimationSystem::Remove(skeletal::SkeletonComponent& s) {
  if (auto* c = dynamic_cast<Component*>(&s)) L().skeletons.Remove(*c);
}
void AnimationSystem::Add(ParticleSystem& p) { L().particles.Add(p); }
void AnimationSystem::Remove(ParticleSystem& p) { L().particles.Remove(p); }

void AnimationSystem::Update(float unscaledDt, float scaledDt) {
  L().animations.ForEach([&](Animation& a) {
    if (a.isActiveAndEnabled()) a.Advance(scaledDt);
  });
  L().skeletons.ForEach([&](Component& c) {
    if (!c.isActiveAndEnabled()) return;
    // Back to the interface it was added through, which has the tick.
    if (auto* s = dynamic_cast<skeletal::SkeletonComponent*>(&c)) s->TickSkeleton(unscaledDt, scaledDt);
  });
  L().particles.ForEach([&](ParticleSystem& p) {
    if (p.isActiveAndEnabled()) p.Simulate(unscaledDt, scaledDt);
  });
}

// Empties the lists but does not touch the components that were in them.
void AnimationSystem::Reset() {
  L().animations.Clear();
  L().skeletons.Clear();
  L().particles.Clear();
}

}  // namespace engine
