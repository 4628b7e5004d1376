#pragma once
// Removes the group's character from the town and saves it as not shown; not in a replay. It acts with
// the town events; until then it says so when it fires.
#include "story/engine/TimelineItem.h"

class VxUnloadCharacterEvent : public CinemaActorEvent {
 public:
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(engine::GameObject* actor) override;

  YELVO_NO_FIELDS(VxUnloadCharacterEvent, CinemaActorEvent)
};
