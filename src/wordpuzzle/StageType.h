#pragma once
// The kind of level being played, set by the level flow before the boards are built.
enum class StageType : int { None = 0, Multiple_Cube = 1, Multiple_Tile = 2, Multiple_Fan = 3, Single = 4 };
