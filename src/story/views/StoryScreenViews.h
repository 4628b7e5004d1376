#pragma once
// The views the screen items of a story play on: the curtain (black curtain and iris transitions), the
// UI animations shown over a story, and the story's particle effects. Each view is one component the
// story manager's set-up places; the items reach the live one through Current() and do nothing when
// there is none. Until their layouts and art come they keep what they were asked (the animation that
// shows, the effects made) and note each call in Orv::CallTrace ("CurtainViewLogic.PlayCurtain 0",
// "AnimationViewLogic.PlayAnimation <name>", "EffectViewLogic.CreateEffect <name>").
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

enum class CurtainType : int { BLACK_BG = 0 };

class CurtainViewLogic : public engine::Component {
 public:
  static CurtainViewLogic* Current();
  void PlayCurtain(CurtainType type);
  void PlayCurtain(float firstTime, float waitTime, float secondTime, const std::string& text,
                   engine::Vector3 position, float scope, std::function<void()> endCall);
  YELVO_NO_FIELDS(CurtainViewLogic, engine::Component)

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class AnimationViewLogic : public engine::Component {
 public:
  static AnimationViewLogic* Current();
  // The animation's object under this view, kept as the one shown; null when the name has no
  // animation (none may be named by the resolver below).
  engine::GameObject* CreateAniObj(const std::string& name);
  // Shows the named animation in place of the one shown (whose object goes); endAction runs when it
  // ends (at once for an animation without clip).
  void PlayAnimation(const std::string& name, std::function<void()> endAction);
  void RemoveAnimation();
  const std::string& ShownName() const { return shownName_; }
  engine::GameObject* ShownObject() const { return shown_.Get(); }
  // Which names have an animation; all of them by default (the UI animation table is not read yet).
  std::function<bool(const std::string&)> hasAnimation;
  YELVO_NO_FIELDS(AnimationViewLogic, engine::Component)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::GameObject> shown_;
  std::string shownName_;
};

class EffectViewLogic : public engine::Component {
 public:
  static EffectViewLogic* Current();
  engine::GameObject* CreateEffect(const std::string& name, engine::Vector3 position, engine::Vector3 angle);
  YELVO_NO_FIELDS(EffectViewLogic, engine::Component)

 protected:
  void Awake() override;
  void OnDestroy() override;
};
