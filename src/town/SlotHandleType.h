#pragma once

// What a building slot's special handler is asked to do.
enum class SlotHandleType : int { None = 0, Update = 1 };
