#pragma once
// Switches a still picture for a clip on every primary press anywhere on the screen: `static2` hides,
// `action` shows and plays aniClip1 (named as in action's legacy animation) with an effect, and once
// the clip has run out or stopped, `action` hides and `static2` shows again. Each press shows a new
// copy of EffectObj beside it. aniSwitch starts set, so the first frame already shows static2.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"

namespace Orv {

class AniPlayeA2B : public engine::Component {
 public:
  engine::Handle<engine::GameObject> action;
  std::string aniClip1;
  engine::Handle<engine::GameObject> EffectObj;
  engine::Handle<engine::GameObject> static2;
  engine::Handle<engine::Animation> ani1;
  bool aniSwitch = true;

  YELVO_FIELDS(AniPlayeA2B, engine::Component, action, aniClip1, EffectObj, static2, ani1, aniSwitch)

 protected:
  void Start() override;
  void Update() override;
  virtual void ShowEffect();
  virtual void OnSwitchedBack() {}
};

}  // namespace Orv
