#pragma once
// Walks the group's figure along its path over the action's window, from where it stands at Trigger, with
// its walk clip (or the cross-faded action moveAniId); the figure's controller turns it toward each
// segment's direction (degrees clockwise from +y) at moveAniSpeed × TurnSpeed degrees a frame; distances
// are measured in the x-y plane. End puts it on the last point (also when a frame jumped over the whole
// window) and ends on its wait pose or the action endAniId. A path whose points all
// coincide leaves the character where it is instead of sending it to the origin; without points the
// action does nothing.
#include <cstdint>
#include <utility>
#include <vector>

#include "story/engine/TimelineItem.h"

class VxLegecyMoveAction : public CinemaActorAction {
 public:
  int32_t moveAniId = -1;
  float moveAniSpeed = 1;
  int32_t endAniId = -1;
  std::vector<engine::Vector3> path;
  float endTime = 0;  // carried; not used
  engine::Vector3 initPos{0, 0, 0};
  float curAngle = 0;
  float TurnSpeed = 5;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(float startTimer, engine::GameObject* actor) override;
  void UpdateTime(float time, float deltaTime, engine::GameObject* actor) override;
  void End(float startTimer, engine::GameObject* actor) override;
  // Planar length of the walk over the duration; 1 without points.
  float GetSpeed() const;
  // Position and facing at t (0..1) along initPos and the path; none when the walk has no length.
  bool PathPointAt(float t, engine::Vector3& position, float& facing) const;

  YELVO_FIELDS(VxLegecyMoveAction, CinemaActorAction, moveAniId, moveAniSpeed, endAniId, path, endTime)
};
