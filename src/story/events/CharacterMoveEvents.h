#pragma once
// The turn, the accepted move without effect, and the skin event of a character group.
#include <string>
#include <vector>

#include "story/engine/TimelineItem.h"

// Turns the character from its facing at Trigger to endAngle along the shorter arc over the window; End
// keeps the last frame's angle (no snap).
class VxRotateAction : public CinemaActorAction {
 public:
  float endAngle = 0;
  float endTime = 0;  // carried; not used
  float initAngle = 0;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(float startTimer, engine::GameObject* actor) override;
  void UpdateTime(float time, float deltaTime, engine::GameObject* actor) override;
  void End(float, engine::GameObject*) override {}
  void SetTime(engine::GameObject* actor, float time, float deltaTime) override;
  // The shorter-arc angle from begin to end at t (0..1); not wrapped again.
  static float Turn(float begin, float end, float t);

  YELVO_FIELDS(VxRotateAction, CinemaActorAction, endAngle, endTime)
};

// An accepted move type that does nothing.
class VxMoveAction : public CinemaActorAction {
 public:
  std::string moveAni;
  float moveAniSpeed = 0;
  std::string endAni;
  std::vector<engine::Vector3> path;
  float endTime = 0;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(float, engine::GameObject*) override {}
  void End(float, engine::GameObject*) override {}

  YELVO_FIELDS(VxMoveAction, CinemaActorAction, moveAni, moveAniSpeed, endAni, path, endTime)
};

// Registers; changes nothing.
class VxSetSkinEvent : public CinemaActorEvent {
 public:
  std::string SkinName;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(engine::GameObject*) override {}

  YELVO_FIELDS(VxSetSkinEvent, CinemaActorEvent, SkinName)
};
