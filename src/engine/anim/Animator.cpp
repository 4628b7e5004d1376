#include "engine/anim/Animator.h"

#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Animator::SetInteger(const std::string& name, int value) {
  ints_[name] = value;
  if (name == stateParameter && value != state_) Play(value);
}

void Animator::SetTrigger(const std::string& name) {
  for (const AnimatorTrigger& t : triggers)
    if (t.name == name) {
      Play(t.state);
      return;
    }
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0 : it->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  const float length = state_ >= 0 && state_ < static_cast<int>(states.size()) ? states[static_cast<size_t>(state_)].length : 1;
  return {state_, length > 0 ? time_ / length : 1, length};
}

void Animator::Play(int state) {
  if (state < 0 || state >= static_cast<int>(states.size())) return;
  state_ = state;
  time_ = 0;
  ShowStateSprite();
}

void Animator::Update() { time_ += Time::deltaTime() * speed; }

void Animator::ShowStateSprite() {
  if (state_ < 0 || state_ >= static_cast<int>(states.size())) return;
  const std::string& sprite = states[static_cast<size_t>(state_)].sprite;
  if (sprite.empty()) return;
  GameObject* target = spriteTarget.empty() ? &gameObject() : gameObject().Find(spriteTarget);
  if (auto* r = target ? target->GetComponent<SpriteRenderer>() : nullptr) r->sprite = Sprite(sprite);
}

void RegisterAnimator() { RegisterComponent<Animator>("Animator"); }

}  // namespace engine
