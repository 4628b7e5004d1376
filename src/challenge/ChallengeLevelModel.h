#pragma once
// The challenge mode's state and rules: the saved record, the best medals and scores of the challenge
// levels, the reward states, the steps of the version-2 map unlocked by the main line, the daily reset
// of the ticket counters, the opening of version 2 and the restore from the two server items.
//
// Dictionaries are saved as {"keys":[…],"values":[…]} under their fixed keys; the record as the JSON
// of its fields. Times are game-clock Unix seconds (TimeManager::GetTimeStamp(true)).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "challenge/ChallengeRankVO.h"
#include "engine/text/OrderedDict.h"

class GameCsvData;
class IChallengeRewardVO;
namespace engine {
class EventData;
}

// The saved record ("USER_CHALLENGE_LEVEL_KEY").
class ChallengeLevelVO : public Orv::BaseVO {
 public:
  bool isOpen = false;              // a version-1 period is running
  bool newChallengeIsOpen = false;  // version 2 has been opened
  int64_t openTime = -1;
  int64_t lastResetTime = -1;
  int32_t challengeVersion = 1;
  int32_t challengeStage = 1;  // highest unlocked step of the version-2 map
  int32_t maxChallengeLevelId = 0;
  int32_t currentChallengeStage = 1;
  int32_t adGettimes = 0;
  int32_t coinGettimes = 0;
  int32_t LastOpenStageId = 0;

  YELVO_FIELDS(ChallengeLevelVO, Orv::BaseVO, isOpen, newChallengeIsOpen, openTime, lastResetTime, challengeVersion,
               challengeStage, maxChallengeLevelId, currentChallengeStage, adGettimes, coinGettimes, LastOpenStageId)
};

class ChallengeLevelModel : public Orv::BaseModel {
 public:
  static constexpr const char* kLevelKey = "USER_CHALLENGE_LEVEL_KEY";
  static constexpr const char* kStarKey = "USER_CHALLENGE_STAR_KEY";
  static constexpr const char* kScoreKey = "CHALLENGE_STAGE_SCORE_KEY";
  static constexpr const char* kRewardKey = "USER_CHALLENGE_REWARD_KEY";
  static constexpr const char* kNewRewardKey = "NEW_CHALLENGE_REWARD_KEY";
  static constexpr const char* kLevelServerKey = "CHALLENGE_LEVEL_SERVER_KEY";
  static constexpr const char* kStarServerKey = "CHALLENGE_STAR_SERVER_KEY";
  static constexpr int kConditionId = 43;
  static constexpr int kLastStep = 100;

  ChallengeLevelModel();
  ~ChallengeLevelModel() override;

  void InitModel() override;

  // ---- configuration ("Challenge" and "ChallengeUnlockLevel")
  void InitChallengeInfo();
  void InitChallengeReward();
  void InitStageOpenDic();
  int64_t ChallengeDurationTime() const { return static_cast<int64_t>(challenge_time) * 86400; }
  int32_t ChallengeResetTime() const { return reset_time; }
  int32_t GetCoinCost() const { return coin_cost; }
  int32_t RewardMaxStar() const { return max_star_num; }

  // ---- flags
  bool GetChallengeOpenState() const { return challengeLevelVo.isOpen || challengeLevelVo.newChallengeIsOpen; }
  // Version 2 usable: tables loaded, level rows in the current file, an A/B group and the record's flag.
  bool ChallengeLevelIsOpen();
  bool judgeChallengeLevelOpen() const;
  bool GetConditionAttain();

  // ---- steps
  void CheckChallengeStageOpen();
  void OnStageUpdate(int eventId, const engine::EventData& payload);

  // ---- level rows (the version-2 rows of the current challenge file, by level id)
  void LoadDefaultStage();
  // Whether the current challenge file holds rows of the record's version, cached per file and language.
  bool HasCsvData();
  // The map step (`unlockStep`) or the row key (`stage`) of min(MaxChallengeLevel, level id); 1 without a row.
  int32_t GetStageByLevelId(int32_t levelId);
  int32_t GetStageIdByLevelId(int32_t levelId);
  int32_t GetChallengeMaxStage() const { return MaxChallengeStage; }
  // Main-line level id at which the step opens; 0 for a step outside the table.
  int32_t GetStepOpenLv(int32_t step) const;
  // The level row of a challenge level id (null without one).
  GameCsvData* GetChallengeRow(int32_t levelId);

  // ---- stars, scores, rewards
  void SetChallengeStar(int32_t levelId, int32_t stars);
  void SetChallengeScore(int32_t levelId, int32_t score);
  int32_t GetChallengeStar(int32_t levelId) const;
  int32_t GetChallengeScore(int32_t levelId) const;
  int32_t CollectStarNum() const;
  void CheckChallengeReward();
  // 0 locked, 1 claimable, 2 claimed; -1 for a reward without a state.
  int32_t GetRewardState(int32_t rewardId) const;
  void SetRewardState(int32_t rewardId, int32_t state);
  void SetChallengeGM(int32_t level, int32_t star);
  // The first claimable reward of that version and type, in the stored order of the states; rows
  // missing from the table are skipped.
  const IChallengeRewardVO* GetChallengeReward(int32_t version, int32_t type) const;
  // The first unclaimed version-2 star reward; the last one when all are claimed; none without any.
  const IChallengeRewardVO* GetNextRewardVo() const;
  // The highest need_num among the version-2 star rewards before `row` (0 for the first).
  int32_t GetCostStar(const IChallengeRewardVO& row) const;
  // The step rewards of a step in table order (empty for none).
  std::vector<const IChallengeRewardVO*> GetStageRewards(int32_t step) const;
  int32_t GetStageStar(int32_t levelId) const { return GetChallengeStar(levelId); }
  int32_t GetStageScore(int32_t levelId) const { return GetChallengeScore(levelId); }

  // ---- analytics: one "g_challenge" event (type 0 opened, 1 closed, 2 ticket way, 3 ticket bought,
  // 4 reward collected, 5 the preview's go button); view numbers 1 map … 7 level entry.
  void ChallengeAnalytic(int32_t type, int32_t eventType, int32_t value1 = 0, int32_t value2 = 0);

  // ---- daily reset and version 2's opening
  void CheckChallengeDataReset();
  void TodayRefresh();
  void ResetChallengeData();
  // The due instant of the next reset: the local midnight of lastResetTime's day + 1 day + reset hour.
  int64_t NextResetTime() const;
  // Resets once when the due instant has passed on the wall clock (the one-second tick and resume).
  void CheckResetDue();
  void CheckNewChallengeOpen();
  void CloseChallengeLevel();

  // ---- tickets: the day's video and coin allowances and the rules of each gain and use
  int32_t GetADtimes() const { return ad_times - challengeLevelVo.adGettimes; }
  int32_t GetCointimes() const { return coin_times - challengeLevelVo.coinGettimes; }
  // False when the day's allowance is used up; otherwise counts one and saves the record.
  bool CostADGetTimes();
  bool CostCoinGetTimes();
  // A watched video: +1 ticket (source ChallengeAd) within the day's allowance.
  bool GainTicketByVideo();
  enum class CoinBuy { NoneLeft, TooFewCoins, Bought };
  // `cost` coins for one ticket (sources BuyChallengeTicket and ChallengeCoin) within the day's buys.
  CoinBuy BuyTicketWithCoins(int32_t cost);
  // One ticket for entering a level (source EnterChallenge); false without a ticket.
  bool SpendEnterTicket();

  // ---- entering the map
  void OpenChallengeView(bool hasloading);
  void AutoOpenChallengeView();

  // ---- rivals ("CHALLENGE_RANK_LIST_KEY": level id → entry strings)
  static constexpr const char* kRankListKey = "CHALLENGE_RANK_LIST_KEY";
  // The level's stored list, made from `row`'s score bands on the first visit (nothing when there is
  // no row). The stored list itself is handed out, so entries the caller adds stay in the model.
  std::vector<ChallengeRankVO>* GetChallengeRobots(int32_t levelId, GameCsvData* row);
  // Six rivals in pairs over the bands [0,B0), [B0,B1), [B1,B2), each pair capped at its upper limit.
  std::vector<ChallengeRankVO> CreateRobots(GameCsvData& row) const;
  void SaveRankList();
  void AnalysisRankData();
  static int32_t RandomRobotHeadId();

  // ---- language, server
  void ReloadChallenge();
  void SyncChallengeByServer();
  // The record (local), and its "CHALLENGE_LEVEL_SERVER_KEY" text "version|maxLevel|openTime|lastReset".
  void SaveData();
  void SaveBaseDataToServer();
  // The best medals: local, and the server copy.
  void SaveStarData();
  void SaveMedalToServer();
  void SaveScoreData();
  void SaveRewardData();
  void SaveNewRewardData();
  // The version-1 reward rows in table order.
  const std::vector<const IChallengeRewardVO*>& GetOldChallengeVos() const { return rewardVos; }
  // A step unlocked and the step-unlock pop-up is due; the pop-up clears it.
  bool IsUnlockStep() const { return mUnlockStep; }
  void IsUnlockStep(bool value) { mUnlockStep = value; }

  ChallengeLevelVO challengeLevelVo;
  engine::OrderedDict<int32_t, int32_t> stageStarDic;
  engine::OrderedDict<int32_t, int32_t> stageScoreDic;
  engine::OrderedDict<int32_t, int32_t> rewardStateDic;
  engine::OrderedDict<int32_t, int32_t> newRewardStateDic;
  std::vector<const IChallengeRewardVO*> rewardVos;
  std::vector<const IChallengeRewardVO*> newRewardVos;
  std::map<int32_t, std::vector<const IChallengeRewardVO*>> newStageRewards;
  std::map<int32_t, int32_t> challengeStageOpenDic;  // step → main-line level id
  std::map<int32_t, std::vector<ChallengeRankVO>> challengeRobots;

  int32_t currentChallengeStage = 1;
  int32_t UnlockStageId = -1;
  int32_t StarChangeStageId = -1;
  int32_t OldStarValue = -1;
  bool ChallengeIsOpen = false;
  bool ChallengeIsNewOpen = false;
  bool NewStepUnlock = false;
  bool mUnlockStep = false;
  bool conditionAttain = false;
  // Level rows: challenge level id → row; -1 / 300 until the rows are read.
  std::map<int32_t, std::shared_ptr<GameCsvData>> mChallengeDic;
  int32_t MaxChallengeStage = -1;
  int32_t MaxChallengeLevel = 300;
  std::map<std::string, bool> loadStateDic;  // file "_" language → holds rows
  bool isLoad = false;

  int32_t challenge_version = 0, challenge_time = 0, reset_time = 0, free_times = 0, ad_times = 0, coin_times = 0,
          coin_cost = 0;
  int32_t max_star_num = 0;
  // The map the last OpenChallengeView chose and opened ("" for none).
  std::string requestedMap;

 private:
  void OnTimerTick(int eventId, const engine::EventData& payload);
  void OnResume(int eventId, const engine::EventData& payload);
  void SetTicketsTo(int32_t count);
  void UpdateMedalProperty();
  void ReadLevelRows(bool firstWins);
  void EnterChosenMap();
  std::string pendingMap_;
  bool timerArmed_ = false;
  int64_t dueTime_ = 0;
};
