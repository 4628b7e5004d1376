#pragma once
#include <string>
#include <set>
#include <utility>

#include "core/BaseModel.h"
#include "skins/CosplayRewardVO.h"

class ItemVO;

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

  // Whether the skin of a slot is not owned yet, and whether a slot cannot take skins yet; answered
  // from ownedSkins and lockedSlots until the feature comes.
  bool isCosplayLock(int slotId, int cosplayId) const { return !ownedSkins.contains({slotId, cosplayId}); }
  bool isSlotLock(int slotId) const { return lockedSlots.contains(slotId); }
  std::set<std::pair<int, int>> ownedSkins;  // (slot, skin)
  std::set<int> lockedSlots;
 public:
  // The server's "skins" value (slot id to skin id); until the slot skins come it is noted in
  // Orv::CallTrace ("CosplayDataModel.SyncSlotCosplayServerData(<json>)").
  void SyncSlotCosplayServerData(const std::string& dataJson);
};
