#pragma once
// The model of the chat-message stories: looks up a task's lines in the story table "MsgStory" and its
// chat partner in the album's character table. Nothing of a chat is saved.
#include <cstdint>
#include <vector>

#include "core/BaseModel.h"

class MsgStoryVO;
class IAlbumCharacterVO;

class MsgStoryModel : public Orv::BaseModel {
 public:
  // The task's lines in table order (empty when none).
  std::vector<const MsgStoryVO*> GetMsgStroyVOListById(int32_t TaskId) const;
  // The partner named by the task's first line that is not the player's; none when the task has no
  // such line or the album has no such character.
  const IAlbumCharacterVO* GetAlbumCharacterVO(int32_t TaskId) const;
};
