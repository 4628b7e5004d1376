#pragma once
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
 public:
  // The slots' current skins for the server ("skins"): until the slot records come nothing is reported
  // ("null") and the calls are noted in Orv::CallTrace ("TownModel.DataConflictChangeSkin(<json>)").
  void DataConflictChangeSkin(const std::string& dataJson);
  std::string GetSlotCosplayDataToServer() { return "null"; }
};
