#pragma once
// The single owner of what the player has of the building slots' skins: which skins each slot owns (in
// the order obtained), which of them are still new to the player, and the area decoration line (two
// reward boxes per decoration area that open as more slots are decorated). Saved under
// "COSPLAY_REWARD_DATA", "COSPLAY_MAP_DATA" and "OWN_COSPLAY_LIST_KEY"; kept in step with the server data
// keys "slots", "skins", "area" and "rewards" through their registered handlers.
//
// The current skin of a slot and its display commands belong to TownModel: this model asks it for a
// slot's current skin and writes slot records only when it applies a server "skins" value.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/text/OrderedDict.h"
#include "skins/CosplayAnimVO.h"
#include "skins/CosplayRewardDataVO.h"

class ITownSlotItem;
class TownSlotVO;
namespace engine {
class Transform;
}

class CosplayDataModel : public Orv::BaseModel {
 public:
  // Cleaning spots: they take dirt skins but do not count as decorated slots.
  static constexpr int kCleanSpotFirst = 2901;
  static constexpr int kCleanSpotLast = 2916;
  // A "skins" value from here on is a delete marker, not a skin.
  static constexpr int kDeleteMarker = 1000;

  CosplayDataModel();

  void InitModel() override;

  // Records an obtained skin; play: its reveal has been shown.
  void SaveCosplaySlot(int slotId, int cosplayId, bool play);
  // Replaces the slot's owned skins (all revealed); an empty list does nothing. Queues nothing.
  void SaveCosplaySlotOwn(int slotId, const std::vector<int>& ids);
  void SetCosplayAnimState(int slotId, int cosplayId, bool isSave, bool play);
  bool GetCosplayAnimState(int slotId, int cosplayId) const;
  bool isCosplayLock(int slotId, int cosplayId) const;
  // True when the slot owns no skin or its current skin is below 1.
  bool isSlotLock(int slotId) const;
  // The live list of the slot's flagged skins; null without an entry.
  const std::vector<int32_t>* GetSlotCosplayIds(int slotId) const;
  std::vector<std::string> GetSlotCosplayIdsBySplite(int slotId) const;
  // The last piece of the slot's owned text; none without a text.
  std::optional<std::string> GetLastCosplayId(int slotId) const;
  int GetAllCosplayUnLock() const;
  void InfoReportAllCosplayUnLock() const;

  // Decoration progress of an area: the decorated slots past the earlier areas' full progress.
  int getCurrPro(int areaId) const;
  bool CheckCosplayRewardComplete(int areaId, int box, const engine::Transform* pos = nullptr) const;
  // Claims the box and opens the reward chest at the position object; false when it cannot be claimed.
  bool judgeCosplayRewardComplete(int areaId, int box, const engine::Transform* pos, std::function<void()> end);

  int GetAllCurAreaCosplayProsperityPlusByAreaID(int areaId) const;
  int GetValidAreaUnLockAllSlotProsperityPlusByMapID(int mapId) const;
  int AllCosplayProsperityNum() const;

  // Server values (JSON text) of "slots", "skins", "area", "rewards".
  void SyncCosplayServerData(const std::string& value);
  void SyncSlotCosplayServerData(const std::string& value);
  void SyncTownIDServerData(const std::string& value);
  void SyncTownRewardServerData(const std::string& value);
  // Full local values (JSON text); none when there is nothing to send.
  std::optional<std::string> GetCosplayDataToServer() const;
  std::optional<std::string> GetTownIDDataToServer() const;
  std::optional<std::string> GetTownRewardDataToServer() const;
  // The local value wins a conflict: it is queued again.
  void DataConflictChangeSlot(const std::string& value);
  void DataConflictChangeTownID(const std::string& value);
  void DataConflictChangeTownReward(const std::string& value);

  // Queues the slot's "skins" value when it differs from the last server save.
  void SaveSlotCosplayToServer(int slotId, const TownSlotVO* vo);
  // Whether "skins" must carry the slot's value: not when the last server save holds that same value.
  bool isNeedUpload(int slotId, int value) const;
  // The slot's "skins" value in the last server save; 1 when that save lacks the slot.
  int GetSlotCosplayIdByServerData(int slotId) const;

  void SaveCosplayMapData();
  void SaveCosplayRewardData();
  void SaveCosplayAnimData();

  const std::string cosplayRewardKey;
  const std::string cosplayMapKey;
  static constexpr const char* ownCosplayListKey = "OWN_COSPLAY_LIST_KEY";
  CosplayRewardDataVO cosplayRewardDataVO;
  // Slot id to its owned skin ids in the order obtained, joined by ";".
  engine::OrderedDict<int, std::string> cosplayMap;
  // Derived: area id to the rows of its slots that own skins (rebuilt with the owned lists).
  engine::OrderedDict<int, std::vector<const ITownSlotItem*>> cosplayMapAreaIDUnLock;
  std::vector<CosplayAnimVO> ownCosplayList;

 private:
  void InitOwnCosplayAnimList();
  void SaveCosplyToServer(int slotId, const std::string& cosplayId);
  void QueueAreaAndRewards() const;
  std::vector<int> RewardNumbers() const;
  void ApplyDeleteMarker(int slotId, int value);
  void ApplyServerSkin(int slotId, int value);
  CosplayAnimVO* FindAnim(int slotId);
  const CosplayAnimVO* FindAnim(int slotId) const;
};
