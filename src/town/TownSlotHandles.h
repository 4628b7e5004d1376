#pragma once
// The registry of the building slots' special handlers (doors, menu boards, sculptures, cleaning spots,
// weeds, …), keyed by the slot row's specialLogic (not its slotType). One handler object per key, made at
// the key's first registration and kept for the process; handlers that serve many slots record their ids.
// A slot without a handler has none: calls for it do nothing (the missing handler is logged) and value
// queries answer the default of the asked kind. Each dispatch is noted in Orv::CallTrace
// ("TownSlotSpecialHandle.ExcuteHandle(<slot>,<type>[,<first argument>])").
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "town/SlotAtionCmd.h"
#include "town/SlotHandleType.h"
#include "town/handles/HandleArg.h"
#include "town/handles/TownClearHandles.h"

class ITownSlotItem;
class ITownTaskVO;
class SpecialHandleBase;
class TownSlotPair;

class TownSlotSpecialHandle {
 public:
  static void RegSpecialHandle(int slotId);
  static void RegSpecialHandle(const ITownSlotItem* row);
  // The slot's handler pointed at the slot, or null (logged).
  static SpecialHandleBase* GetSpecialHandleBaseSlotId(int slotId);
  // The handler registered under a key, or null (no lookup, no re-pointing).
  static SpecialHandleBase* GetHandleByKey(int key);
  // Whether the slot's key has a registered handler.
  static bool HasHandle(int slotId);

  // Update -> ExecuteUpdate, Create -> ExecuteCreate, any other value -> ExecuteDelete.
  static void ExcuteHandle(int slotId, SpecialHandleType type, const HandleArgs& args);
  // The handler's GetTValue; without handler the default of the result's kind.
  static HandleArg ExecuteHandleRetT(int slotId, HandleKind wanted, const HandleArgs& args);
  static void ExcuteConverDataCmd(const std::vector<int>* slotActionIds, const ITownTaskVO* task);

  // The forms the slot manager uses.
  static void ExcuteHandle(int slotId, SpecialHandleType type);
  static void ExcuteHandle(int slotId, SpecialHandleType type, const TownSlotPair& pair);
  static void ExcuteHandle(int slotId, SpecialHandleType type, SlotAtionCmd cmd);
  static void ExcuteHandle(int slotId, SpecialHandleType type, MenuCardState state);
  static void ExcuteHandle(int slotId, SpecialHandleType type, const std::string& name, const std::string& empty,
                           SlotAtionCmd cmd);
  // The slot's state suffix (no argument) or a replacement for a story action's parameter (text).
  static std::string ExecuteHandleRetT(int slotId);
  static std::string ExecuteHandleRetT(int slotId, const std::string& text);
  // The animation request of PlaySlotAnimByType: (code, extra end call) back; (None, none) by default.
  static std::pair<SlotAtionCmd, std::function<void()>> ExecuteHandleRetT(int slotId, SlotAtionCmd cmd);
};
