#pragma once

// The scene the home pop-up queue believes it is in.
enum class CurrentSceneType : int { None = 0, MAIN = 1, STAGE = 2, LOADING = 3 };
