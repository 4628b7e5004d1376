#pragma once

// Slot command codes. Story slot actions carry Slot_Delete and Slot_Build; the town adds the others.
enum class SlotAtionCmd : int { None = 0, Slot_Delete = 9997, Slot_Build = 9998 };
