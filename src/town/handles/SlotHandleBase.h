#pragma once
// The base of the building slots' special handlers. One handler object serves every slot whose row names
// its key; the registry points it at the slot of each call (slotId), while the row a handler reads stays
// the one of the slot first registered under the key (townSlotItem). The operations take zero to three arguments of caller-chosen kinds (HandleArg); the base
// does nothing and answers the default of the asked kind.
#include <string>
#include <vector>

#include "town/handles/HandleArg.h"

class ITownSlotItem;
class ITownTaskVO;
class TownModel;
class TownSlotManager;
class StoryDataManager;
class CosplayDataModel;

class SpecialHandleBase {
 public:
  explicit SpecialHandleBase(int slotId);
  virtual ~SpecialHandleBase() = default;

  virtual void AddSlotId(int id);
  virtual void SetCurSlotId(int id) { slotId = id; }
  virtual void ExecuteCreate(const HandleArgs&) {}
  virtual void ExecuteUpdate(const HandleArgs&) {}
  virtual void ExecuteDelete(const HandleArgs&) {}
  // wanted: the result's kind when there are no arguments; with arguments the first one's kind rules.
  virtual HandleArg GetTValue(HandleKind wanted, const HandleArgs& args);

  bool IsMultiSlot() const { return isMultiSlot; }
  void SetMultiSlot(bool on) { isMultiSlot = on; }
  const std::vector<int>& MultiSlot() const { return multiSlot; }
  int SlotId() const { return slotId; }
  // The row of the slot first registered under the key: the row every handler reads (theme prefix, slot
  // type, row name), whichever slot the latest call named.
  const ITownSlotItem* FirstRow() const { return townSlotItem; }

  // The kind a query's answer takes: the first argument's, else the asked one.
  static HandleKind ResultKind(HandleKind wanted, const HandleArgs& args);
  // Converts an integer or text to the asked kind: same kind unchanged, integer -> decimal text, a decimal
  // text -> its integer; anything else gives the asked kind's default.
  static HandleArg ChangeTo(const HandleArg& value, HandleKind wanted);
  // The task whose story data is being converted; -1 at all other times.
  static int& curCoverDataTaskId();
  // The task a delete is stamped with: the converting task, else the playing story's task.
  static int StampTaskId();
  // Marks the slot record as changed by a delete of the stamping task; a missing record is left alone.
  static void StampDelete(int slot);
  // Reconciles a task's slot data with its story's slot actions: deletes not applied before, then builds.
  static void ExcuteConverDataCmd(const std::vector<int>* slotActionIds, const ITownTaskVO* task);
  // Marks the task's album photo and character as new.
  static void OpenNotOpenPhoto(const ITownTaskVO* task);

 protected:
  int slotId = 0;
  const ITownSlotItem* townSlotItem = nullptr;
  TownSlotManager& townSlotManager;
  StoryDataManager& storyDataManager;
  TownModel& townModel;
  CosplayDataModel& cosplayDataModel;
  bool isMultiSlot = false;
  std::vector<int> multiSlot;
};

// A decimal integer spelled by the whole text (an optional minus sign), or false.
bool ParseSlotInt(const std::string& text, int& out);
