#pragma once
// Places the group's character at a position and facing at once.
#include "story/engine/TimelineItem.h"

class VxSetTransformEvent : public CinemaActorEvent {
 public:
  engine::Vector3 TargetTransform{0, 0, 0};
  float TargetAngle = 0;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(engine::GameObject* actor) override;

  YELVO_FIELDS(VxSetTransformEvent, CinemaActorEvent, TargetTransform, TargetAngle)
};
