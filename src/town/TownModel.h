#pragma once
#include <set>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/scene/Callback.h"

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
  // The home screen's map icon asks these (settable until the maps come): whether a town may be opened,
  // the switch to it (noted in Orv::CallTrace as "TownModel.OpenTownMapByTownID(<id>,<source>)", then
  // the callback) and the mark that a town's unlock animation has played.
  std::set<int> openableTowns;
  std::set<int> unlockAnimPlayed;
  bool IsCanOpenMapByTownID(int townId) const { return openableTowns.count(townId) != 0; }
  void OpenTownMapByTownID(int townId, const engine::Action& done, int source);
  void SetUnLockAnimFinishByTownID(int townId) { unlockAnimPlayed.insert(townId); }
};
