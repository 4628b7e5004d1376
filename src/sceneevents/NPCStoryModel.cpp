#include "sceneevents/NPCStoryModel.h"

#include "core/CallTrace.h"

void NPCStoryModel::InitModel() { Orv::CallTrace::Record("NPCStoryModel.InitModel"); }

void NPCStoryModel::Debug_ClearNPCStoryData() {
  completedDialogues.clear();
  SaveItem("NPCStoryData", "[]");
}

void NPCStoryModel::Debug_ClearNPCStoryAnswerNum() {
  todayAnswerNums.clear();
  SaveItem("NPCStoryAnswerNum", "{}");
}
