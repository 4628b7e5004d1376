#pragma once
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <utility>

#include "core/BaseModel.h"
#include "skins/CosplayRewardVO.h"

class ItemVO;
class TownSlotVO;

// The model of the owned and chosen skins of the building slots. For now it holds nothing yet and notes its
// start-up in Orv::CallTrace ("CosplayDataModel.InitModel"); it grows with its feature.
class CosplayDataModel : public Orv::BaseModel {
 public:
  // The area decoration progress; cAreaID below 0 while no area is being decorated.
  struct CosplayRewardDataVO {
    int cAreaID = -1;
  };

  void InitModel() override;
  // The reward row of an area from the "CosplayReward" table, null without one.
  const CosplayRewardVO* GetCosplayRewardVOByAreaId(int areaId) const;
  // Whether reward box 1 or 2 of an area can be claimed (settable in claimableBoxes until the feature comes).
  bool CheckCosplayRewardComplete(int areaId, int boxIndex, const ItemVO* item) const;

  CosplayRewardDataVO cosplayRewardDataVO;
  std::set<std::pair<int, int>> claimableBoxes;  // (area, box)

  // The owned skins of the slots (slot id -> skin ids in the order they were owned); the skins' feature
  // fills them from its saves.
  std::map<int, std::vector<int>> ownedSkins;
  // The last owned skin id of a slot as text; empty when the slot owns none.
  std::string GetLastCosplayId(int slotId) const;
  // Queues the slot's "skins" value (its skin id, or the removal marker) unless the server already has it.
  void SaveSlotCosplayToServer(int slotId, const TownSlotVO& vo);
  // Records a skin as owned by a slot (play: its reveal has been shown).
  void SaveCosplaySlot(int slotId, int cosplayId, bool play);
  // The "skins" values the server was last sent or gave.
  std::map<int, int> serverSlotSkins;

  // Server data of the skins (the forms until the skins' feature comes): "slots" (slot id -> owned ids
  // joined by ","), "area" (the decoration area, adopted when above 0 and different), "rewards" (the
  // claimed boxes). Each call is noted in Orv::CallTrace.
  void SyncCosplayServerData(const std::string& value);
  void DataConflictChangeSlot(const std::string& value);
  std::string GetCosplayDataToServer();
  void SyncTownIDServerData(const std::string& value);
  void DataConflictChangeTownID(const std::string& value);
  std::optional<std::string> GetTownIDDataToServer();
  void SyncTownRewardServerData(const std::string& value);
  void DataConflictChangeTownReward(const std::string& value);
  std::optional<std::string> GetTownRewardDataToServer();

  // Whether the skin of a slot is not owned yet (from ownedSkins), and whether a slot cannot take skins
  // yet (lockedSlots, until the skins' feature comes).
  bool isCosplayLock(int slotId, int cosplayId) const {
    auto it = ownedSkins.find(slotId);
    return it == ownedSkins.end() || std::find(it->second.begin(), it->second.end(), cosplayId) == it->second.end();
  }
  bool isSlotLock(int slotId) const { return lockedSlots.contains(slotId); }
  std::set<int> lockedSlots;
  // The server's "skins" value (slot id to skin id); until the slot skins come it is noted in
  // Orv::CallTrace ("CosplayDataModel.SyncSlotCosplayServerData(<json>)").
  void SyncSlotCosplayServerData(const std::string& dataJson);

 public:
  // The reveal flag of an owned skin (set by SaveCosplaySlot's play); false without an entry.
  bool GetCosplayAnimState(int slotId, int cosplayId) const {
    auto it = revealedSkins.find({slotId, cosplayId});
    return it != revealedSkins.end() && it->second && !isCosplayLock(slotId, cosplayId);
  }
  std::map<std::pair<int, int>, bool> revealedSkins;
  // The owned skin ids of a slot in order; none when nothing is recorded for it.
  std::optional<std::vector<int>> GetSlotCosplayIds(int slotId) const {
    auto it = ownedSkins.find(slotId);
    if (it == ownedSkins.end()) return std::nullopt;
    return it->second;
  }
  // Replaces the slot's owned skins by the list, all counted as revealed; nothing for an empty list.
  void SaveCosplaySlotOwn(int slotId, const std::vector<int>& ids) {
    if (ids.empty()) return;
    ownedSkins[slotId] = ids;
    for (int id : ids) revealedSkins[{slotId, id}] = true;
  }
  // The slot's skin in the server save's "skins" value; 1 when absent.
  int GetSlotCosplayIdByServerData(int slotId) const {
    auto it = serverSlotSkins.find(slotId);
    return it == serverSlotSkins.end() ? 1 : it->second;
  }
};
