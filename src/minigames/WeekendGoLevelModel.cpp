/*
 * Writes the weekend event's progress as one JSON text and resets it for debugging, saving the
 * cleared state at once.
 */
#include "minigames/WeekendGoLevelModel.h"

#include <string>

void WeekendGoLevelModel::SaveWeekendGoLevelData() {
  std::string flags;
  // One digit per flag in array order: {true, false, false, true} is stored as "1001", so
  // reordering the flags changes what saved texts mean.
  for (bool f : autoPopFlags) flags += f ? "1" : "0";
  SaveItem("WeekendGoLevelData", "{\"first\":" + std::to_string(FristSectionPassStage) + ",\"second\":" +
                                     std::to_string(SecondSectionPassStage) + ",\"seen\":[" + std::to_string(FristSectionSeenStage) +
                                     "," + std::to_string(SecondSectionSeenStage) + "],\"pops\":\"" + flags + "\"}");
}

void WeekendGoLevelModel::Debug_ClearWeekGoLevelData() {
  FristSectionPassStage = SecondSectionPassStage = 0;
  FristSectionSeenStage = SecondSectionSeenStage = 0;
  FristSectionClaimList.clear();
  SecondSectionClaimList.clear();
  for (bool& f : autoPopFlags) f = false;
  SaveWeekendGoLevelData();
}
