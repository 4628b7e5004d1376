#pragma once

// The special play type a level editor session authors.
enum class EditLevelType : int { None = 0, Rotate = 1, Move = 2, MulLevel = 3, CollectItem = 4 };
