/*
 * Holds constants that code reading the level files can share: the config folder, the column names
 * and the four arrow marks.
 */
#pragma once
// Names of the level-file folder, its columns and the level editor's direction marks.
class ConstLevelConfig {
 public:
  // Deleted so that the class serves as a plain holder of constants.
  ConstLevelConfig() = delete;
  static constexpr const char* StageFilePath = "Assets/YelvoMarisk/Res/Config/ConfigStageFolder/";
  static constexpr const char* GamePlayFilePath = "Assets/YelvoMarisk/Res/Config/ConfigStageFolder/";
  static constexpr const char* Stage_GamePlay_ID = "gameplay_id";
  static constexpr const char* WordPool = "wordPool";
  static constexpr const char* Word_element = "word_element";
  // Differs from Stage_GamePlay_ID in the capital I, so a case-sensitive lookup cannot use one for
  // the other.
  static constexpr const char* GamePlay_ID = "gameplay_Id";
  static constexpr const char* Gameplay_type = "gameplay_type";
  static constexpr const char* SubType = "subtype";
  static constexpr const char* Condition = "condition";
  static constexpr const char* Arrow_Up = "↑";
  static constexpr const char* Arrow_Down = "↓";
  static constexpr const char* Arrow_Left = "←";
  static constexpr const char* Arrow_Right = "→";
};
