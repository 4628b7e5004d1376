#pragma once
// What a figure's movement controller is doing. ROTATING_MOVEING turns toward a target angle while
// something else (a story move track) places the figure.
#include <cstdint>

enum class Character2DState : int32_t { WAIT = 0, MOVING = 1, TURNING = 2, ROTATING = 3, ROTATING_MOVEING = 4 };
