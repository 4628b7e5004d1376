#pragma once
// One stage row of a level spreadsheet: the definition of one board (size, wheel letters, words with
// their squares, extra words, rewards, reference times, challenge scores, gameplay rows).
//
// Analysis runs once after loading. InitGamePlayList and RejustCSVData run each time a level is
// entered and rebuild what they own, so a row shared by the spreadsheet cache can be entered any number
// of times. The fingerprint (GetStageJsonData, GetChallengeJsonData) is the row's columns as JSON
// followed by the columns of each of its gameplay rows (the JSON null for a listed id without a row);
// the parsed tables are not part of it. Words
// whose squares fall off the board (width x height) are refused with an error naming the stage.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/text/OrderedDict.h"
#include "player/ItemVO.h"
#include "wordpuzzle/GamePlayType.h"
#include "wordpuzzle/ICSV.h"
#include "wordpuzzle/LetterConfigData.h"

class GamePlayCsvData;
class LetterGridRecordVO;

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

  std::vector<int32_t> EveryMedalScoreList;
  std::vector<int32_t> extraStageList;
  std::vector<std::shared_ptr<GamePlayCsvData>> GamePlayList;
  std::shared_ptr<GamePlayCsvData> comboPlayData;
  std::shared_ptr<GamePlayCsvData> collectItemHideInLetterConfig;
  std::shared_ptr<GamePlayCsvData> collectItem2PassStageConfig;
  std::shared_ptr<GamePlayCsvData> challengeGamePlayConfig;
  std::shared_ptr<GamePlayCsvData> challengeGamePlayCookbookConfig;
  std::shared_ptr<GamePlayCsvData> challengeJumpCookbookConfig;
  std::vector<std::vector<std::string>> wordPoolList;
  std::vector<std::string> extraPools;
  std::vector<LetterConfigData> WordPoolsConfig;  // the solved layout
  std::vector<LetterConfigData> InitWordPools;    // the layout the board starts from
  std::vector<std::string> RightWordsList;
  std::vector<ItemVO> RewardList;
  engine::OrderedDict<std::string, bool> WordLayourTab;  // true: across
  bool hasExchangeConfig = false;
  std::vector<int32_t> ScoreASectionList;

  void Analysis() override;
  std::vector<int32_t> getGameplayIdList() const;
  // The row's extra reward (`reward`, "item id;count"): none unless both fields are numbers, the id is a
  // named item and the count is above 0.
  std::optional<ItemVO> GetStageReward() const;
  std::vector<std::string> getWordStr() const;
  void InitGamePlayList();
  std::shared_ptr<GamePlayCsvData> GetGamePlayCsvData(GamePlayType type) const;
  std::shared_ptr<GamePlayCsvData> GetMultiLevelGamePlayCsvData() const;
  bool LetterIsPit(const LetterConfigData& cell, int32_t stageId) const;
  const std::vector<int32_t>& GetMedalScoreConfig();
  // Medals reached by a score: one plus the position of the last threshold it reaches, 0 for none.
  int32_t GetMedalCount(int32_t score);
  int32_t GetScoreIncrement() const;
  const std::vector<int32_t>& GetRobotScoreSection();

  // Word-pool layout.
  void AnalysisWordsPool();
  void ResetWordsPool() { AnalysisWordsPool(); }
  void TryAddLetter(int32_t row, int32_t column, const std::string& letter, int32_t letterIndex,
                    const std::string& word);
  static LetterConfigData* FindLetter(std::vector<LetterConfigData>& list, int32_t row, int32_t column);
  LetterConfigData* FindInitWordsItem(const std::string& word, int32_t letterIndex);
  LetterConfigData* FindWordPoolConfigItem(const std::string& word, int32_t letterIndex);
  LetterConfigData* FindWordPollItem(const std::string& word, int32_t letterIndex) {
    return FindWordPoolConfigItem(word, letterIndex);
  }
  bool IsTriggerWordSuccess(const GamePlayCsvData& gameplay, const std::string& word);
  static bool IsLetterSuccess(const std::vector<LetterGridRecordVO>& records, int32_t index);
  void ReInitWordsPool(const GamePlayCsvData& gameplay,
                       engine::OrderedDict<std::string, std::vector<LetterConfigData>>& moveWords,
                       engine::OrderedDict<std::string, std::vector<class RotateLetterConfigData>>& rotateWords);
  void RejustCSVData(bool isMainStage);
  std::string CreateExchangeConfig(int32_t itemId, int32_t minCount, int32_t maxCount);
  static bool IsLetterHasItem(const LetterConfigData& cell, const GamePlayCsvData* gameplay);

  static std::string GetStageJsonData(const std::string& stageFile, const std::string& gameplayFile, int stage);
  static std::string GetChallengeJsonData(const std::string& challengeFile, int stage);

  YELVO_RECORD(GameCsvData, stage, level_id, reward, star, word, width, height, wordPool, extraPool, extraStage,
               gameplay_id, passTime, easyTime, hardTime, isHardLevel, session, unlockStep, step, time, score,
               robot_score)

 private:
  bool OnBoard(int32_t column, int32_t row) const;
  void DropOffBoardWords(GamePlayCsvData& gameplay);
  std::string Name() const;
};
