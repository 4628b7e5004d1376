#pragma once
// The parts of a challenge score (keys of StageLogicData::ScoreAddMap).
enum class ScoreType : int { Normal = 1, ExtraWord = 2, Combo = 3, GameOver = 4, Cookbook = 5 };
