/*
 * Pops the parts of a building into view one after another and tells the waiter when the last has
 * settled. Start shrinks the parts and spawns the optional effect, Update launches one part per
 * delay through AniPlay2, and the final part's tween leads to Finish. A second component removes a
 * particle effect once it has played out.
 */
#include "town/BuildAnim.h"

#include "boot/res/ResLoader.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/LayerMask.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "town/TownSlotManager.h"

namespace {
void SetLayerDeep(engine::GameObject& go, int layer) {
  go.set_layer(layer);
  for (const auto& c : go.children()) SetLayerDeep(*c, layer);
}

// Axes act as switches: base (1, 1, 1), factor -1 and axes (1, 1, 0) give (0, 0, 1), leaving z
// untouched.
engine::Vector3 PerAxis(engine::Vector3 base, float factor, engine::Vector3 axes) {
  return {base.x + factor * axes.x, base.y + factor * axes.y, base.z + factor * axes.z};
}
}  // namespace

void buildAnim::Start() {
  // Starting at the full delay lets the first Update launch part 0 without waiting.
  temTime = delayTime;
  for (auto& h : transPoint)
    if (engine::GameObject* part = h.Get()) part->transform().set_localScale(PerAxis(scale, -1, swithXYZ));
  if (buildAnimEffect.empty()) return;
  engine::GameObject* tmpl = TownSlotManager::Instance().resLoader->LoadSync<engine::GameObject>(buildAnimEffect);
  if (!tmpl) {
    engine::Debug::LogError("buildAnim: no effect template " + buildAnimEffect);
    return;
  }
  engine::GameObject& fx = engine::Instantiate(*tmpl);
  SetLayerDeep(fx, engine::LayerMask::NameToLayer("TownView"));
  fx.SetActive(true);
}

void buildAnim::Update() {
  temTime += engine::Time::deltaTime();
  // Parts start a delay apart without waiting for the previous tween, so their animations can
  // overlap.
  if (temTime < delayTime || index >= static_cast<int>(transPoint.size())) return;
  AniPlay2(index);
  temTime = 0;
  ++index;
}

void buildAnim::Finish() {
  // One call per animation, whichever path ends it.
  if (finished_ || !animFinish) return;
  // Set before the call so that a callback reaching Finish again is ignored; the local copy keeps
  // the function alive if the callback destroys this component.
  finished_ = true;
  auto call = animFinish;
  call();
}

void buildAnim::AniPlay2(int i) {
  engine::GameObject* part = i >= 0 && i < static_cast<int>(transPoint.size()) ? transPoint[static_cast<size_t>(i)].Get() : nullptr;
  // No tween is made here to report completion, so the waiter is told directly.
  if (!part || aniPointAndTime.empty()) {
    Finish();
    return;
  }
  animTarget = part;
  engine::Transform& t = part->transform();
  // The lift needs an up and a down step; a template with a single pop step only pops.
  if (aniPointAndTime.size() >= 2) {
    const engine::Vector3 at = t.position();
    auto& lift = engine::tween::NewSequence();
    lift.Append(engine::tween::DOMove(t, {at.x, at.y + moveYDis, at.z}, aniPointAndTime[0].y));
    lift.Append(engine::tween::DOMove(t, at, aniPointAndTime[1].y));
    lift.SetEase(engine::tween::Ease::InOutSine);
  }
  auto& pop = engine::tween::NewSequence();
  // A step holds the scale in x and the seconds in y. The scale is an offset, not a factor: base 2
  // with x 1.2 gives 2.2, and x 1 returns to the base.
  for (const engine::Vector2& step : aniPointAndTime) pop.Append(engine::tween::DOScale(t, PerAxis(scale, step.x - 1, swithXYZ), step.y));
  pop.SetEase(engine::tween::Ease::InOutSine);
  if (i == static_cast<int>(transPoint.size()) - 1) {
    // The tween may outlast the component, so it holds a handle and checks it instead of capturing
    // this.
    engine::Handle<buildAnim> self(this);
    pop.OnComplete([self] {
      if (buildAnim* b = self.Get()) b->Finish();
    });
  }
}

void buildAnimEffectDestroy::Start() {
  particleSystems.clear();
  for (engine::ParticleSystem* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>())
    if (ps->gameObject().activeInHierarchy()) {
      // A looping system would never stop, and Update would then wait forever.
      ps->loop = false;
      particleSystems.emplace_back(ps);
    }
}

void buildAnimEffectDestroy::Update() {
  // Systems that are gone, disabled or stopped count as done; with none collected, the object goes
  // on the first Update.
  for (const auto& h : particleSystems)
    if (const engine::ParticleSystem* ps = h.Get(); ps && ps->enabled() && !ps->isStopped()) return;
  engine::Destroy(&gameObject());
}
