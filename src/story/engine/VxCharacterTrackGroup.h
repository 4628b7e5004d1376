#pragma once
// The tracks of one character. Built with isUse it makes sure its character is there and shown (an
// existing one, hidden by the story start, is shown again fully opaque; a missing one is made); at its
// story's end it stores the character's position and angle in the character model. It listens for that
// end (END_STORY) only until its own story has ended or the group is discarded, so groups of earlier
// stories never write their characters' transforms at later story ends.
#include <cstdint>
#include <string>

#include "engine/scene/EventData.h"
#include "story/engine/TrackGroup.h"

class VxCharacterTrackGroup : public ActorTrackGroup {
 public:
  ~VxCharacterTrackGroup() override;

  int32_t ChaId = 0;
  std::string ChaName;

  // Needs "ChaId" (an integer, or its text); 2 is read as 89 and "2_爱丽丝" as "89_海岛爱丽丝".
  bool Init(const engine::json::Value& data, StoryBuild& build) override;
  void onStoryEnd(int eventType, const engine::EventData& data);

 private:
  void StopListening();
  bool listening_ = false;
};
