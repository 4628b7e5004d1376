#pragma once
// Gives the group's character a story AI (the AI file AIId) and saves its AI id; not in a replay. The
// story model reads the first of a character's as its AI after the story. It acts once the character AI
// comes; until then it says so when it fires.
#include <string>

#include "story/engine/TimelineItem.h"

class VxSetChaAIEvent : public CinemaActorEvent {
 public:
  std::string AIId;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(engine::GameObject* actor) override;

  YELVO_FIELDS(VxSetChaAIEvent, CinemaActorEvent, AIId)
};
