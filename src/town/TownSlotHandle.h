#pragma once
// The registry of the special handlers of building slots (doors, menu boards, weeds, the town-clearing
// slot, …), keyed by the slot row's specialLogic. Until the handlers come it is the least form: every
// call is noted in Orv::CallTrace and the queries answer the default of the asked kind (an empty text, a
// code 0 without extra end call). A slot row with specialLogic below 1 has no handler.
#include <functional>
#include <string>
#include <utility>

#include "town/SlotAtionCmd.h"
#include "town/SlotHandleType.h"

class TownSlotPair;

class TownSlotHandle {
 public:
  static void ExcuteHandle(int slotId, SlotHandleType type);
  // Registers the handler of the slot's specialLogic key (noted: "TownSlotHandle.RegSpecialHandle(<slot>)").
  static void RegSpecialHandle(int slotId);
  static bool HasHandle(int slotId);
  // A pair that has been played is handed on with Delete ("TownSlotHandle.ExcuteHandle(<slot>,2,<code>)").
  static void ExcuteHandle(int slotId, SlotHandleType type, const TownSlotPair& pair);
  // The handler's Create with a story action's code, or with (name, "", code).
  static void ExcuteHandle(int slotId, SlotHandleType type, SlotAtionCmd cmd);
  static void ExcuteHandle(int slotId, SlotHandleType type, const std::string& name, const std::string& empty,
                           SlotAtionCmd cmd);
  // The slot's state suffix (no argument) or a renamed template (text argument): empty text by default.
  static std::string ExecuteHandleRetT(int slotId);
  static std::string ExecuteHandleRetT(int slotId, const std::string& text);
  // The animation request of PlaySlotAnimByType: (code, extra end call) back; (None, none) by default.
  static std::pair<SlotAtionCmd, std::function<void()>> ExecuteHandleRetT(int slotId, SlotAtionCmd cmd);
};

// The town-clearing slot's handler: its two static operations, least forms that note themselves.
class SpecialHandle_TownClear {
 public:
  static void SaveTownClearCmdAndPlay();
  // The cleaning a build by task starts with: cleans the spot the task stands for and opens its area.
  // True when it has taken the slot's build over (the caller then does not build the slot itself).
  static bool SaveTownClearCmd(int slotId, int taskId, bool isPlayAnim);
};
