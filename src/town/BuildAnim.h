#pragma once
// The two components that animate a build on the town map. buildAnim sits on a reveal template and pops
// its parts into place one after another (each lifts by moveYDis and scales through the pop steps of
// aniPointAndTime: x the scale factor, y the seconds); the display commands hand it the end call of
// their chain as animFinish, called once when the last part's pop ends. buildAnimEffectDestroy sits on a
// build effect and removes the effect's object once every particle system under it has stopped.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

class buildAnim : public engine::Component {
 public:
  float moveYDis = 0;
  float delayTime = 0.1f;
  std::vector<engine::Vector2> aniPointAndTime;
  engine::Vector3 swithXYZ{1, 1, 1};
  std::vector<engine::Handle<engine::GameObject>> transPoint;
  float temTime = 0;
  int32_t index = 0;
  std::string buildAnimEffect;  // the effect template's name; empty for none
  std::function<void()> animFinish;
  engine::Vector3 scale{1, 1, 1};
  engine::Handle<engine::GameObject> animTarget;

  // Starts part i: its lift and its pop. A missing part or no pop steps ends the animation at once.
  void AniPlay2(int i);

  YELVO_FIELDS(buildAnim, engine::Component, moveYDis, delayTime, aniPointAndTime, swithXYZ, transPoint, buildAnimEffect, scale)

 protected:
  void Start() override;
  void Update() override;

 private:
  void Finish();
  bool finished_ = false;
};

class buildAnimEffectDestroy : public engine::Component {
 public:
  YELVO_NO_FIELDS(buildAnimEffectDestroy, engine::Component)
  // The particle systems of the object and its switched-on descendants, gathered at the start.
  std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;

 protected:
  void Start() override;
  void Update() override;
};
