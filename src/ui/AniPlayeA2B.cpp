/*
 * Update runs a small switch: a press sets aniSwitch, and while it is set every frame checks
 * whether the clip still plays and, if not, swaps the objects back. ShowEffect and OnSwitchedBack
 * are the points where a subclass changes the effect.
 */
#include "ui/AniPlayeA2B.h"

#include "engine/scene/GameObject.h"
#include "ui/PrimaryPress.h"

namespace Orv {
namespace {
void SetShown(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* go = h.Get()) go->SetActive(on);
}
}  // namespace

void AniPlayeA2B::Start() {
  if (engine::GameObject* a = action.Get()) ani1 = a->GetComponent<engine::Animation>();
  SetShown(EffectObj, false);
}

void AniPlayeA2B::ShowEffect() {
  engine::GameObject* effect = EffectObj.Get();
  if (!effect) return;
  engine::GameObject& copy = engine::Instantiate(*effect, effect->transform().parent());
  // Start hid the object being copied, so the copy has to be switched on.
  copy.SetActive(true);
}

void AniPlayeA2B::Update() {
  engine::Animation* animation = ani1.Get();
  if (PrimaryPressThisFrame()) {
    SetShown(static2, false);
    // Shown before playing: a clip cannot start on an inactive object.
    SetShown(action, true);
    if (animation) animation->Play(aniClip1);
    aniSwitch = true;
    ShowEffect();
  }
  if (!aniSwitch) return;
  const engine::AnimationState* s = animation ? animation->GetState(aniClip1) : nullptr;
  // A missing animation or state counts as not running, which brings static2 back in the same
  // frame.
  const bool running = s && animation->IsPlaying(aniClip1) && s->time <= s->length();
  if (running) return;
  SetShown(action, false);
  SetShown(static2, true);
  aniSwitch = false;
  OnSwitchedBack();
}

}  // namespace Orv
