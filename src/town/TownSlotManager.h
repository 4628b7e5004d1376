#pragma once
// The town's slot builds, one per game. Least form until the slot builds come: the calls the task line
// makes are noted in Orv::CallTrace ("TownSlotManager.BuildSlotLogic(<slot>,<task>,<source>)",
// "TownSlotManager.CreateSlotBuildTimerBySlotId(<slot>)", "TownSlotManager.BuildSlotView(<slot>,<source>)",
// "TownSlotManager.SetSlotCosplayBtnVisibleToTask(<visible>)").
#include <cstdint>

#include "town/UnLockSlotCompleteData.h"

class TownSlotManager {
 public:
  static TownSlotManager& Instance();
  void BuildSlotLogic(int32_t slotId, int32_t taskId, BuildSlotOpenSource source);
  void CreateSlotBuildTimerBySlotId(int32_t slotId);
  void SetSlotCosplayBtnVisibleToTask(bool visible, bool nextTask);
  void BuildSlotView(int32_t slotId, bool onlyOneShowChooseView, BuildSlotOpenSource source);
};
