#pragma once
// The town, build, flow, screen, effect and sound items, and the back-block marker.
#include "story/engine/TimelineItem.h"
#include "story/events/BuildAndFlowEvents.h"
#include "story/events/ScreenAndSoundEvents.h"

class VxSetStoryBackBlock : public CinemaGlobalEvent {
 public:
  bool isResident = true;
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override {}
  YELVO_FIELDS(VxSetStoryBackBlock, CinemaGlobalEvent, isResident)
};
