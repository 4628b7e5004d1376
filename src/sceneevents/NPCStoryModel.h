#pragma once
#include <map>
#include <vector>

#include "core/BaseModel.h"

// The model of the stories of the town's NPCs. For now it holds the record of completed dialogues and
// today's quiz answer counts, which the debug tools clear, and notes its start-up in Orv::CallTrace
// ("NPCStoryModel.InitModel"); it grows with its feature.
class NPCStoryModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // A value the debug console shows and sets; nothing else reads it.
  int NpcStoryTestValue = 1;
  std::vector<int> completedDialogues;    // ids of the NPC dialogues played to the end
  std::map<int, int> todayAnswerNums;     // NPC id -> quiz answers given today
  // Empty their record and save it.
  void Debug_ClearNPCStoryData();
  void Debug_ClearNPCStoryAnswerNum();
};
