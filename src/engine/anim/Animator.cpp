/*
 * Runs a small state machine. SetInteger, SetTrigger and Play by name all end in Play(int), the
 * one place that changes the state, rewinds its time and shows its sprite. Update moves the time
 * on and hands the interval just covered to SendEvents, which sends the events inside it to the
 * object. State 0 is current from construction, and Start shows its sprite without a Play.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Animator::SetInteger(const std::string& name, int value) {
  ints_[name] = value;
  // Compared with the current state, not the stored integer: the current state is not restarted,
  // but after a trigger has moved away, setting the same integer again moves back.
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
  // A zero-length state reports normalised time 1; 3 seconds into a length of 2 reports 1.5.
  const float length = state_ >= 0 && state_ < static_cast<int>(states.size()) ? states[static_cast<size_t>(state_)].length : 1;
  return {state_, length > 0 ? time_ / length : 1, length};
}

void Animator::Play(int state) {
  // Checked before anything changes, so a bad index leaves the current state running.
  if (state < 0 || state >= static_cast<int>(states.size())) return;
  state_ = state;
  time_ = 0;
  ShowStateSprite();
}

void Animator::Play(const std::string& stateName) {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) {
      Play(static_cast<int>(i));
      return;
    }
}

// Points into `states`: resizing that vector can leave the result dangling.
AnimatorState* Animator::FindState(const std::string& stateName) {
  for (AnimatorState& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

void AnimatorState::AddEvent(AnimationEvent e) {
  auto at = std::upper_bound(events.begin(), events.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events.insert(at, std::move(e));
}

void Animator::Update() {
  const float from = time_;
  time_ += Time::deltaTime() * speed;
  SendEvents(from, time_);
}

// Events whose time lies in (from, to] of the state's running time (an event at 0 also on the first
// step from 0). Collected before any is sent: a receiver may play another state.
void Animator::SendEvents(float from, float to) {
  // A zero or backward step sends nothing.
  if (state_ < 0 || state_ >= static_cast<int>(states.size()) || !(to > from)) return;
  const AnimatorState& s = states[static_cast<size_t>(state_)];
  if (s.events.empty()) return;
  std::vector<std::pair<float, const AnimationEvent*>> due;
  const auto consider = [&](float at, const AnimationEvent& e) {
    if ((at > from && at <= to) || (at == 0 && from == 0)) due.emplace_back(at, &e);
  };
  if (s.loop && s.length > 0) {
    // The running time is not wrapped, so each cycle the step touches is tried. With length 2, an
    // event at 0.5 and a step from 1.9 to 4.6, cycles 0 to 2 give 0.5, 2.5 and 4.5, and the last
    // two are due.
    const float first = std::floor(from / s.length), last = std::floor(to / s.length);
    for (float k = first; k <= last; ++k)
      for (const AnimationEvent& e : s.events) consider(k * s.length + e.time, e);
  } else {
    for (const AnimationEvent& e : s.events) consider(e.time, e);
  }
  // Stable, so events due at the same moment keep their order in the state.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::string, EventData>> calls;
  // Names and arguments are copied because a receiver may change `events` or `states`, which would
  // leave the pointers in `due` dangling.
  for (const auto& d : due) calls.emplace_back(d.second->functionName, d.second->arg);
  const int playing = state_;
  // The loop tests this handle first, since state_ and enabled() may be read only while the
  // animator exists.
  const Handle<Animator> self(this);
  for (const auto& [function, arg] : calls) {
    // A receiver may have removed the animator, moved it on or switched it off.
    if (!self.Get() || state_ != playing || !enabled()) break;
    gameObject().SendMessage(function, arg, true);
  }
}

void Animator::ShowStateSprite() {
  if (state_ < 0 || state_ >= static_cast<int>(states.size())) return;
  const std::string& sprite = states[static_cast<size_t>(state_)].sprite;
  // A state without a sprite leaves the renderer showing what it had.
  if (sprite.empty()) return;
  GameObject* target = spriteTarget.empty() ? &gameObject() : gameObject().Find(spriteTarget);
  if (auto* r = target ? target->GetComponent<SpriteRenderer>() : nullptr) r->sprite = Sprite(sprite);
}

void RegisterAnimator() { RegisterComponent<Animator>("Animator"); }

}  // namespace engine
