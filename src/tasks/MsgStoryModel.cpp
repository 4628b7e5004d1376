/*
 * Both lookups scan the whole message table on each call, the partner's by way of the task's
 * lines.
 */
#include "tasks/MsgStoryModel.h"

#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "tasks/MsgStoryVO.h"
#include "tasks/album/IAlbumCharacterVO.h"

std::vector<const MsgStoryVO*> MsgStoryModel::GetMsgStroyVOListById(int32_t TaskId) const {
  std::vector<const MsgStoryVO*> lines;
  for (const MsgStoryVO& row : StoryDataManager::Instance().MsgStoryDataList.list)
    if (row.TaskID == TaskId) lines.push_back(&row);
  return lines;
}

const IAlbumCharacterVO* MsgStoryModel::GetAlbumCharacterVO(int32_t TaskId) const {
  for (const MsgStoryVO* line : GetMsgStroyVOListById(TaskId)) {
    // Speakers 0, 0, 7, 9 give character 7; later lines are not tried, even if 7 is not found.
    if (!line->IsPlayer()) return StaticDataManager::GetInstance().GetAlbumCharacterVoById(line->DialogPlayer);
  }
  return nullptr;
}
