#pragma once
// A line of a chat-message story (story table "MsgStory"): the task whose story shows the chat, the
// speaker (0 the player, else the partner's CharacterID in the album's character table), a text (story
// text key) or a picture (DialogType 4, ContentKey the picture's asset name) and its timing in seconds.
// Lines play in table order; TalkID is not read.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class MsgStoryVO {
 public:
  static constexpr int32_t kPicture = 4;

  int32_t id = 0;
  int32_t TaskID = 0;
  int32_t TalkID = 0;
  int32_t DialogPlayer = 0;
  int32_t DialogType = 0;
  std::string ContentKey;
  float DialogTime = 0;

  bool IsPlayer() const { return DialogPlayer == 0; }
  bool IsPicture() const { return DialogType == kPicture; }

  YELVO_RECORD(MsgStoryVO, id, TaskID, TalkID, DialogPlayer, DialogType, ContentKey, DialogTime)
};
