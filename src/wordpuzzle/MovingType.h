#pragma once
// The timing curve of a MovingItem; only Line moves the object, the others keep it in place for the
// duration of the move.
enum class MovingType { Line = 0, SpeedUp = 1, SlowDown = 2 };
