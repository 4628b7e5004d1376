#pragma once
// The level being played: one board per stage row (in the order of the level's rows), the current
// board, the extra words and known words of the level and, in challenge levels, the steps or time left
// and the score with its breakdown and medals. Lives in GameViewLogicData for the whole run; the level
// screen fills it with Init and empties it with Clear. Main thread only.
//
// The score breakdown (ScoreAddMap) always adds up to the score: a combo step i credits the word score
// to Normal and (i - 1) word scores to Combo.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "results/WordJsonData.h"
#include "engine/scene/MathTypes.h"
#include "engine/text/OrderedDict.h"
#include "player/ItemVO.h"
#include "wordpuzzle/ComboRewardWordVo.h"
#include "wordpuzzle/ElementInfoVo.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/LetterConfigData.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageType.h"

class StageLogicData {
 public:
  StageLogicData();

  engine::Vector3 m_FanAnchorPos{};
  ::StageType StageType = ::StageType::None;
  std::shared_ptr<GameCsvData> m_mainStage;
  engine::OrderedDict<int32_t, std::shared_ptr<PlaneLogicData>> m_planeDataList;
  std::shared_ptr<PlaneLogicData> m_NowPlaneData;  // the current board; null between levels
  std::vector<std::string> m_extraWordsPool;
  std::set<std::string> m_wordDictionary;
  // Online definitions already fetched in this run, by upper-case word; an entry is never replaced.
  engine::OrderedDict<std::string, std::vector<WordJsonData>> m_wordDictionaryResultTab;
  std::set<std::string>& GetWordDictionary() { return m_wordDictionary; }
  engine::OrderedDict<std::string, std::vector<WordJsonData>>& GetWordSearchResult() { return m_wordDictionaryResultTab; }
  std::vector<std::string>& GetExtraWords() { return m_extraWordsPool; }
  bool IsResumeCombo = false;
  engine::OrderedDict<int, int> ScoreAddMap;
  int m_challengeItemCount = 0;
  int m_challengeItemID = 0;
  float ChallengeRestTime = 0;
  int m_challengeRestStep = 0;
  int WordScoreConfig = 0;
  int ExtraWordScoreConfig = 0;
  float ComboRateConfig = 0;
  float RestStepRateConfig = 0;
  float RestTimeRateConfig = 0;
  int CookbookScoreConfig = 0;
  int m_challengeScore = 0;
  int m_medalCount = 0;
  int m_challengeItem_AddTime = 0;
  int m_challengeItem_AddStep = 0;
  int m_challenge_dish = 0;
  int lastScoreCombo = 0;
  // The element last requested with CreateChallengeItem (the bus payload carries no records).
  std::optional<ElementInfoVo> m_requestedChallengeItem;

  const std::shared_ptr<PlaneLogicData>& NowPlaneData() const { return m_NowPlaneData; }
  void Init(const std::vector<std::shared_ptr<GameCsvData>>& stageList, const std::shared_ptr<GameCsvData>& curStage,
            const std::shared_ptr<GameCsvData>& mainStage);
  void Clear();
  void RefreshCurStage(int32_t stage);
  std::shared_ptr<PlaneLogicData> GetPlaneLogicData(int32_t stage) const;
  std::shared_ptr<PlaneLogicData> GetMainPlaneData() const;
  std::shared_ptr<GameCsvData> GetStageConfig(int32_t stage) const;
  int GetPlaneIndex(int32_t stage) const;
  int GetCurStageIndex() const;
  int GetStateCount() const { return static_cast<int>(m_planeDataList.size()); }
  std::vector<std::shared_ptr<GameCsvData>> GetAllGamCsvData() const;
  const std::shared_ptr<GameCsvData>& GetMainStage() const { return m_mainStage; }
  std::optional<ComboRewardWordVo> GetComboRewardVo() const;
  std::optional<std::string> GetOneRestWord() const;
  void SetFanAnchor(float x, float y, float z) { m_FanAnchorPos = {x, y, z}; }
  engine::Vector3 GetFanAnchor() const { return m_FanAnchorPos; }
  bool LetterIsPit(const LetterConfigData& cell, int32_t stage) const;
  engine::OrderedDict<int, ItemVO> GetWinReward() const;
  // Adds the win reward to the inventory (reason RewardGameOver, no notice) once per level: the
  // progress step of a won level grants it together with moving the line on, so a process killed
  // before the exit animation ends loses nothing; the exit animation's grant then does nothing.
  void GrantWinReward();
  bool WinRewardGranted() const { return m_winRewardGranted; }
  // Coins, stars and gems the win paid (the win reward, the results' own share) that the top bar counts
  // only when the results fly them in: granted at the win so nothing is lost, shown at Collect, whatever
  // else refreshes the bar meanwhile (a combo box's coins landing late, a pop-up's count-up).
  void HoldForResults(int itemId, int num);
  // Lets the bar count what was held of `itemId` (0: of every item).
  void ReleaseForResults(int itemId = 0);
  int HeldForResults(int itemId) const;
  engine::OrderedDict<int, ItemVO> GetInGameReward() const;
  engine::OrderedDict<int, ItemVO> GetTotalReward() const;
  // The coins the boards paid while the level was played (a full combo bar's, a combo box's, a coin on a
  // cell): paid as they came, so the total leaves them out; the results show them in the coins' cell.
  int InLevelCoins() const;
  static const ItemVO* GetItemVOByList(const std::vector<ItemVO>& list, int itemId);

  void InitChallengeScoreConfig();
  int ChallengeRestStep() const { return m_challengeRestStep; }
  void SetChallengeRestStep(int value);
  // A time limit under challenge group 2; every other group counts steps.
  static bool IsTimeLimitChallenge();
  // A swipe that costs a step (neither a filled board word nor a known extra word): one step fewer,
  // unless the level is time-limited. True when no step is left afterwards.
  bool TakeChallengeStep();
  void RefreshChallengeScore(bool isExtraWord);
  void SetLastScoreCombo(int combo) { lastScoreCombo = combo; }
  void UpdateGameOverScore();
  void CollectCookbookScore();
  void OnCollectChallengeItem(const ElementInfoVo& element);
  void OnCollectCookbook() { CollectDish(false); }
  void OnCollectJumpCookbook() { CollectDish(true); }
  int ChallengeScore() const { return m_challengeScore; }
  int GetMedalCount() const { return m_medalCount; }
  int ChallengeDish() const { return m_challenge_dish; }

 private:
  bool m_winRewardGranted = false;
  std::map<int, int> m_heldForResults;  // item id -> granted, not yet flown in by the results
  int CountMedals() const;
  void CollectDish(bool jumping);
  void RequestChallengeItem(ElementInfoVo element);
  bool CurrentBoardWon() const { return m_NowPlaneData && m_NowPlaneData->IsWin(); }
};
