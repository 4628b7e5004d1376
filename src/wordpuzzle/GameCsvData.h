#pragma once
// One stage row of a level spreadsheet: the definition of a level or sub-level, its columns by name.
// For now Analysis derives the word pools and the extra stage list; the reward parse comes with the
// word puzzle. The fingerprint of a stage (GetStageJsonData, GetChallengeJsonData) is the JSON of its
// row followed by the JSON of each of its sub-level rows, read through the spreadsheet cache; "" when
// the row does not exist.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "wordpuzzle/ICSV.h"

class GameCsvData : public ICSV {
 public:
  int32_t stage = 0;
  int32_t level_id = 0;
  std::string reward;
  int32_t star = 0;
  std::string word;
  int32_t width = 0;
  int32_t height = 0;
  std::string wordPool;
  std::string extraPool;
  std::string extraStage;
  std::string gameplay_id;
  int32_t passTime = 0;
  int32_t easyTime = 0;
  int32_t hardTime = 0;
  int32_t isHardLevel = 0;
  int32_t session = 0;
  int32_t unlockStep = 0;
  int32_t step = 0;
  int32_t time = 0;
  std::string score;
  std::string robot_score;

  // Derived by Analysis.
  std::vector<std::vector<std::string>> wordPoolList;  // wordPool split at "|", each part at ";"
  std::vector<std::string> extraPoolList;              // extraPool split at ";"
  std::vector<int32_t> extraStageList;                 // trimmed extraStage split at ";", non-zero integers

  void Analysis() override;
  // The gameplay_id text split at ";", empty items skipped, each read as an integer.
  std::vector<int32_t> getGameplayIdList() const;

  static std::string GetStageJsonData(const std::string& stageFile, const std::string& gameplayFile, int stage);
  static std::string GetChallengeJsonData(const std::string& challengeFile, int stage);

  YELVO_RECORD(GameCsvData, stage, level_id, reward, star, word, width, height, wordPool, extraPool, extraStage,
               gameplay_id, passTime, easyTime, hardTime, isHardLevel, session, unlockStep, step, time, score,
               robot_score)
};
