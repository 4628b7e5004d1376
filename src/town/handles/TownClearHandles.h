#pragma once
// The ground-cleaning handlers: the cleaning spots (tied to tasks, opening the area around them), the
// weed and carton slots whose pieces stories remove one by one, slots whose parts stories create or
// delete by name, and the story action that opens the map area of a named slot.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "town/handles/SlotHandleBase.h"

class SpecialHandle_TownClear : public SpecialHandleBase {
 public:
  // The tasks of cleaning spots 2901 to 2916, in that order.
  static constexpr std::array<int, 16> clearTasks = {1, 12, 58, 72, 78, 88, 108, 118, 130, 137, 147, 154, 164, 196, 200, 206};

  static std::unique_ptr<SpecialHandleBase> Make(int slotId);
  explicit SpecialHandle_TownClear(int slotId);

  void SetCurSlotId(int id) override;
  void ExecuteCreate(const HandleArgs& args) override;

  // Opens the map area of a spot; a spot from 2905 to 10000 whose area opens shows the dirt skins of
  // the area's spots 2905 to 2913 (skin = slot - 2900, stored).
  static void UnLockArea(int slotId);
  // The cleaning a build by task starts with: cleans the spot the task stands for and opens its area.
  // True when it has taken the slot's build over (the caller then does not build the slot itself).
  static bool SaveTownClearCmd(int slotId, int taskId, bool isPlayAnim);
  // At town load: every spot 2901 to 2916 whose task is complete is cleaned again (no animation) and shown.
  static void SaveTownClearCmdAndPlay();

 private:
  bool isExecuting = false;
};

class SpecialHandleWeeds : public SpecialHandleBase {
 public:
  using SpecialHandleBase::SpecialHandleBase;
  void ExecuteCreate(const HandleArgs& args) override;
  void SaveDelteCmd(const std::string& text);
};

class SpecialHandle_Common_CreateSpecialSlot : public SpecialHandleBase {
 public:
  using SpecialHandleBase::SpecialHandleBase;
  void ExecuteCreate(const HandleArgs& args) override;
};

class SpecialHandle_R2_Common_UnLockArea : public SpecialHandleBase {
 public:
  using SpecialHandleBase::SpecialHandleBase;
  HandleArg GetTValue(HandleKind wanted, const HandleArgs& args) override;
};
