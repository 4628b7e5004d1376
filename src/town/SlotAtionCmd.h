#pragma once

// Display-command codes of building slots; a pair's actionCmd holds one. How each is played: TownSlotManager.
enum class SlotAtionCmd : int {
  None = 0,
  Area_UnLock = -100,
  Slot_Delete = 9997,
  Slot_Build = 9998,
  Slot_DelayBuild = 9999,
  Slot_CosplayStatic = 10000,
  Slot_CosplayAnim = 10001,
  Slot_BuildAnim = 20000,
  Slot_CenterAnim = 20001,
  Slot_OverAnim = 20002,
};
