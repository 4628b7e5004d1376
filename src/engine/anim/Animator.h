#pragma once
// A state machine of clips on an object: named states with a clip length each, integer, float and
// trigger parameters, and the current state's normalised time on layer 0 (seconds in the state over the
// clip length; it keeps growing past 1 while the state loops or holds its end).
//
// The controller is the component's own data: `states` in index order, `stateParameter` the integer
// parameter whose value selects the state by index, and `triggers` the states that named triggers move
// to. A state may name a sprite that the SpriteRenderer of `spriteTarget` (a child path, or the object
// itself when empty) shows while the state plays. Time advances in the component's update by the frame
// time times `speed`.
//
// A state's clip may carry events (added at run time, as clip events are): each is sent to the object
// by method name with its argument when the state's time passes it, once per cycle of `length` while the
// state loops, once in all while it holds its end. A switched-off animator neither advances nor sends.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float length = 1;
  std::string sprite;
  bool loop = true;
  std::vector<AnimationEvent> events;  // kept in time order; not a layout field
  void AddEvent(AnimationEvent e);
  YELVO_RECORD(AnimatorState, name, length, sprite, loop)
};

struct AnimatorTrigger {
  std::string name;
  int state = 0;
  YELVO_RECORD(AnimatorTrigger, name, state)
};

struct AnimatorStateInfo {
  int state = 0;
  float normalizedTime = 0;
  float length = 0;
};

class Animator : public Component {
 public:
  std::vector<AnimatorState> states;
  std::string stateParameter = "AnimState";
  std::vector<AnimatorTrigger> triggers;
  std::string spriteTarget;
  float speed = 1;

  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // Moves to the trigger's state at once; an unknown trigger does nothing.
  void SetTrigger(const std::string& name);
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // Starts `state` from its beginning (an index outside `states` is ignored).
  void Play(int state);
  // The same by state name; an unknown name is ignored.
  void Play(const std::string& stateName);
  AnimatorState* FindState(const std::string& stateName);
  int currentState() const { return state_; }

  YELVO_FIELDS(Animator, Component, states, stateParameter, triggers, spriteTarget, speed)

 protected:
  void Start() override { ShowStateSprite(); }
  void Update() override;

 private:
  void ShowStateSprite();
  void SendEvents(float from, float to);
  std::unordered_map<std::string, int> ints_;
  std::unordered_map<std::string, float> floats_;
  int state_ = 0;
  float time_ = 0;
};

void RegisterAnimator();

}  // namespace engine
