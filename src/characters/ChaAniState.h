#pragma once
// What a character's animation is doing: no clip yet, a looping pose, an action (or a list or a
// cross-fade), or an action holding its last frame.
#include <cstdint>

enum class ChaAniState : int32_t { NONE = 0, WAIT = 1, WALK = 2, SIT_WAIT = 3, OTHER = 4, FREEZE = 5 };
