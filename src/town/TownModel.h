#pragma once
// The player's town state: the towns with their flags and open map parts ("town_map_key"), and one record
// per building slot ("town_slot_key_1_" + id) with its build state, timer, skin and display commands.
// Every change is written through; every save of the town list queues "openarea" for the server.
// The game starts in town 2 (forced open at every start); town 1 opens through conditions 16 and 17.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/text/OrderedDict.h"
#include "town/TownSlotVO.h"
#include "town/TownVO.h"

class ITownTaskVO;

enum class SwitchMapSource : int {
  None = 0, OnClick = 1, Task = 2, Cookbook = 3, Exchang = 4, Common_Activity = 5, Ranking = 6, Wheel = 7,
  Prosperity = 8, NPCEmploy = 9, SceneEvent = 10, Star = 11, PuzzlePass = 12, ChallengeLevel = 13,
};

class TownModel : public Orv::BaseModel {
 public:
  static constexpr const char* TOWN_KEY = "town_scene_key";
  static constexpr const char* TOWN_MAP_KEY = "town_map_key";
  static constexpr const char* SLOT_KEY_PRE = "town_slot_key_";
  static constexpr const char* KITCHEN_KEY_WINDOW = "kitchen_key_window";
  static constexpr const char* FIRST_ENTER_R1_MAP = "first_enter_r1_map_key";

  void InitModel() override;
  void ChangeCurSlotDataByTownID();

  // Town records.
  bool IsUnLockMapByTownID(int townId) const;
  bool IsCanOpenMapByTownID(int townId) const;
  bool IsUnLockAnimFinishByTownID(int townId) const;
  void SetUnLockAnimFinishByTownID(int townId);
  std::vector<TKV>* GetMapPartsByTownID(int townId);
  std::optional<std::vector<TKV>> GetMapPartsAllUnLock() const;
  bool IsUnlock_Map(int townId) const;
  bool AreaIsOpen(const std::string& partName) const;
  void SaveMapPartsByTownID(int townId, const std::string& partName, int areaId, bool open);
  void SaveTownMap();

  // The second town and map switching.
  void IsCanOpenTownMapFunByCondition();
  void OpenTownMapFunByTownID(int townId, bool unlock);
  // Lets the tutorial mark a pending new-function guide of the map when conditions 16 and 17 hold.
  void CheckMapGuide();
  void OpenTownMapByTownID(int townId, std::function<void()> action = {}, SwitchMapSource source = SwitchMapSource::None);
  void PlayFirstEnterMapMovie(int townId, std::function<void()> action = {});

  // Slot records.
  TownSlotVO* GetSlotVOById(int slotId);
  std::vector<TownSlotPair>* GetTownSlotCmdPairBySlotID(int slotId);
  int GetCurCosplayIdBySlotId(int slotId);
  void SaveSlot(int slotId, bool toServer);
  void SaveSlot(int slotId, const TownSlotVO& vo);
  void SaveSlotByServerData(int slotId, const TownSlotVO& vo);
  void SetSlotActionCmdAndSave(int slotId, int cosplayId, const TownSlotPair& pair, bool clear);
  void SetSlotActionCmdListAndSave(int slotId, int cosplayId, const std::vector<TownSlotPair>& list);
  void ClearCmdData(int slotId);
  void SetSlotVoStatus(int slotId, SlotBuildStatus status);
  void SetSlotVoStatusAndTaskId(int slotId, SlotBuildStatus status, int taskId);
  TownSlotVO* StartBuildingByTask(int slotId, int taskId, bool propTimer);
  int64_t GetCompleteTime(int slotId);
  void ReduceCompleteTime(int slotId, int64_t seconds);
  void CompleteBuilding(int slotId);
  TownSlotVO* GetUnLockSLotVoByTaskId(const ITownTaskVO& row);
  std::vector<TownSlotVO*> GetCmdOpeSlotVoByTaskId(int taskId);
  static std::string _getSlotKey(int slotId) { return std::string(SLOT_KEY_PRE) + "1_" + std::to_string(slotId); }

  // The kitchen window.
  void SaveKitchenWindow();
  std::string GetKitchenWindowStatus();

  // Server data.
  std::optional<engine::OrderedDict<std::string, int>> GetOpenAreaData() const;
  void SaveOpenAreaToServer();
  void SyncOpenAreaServerData(const std::string& value);
  void DataConflictChange(const std::string& serverValue);
  engine::OrderedDict<int, int> GetSlotCosplayDataToServer();
  void DataConflictChangeSkin(const std::string& serverValue);

  // The assets the town loading state loads before the town is shown; preloadResList is appended (tests).
  std::vector<std::string> GetPreloadResList() const;

  std::optional<std::vector<TownVO>> townVoList;
  engine::OrderedDict<int, TownSlotVO> slotVOdic;
  std::vector<std::string> preloadResList;

 private:
  void InitSlotData();
  const TownVO* FindTown(int townId) const;
  TownVO* FindTown(int townId);
  std::string OpenAreaJson() const;
};
