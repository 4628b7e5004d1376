#pragma once

// Where a story video stands: opened, preparing, prepared, playing, ended.
enum class VideoState : int { None = 0, Load = 1, Ready = 2, Play = 3, Finish = 4 };
