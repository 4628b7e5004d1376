#pragma once

// One step of a moving letter's trace.
enum class EditMoveDir : int { Up = 0, Down = 1, Left = 2, Right = 3 };
