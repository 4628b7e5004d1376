#pragma once
// Ends the story at this event's own time (the engine's duration becomes its fire time).
#include "story/engine/TimelineItem.h"

class VxEndStoryEvent : public CinemaGlobalEvent {
 public:
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;

  YELVO_NO_FIELDS(VxEndStoryEvent, CinemaGlobalEvent)
};
