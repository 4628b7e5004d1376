#pragma once
// The saved record of one building slot: its build state, timer, current skin and its display commands
// in play order (TownSlotManager plays them). Written by the record writer under "town_slot_key_1_" + id.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "town/SlotAtionCmd.h"
#include "town/UnLockSlotCompleteData.h"

enum class SlotBuildStatus : int { SBS_UNBUILD = 0, SBS_BUILDING = 1, SBS_BUILDED = 2, SBS_COSPLAYED = 3 };

// One display command: key names the template or child it works on; value is, in saves of an older
// form, the id of a slot action row (new commands leave it empty).
class TownSlotPair {
 public:
  std::string key;
  std::string value;
  SlotAtionCmd actionCmd = SlotAtionCmd::None;

  // Turns an older-form command (code None, value a slot action row id) into its code; a value that is
  // no integer is logged and becomes Slot_CosplayStatic, an unknown row leaves None.
  void ConvertToCmd();
  bool operator==(const TownSlotPair& o) const { return key == o.key && value == o.value && actionCmd == o.actionCmd; }

  YELVO_RECORD(TownSlotPair, key, value, actionCmd)
};

class TownSlotVO : public Orv::BaseVO {
 public:
  int32_t id = 0;
  std::vector<TownSlotPair> cmdData;
  int64_t CompleteTimestamp = 0;  // game clock seconds; 0 when no timed build
  int32_t timerTaskId = 0;
  int32_t buildTaskId = 0;
  SlotAtionCmd slotAtionCmd = SlotAtionCmd::None;
  SlotBuildStatus BuildStatus = SlotBuildStatus::SBS_UNBUILD;
  int32_t curCosplayId = -1;  // -1: not resolved yet

  void StartBuildingByTask(int taskId, bool propTimer);
  int64_t GetCompleteTime() const;
  void ReduceCompleteTime(int64_t seconds);
  // The key of the last Slot_CosplayStatic command; none without one.
  const std::string* GetCurCosplayValue() const;
  // An equal key already present only takes the new code (its position and value stay); else appended.
  void SetCmdPairValue(const TownSlotPair& pair);
  TownSlotPair* TryGetKey(const std::string& key);
  void SetCmdListValue(const std::vector<TownSlotPair>& list);
  std::vector<TownSlotPair>& GetTownSlotCmdPair() { return cmdData; }
  void ClearCmdData() { cmdData.clear(); }

  YELVO_FIELDS(TownSlotVO, Orv::BaseVO, id, cmdData, CompleteTimestamp, timerTaskId, buildTaskId, slotAtionCmd,
               BuildStatus, curCosplayId)
};

