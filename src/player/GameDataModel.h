#pragma once
// The player's progress through the word levels, one progress record per level line (main line,
// challenge line; the holiday line has keys and a slot but no record is ever made). It names the level
// spreadsheet files of the lines (base name, difficulty suffix for English, page of 50 stages), knows
// the highest stage and level id of each language, moves a line to a stage, advances it after a win,
// opens the level view for the current stage, keeps the dynamic-difficulty bookkeeping and the
// results-screen box, and answers the server data key "stage" with the prefs "levelid" and
// "max_level_id".
//
// Made by ObjectManager; InitModel in the model set-up step, InitGameVO one loading step later. Every
// change is stored at once under the keys below. Main thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "challenge/ChallengeGameDataVO.h"
#include "core/BaseModel.h"
#include "core/GameConst.h"
#include "engine/text/OrderedDict.h"
#include "player/GameCSVType.h"
#include "player/GameDataVO.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/LetterGridRecordVO.h"

class GameDataModel : public Orv::BaseModel {
 public:
  static constexpr int32_t Stage_Step = 50;
  static constexpr const char* ExchangeItemConfigKey = "GameDataModel_ExchangeItemConfigKey";
  static constexpr const char* CurSuccessViewBoxIdKey = "CurSuccessViewBoxIdKey";
  static constexpr const char* CurSuccessViewBoxProgressKey = "CurSuccessViewBoxProgressKey";

  // Storage keys.
  const std::string gameDataKey = "GAME_STAGE_DATA";
  const std::string gameDataKey_challenge = "GAME_STAGE_DATA_CHALLENGE";
  const std::string halloweenGameDataKey = "GAME_STAGE_DATA_HALLOWEEN";
  const std::string stageConfigKey = "GameDataModel_Stage";
  const std::string gamePlayConfigKey = "GameDataModel_GamePlay";
  const std::string stageDifficultyKey = "GameDataModel_stageDifficulty";
  const std::string challengeDifficultyKey = "GameDataModel_challengeDifficulty";
  const std::string curStagePassCountKey = "GameDataModel_CurStagePassCount";
  const std::string curStageVersionKey = "GameDataModel_StageVersion";
  const std::string StageJsonKey = "GameDataModel_StageJsonKey";
  const std::string StageJsonKey_challenge = "GameDataModel_StageJsonKey_challenge";
  const std::string StageHalloJsonKey = "GameDataModel_StageHalloweenJsonKey";
  const std::string LastJumpStageNameKey = "GameDataModel_LastJumpStageName";
  const std::string LastJumpStageIdKey = "GameDataModel_LastJumpStageId";
  const std::string IsOpenDynamicLevelKey = "GameDataModel_IsOpenDynamicLevel";

  std::shared_ptr<Orv::GameDataVO> gameDataVO;        // the main line
  std::shared_ptr<Orv::GameDataVO> halloweenVO;       // never made
  std::shared_ptr<ChallengeGameDataVO> challengeVO;   // absent until the first challenge level
  int32_t ABTestLevel = 0;
  int32_t ABTestLevelMin = 0;
  int32_t curStageRewardComostarCount = 0;
  int32_t CurStagePassCount = 0;  // > 0 fast passes in a row, < 0 slow ones
  int32_t StageVerson = -1;
  std::string curStageJsonData;
  std::string LastJumpStageName;
  int32_t LastJumpStageId = 0;
  bool IsOpenDynamicLevel = true;
  int32_t CurSuccessViewBoxId = 1001;
  int32_t CurSuccessViewBoxProgress = 0;
  float lastSaveTime = 0;
  std::vector<std::string> creamLetters;
  engine::OrderedDict<int32_t, LetterGridRecordVO> letterRecordTab;

  void InitModel() override;

  // ---- files and stages
  // The page of the main line's current stage.
  static int32_t GetStageFileID();
  static int32_t PageOf(int32_t stage) { return stage / Stage_Step + std::min(stage % Stage_Step, 1); }
  // Highest stage / level id of a language (0 when its files lack the data); computed once per language.
  static int32_t GetMaxStage();
  static int32_t GetMaxStage(LANGUAGE_ENUM lang);
  static int32_t GetMaxLevelID(LANGUAGE_ENUM lang);

  // Full base names: the base name plus, for the language "en" with a difficulty containing "easy" or
  // "hard", "_" and the difficulty. The setters take the base name only.
  std::string stageFileName() const;
  void set_stageFileName(const std::string& name) { _stageFileName = name; }
  std::string gameplayFileName() const;
  void set_gameplayFileName(const std::string& name) { _gameplayFileName = name; }
  // "stage_challenge", the difficulty suffix as above, then "_" and the challenge version.
  std::string ChallengeFileName() const;
  void set_ChallengeFileName(const std::string& name) { _challengeFileName = name; }
  const std::string& StageDifficulty() const { return _stageDifficulty; }
  void set_StageDifficulty(const std::string& d) { _stageDifficulty = d; }
  const std::string& ChallengeDifficulty() const { return _challengeDifficulty; }
  void set_ChallengeDifficulty(const std::string& d);

  // ---- records and lines
  Orv::GameDataVO* GetGameDataVO(GameCSVType type);
  void InitGameVO();
  void LoadMainLineGameVO();
  void LoadChallengeGameVO(int32_t stageId);
  int32_t GetStageId(GameCSVType type, int32_t stage = 0);
  bool IsExistStage(int32_t stage);
  void GotoStageLogic(int32_t stage, int32_t level_id, bool needNotice, GameCSVType type);
  void DoNextStageLogic(const GameCsvData& curStage, bool needNotice);
  void DoPlayStageLogic();
  void SaveGameData(GameCSVType type);
  void SaveStageFile();
  void SaveFileName();
  void SaveOpenDynamicLevel();
  void SaveFirstStageConfig();
  void SaveSuccessViewBox(int32_t boxId, int32_t progress);
  // The fingerprint of a main-line stage of the current file set ("" without a row).
  std::string StageFingerprint(int32_t stage) const;

  // ---- boards and letters
  void NextGameIndex();
  void RecordLetter(const LetterGridRecordVO& letter);
  void LoadLetterRecords();
  bool IsLetterSuccess(int32_t index) const;
  void ClearAllLetterRecord() { letterRecordTab.clear(); }

  // ---- extra-word box
  void SetExtraWordTargetNum();
  void AddExtraWordRewardCount();
  void ResetExtraWordCount();

  // ---- server ("stage", prefs "levelid" and "max_level_id")
  void SyncGameStageServerData(const std::string& dataJson);
  void DataConflictChange(const std::string& dataJson);
  int32_t GetGameStageDataToServer() const;
  int32_t GetLevelId();
  void SaveGameStageToServer(int32_t stage, int32_t level_id);
  void SetMaxLevelId(int32_t level_id);

 private:
  static GameCSVType PlayingLine();
  std::string WithSuffix(const std::string& base, const std::string& difficulty) const;
  void StoreRecord(const std::string& key, Orv::GameDataVO& record);
  void StoreInt(const std::string& key, int64_t v);

  std::string _stageDifficulty;
  std::string _stageFileName;
  std::string _gameplayFileName;
  std::string _challengeDifficulty;
  std::string _challengeFileName = "stage_challenge";
};
