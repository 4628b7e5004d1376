#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/BaseModel.h"

// The model of the town state: maps, areas and slots. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("TownModel.InitModel"); it grows with its feature.
class TownModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // The assets the town needs before it is shown; preloadResList until the town's maps come (empty).
  std::vector<std::string> GetPreloadResList() const { return preloadResList; }
  std::vector<std::string> preloadResList;
  // The unlocked towns (settable until the maps come).
  std::set<int> unlockedTowns;
  bool IsUnLockMapByTownID(int townId) const { return unlockedTowns.count(townId) != 0; }
  // Starts the map's tutorial when it is due; for now noted in Orv::CallTrace ("TownModel.CheckMapGuide").
  void CheckMapGuide();
  // Switches to the town behind the map transition; least form until the maps come: noted in
  // Orv::CallTrace ("TownModel.OpenTownMapByTownID(<town>,<source>)") and completed at once.
  void OpenTownMapByTownID(int townId, const std::function<void()>& completion, int source);
  // Re-applies the unlock conditions of further towns; noted ("TownModel.IsCanOpenTownMapFunByCondition").
  void IsCanOpenTownMapFunByCondition();
};
