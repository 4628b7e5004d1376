#pragma once
// Applies a slot action to a town slot, chosen by the range of slotActionType. It acts with the town
// events; until then it says so when it fires.
#include <cstdint>
#include <string>

#include "story/engine/TimelineItem.h"

class VxPlaySlotAnimationEvent : public CinemaGlobalEvent {
 public:
  int32_t slotID = -1;
  int32_t slotActionType = -1;
  std::string parms;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;

  YELVO_FIELDS(VxPlaySlotAnimationEvent, CinemaGlobalEvent, slotID, slotActionType, parms)
};
