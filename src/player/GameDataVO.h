#pragma once
// The saved progress of one level line: its current stage and level id and the in-progress state of
// that stage (the board being played, the revealed letters, the extra and looked-up words, the combo
// state, counters of collected items, the play timings).
//
// The three timing maps are not part of the record's JSON; SaveMapsToText writes them into their
// three text fields before a save and LoadMapsFromText rebuilds them after a load. Times are seconds
// of the engine clock since the scene loaded.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "engine/text/OrderedDict.h"

namespace Orv {

class GameDataVO : public BaseVO {
 public:
  int32_t stage = 1;
  int32_t gameIndex = 0;
  int32_t level_id = 1;
  bool HasShowCollectPanel = false;
  bool welcomeFinish = false;
  bool openWordBox = false;
  int32_t comboRewardCount = 0;
  int32_t commboCount = 0;
  int32_t comboCountCache = 0;
  bool comboFinsh = false;
  std::string comboRewardWord;
  int32_t comboRewardLetterIndex = -1;
  std::string letterGridRecord;
  std::string extraRecord;
  int32_t extraWordCount = 0;
  int32_t extraWordTargetNum = 0;
  int32_t extraWordRewardNum = 0;
  bool settlementOpenAd = false;
  std::string dictionaryRecord;
  int32_t StarBoxId = 0;
  int32_t UIStyleID = 0;
  int32_t ItemChip = 0;
  int32_t FoodCount = 0;
  int32_t ExchangeCount = 0;
  bool newStage = true;
  float passTime = 0;
  float beginTime = 0;
  int32_t biggestCombo = 0;
  bool completeNormalCombo = false;
  engine::OrderedDict<int32_t, engine::OrderedDict<std::string, float>> everyWordTimeTab;
  engine::OrderedDict<int32_t, engine::OrderedDict<int32_t, float>> everyGamePlayFinishTime;
  engine::OrderedDict<int32_t, float> everyStarFinishTime;
  std::string everyStarFinishTimeStr;
  std::string everyWordTimeStr;
  std::string everyGamePlayFinishTimeStr;
  int32_t wrongWordTimes = 0;
  int32_t flipWordTimes = 0;
  float lastRightWordTime = 0;
  int32_t collectItemsCount = 0;
  int32_t CurGetWords = 0;

  // The engine clock the record measures with (seconds since the scene loaded).
  static float Now();

  // Back to the start of a stage: every per-stage field reset, the maps cleared, beginTime = now;
  // stage, level id, the extra-word box counters, StarBoxId and lastRightWordTime stay.
  void restCacheData();
  // The next board of a multi-board stage.
  void NextGameIndex();
  // The first "CoinBox" row when no box was chosen yet.
  void InitStarBoxID();
  void addExtraWord(const std::string& word);
  std::vector<std::string> getExtraWordList() const;
  void AddDictionaryWord(const std::string& word);
  std::vector<std::string> GetDictionaryList() const;
  // Stage play time at which a play type's part was finished; saves the line being played.
  void AddGamePlayFinishTime(int32_t stageId, int32_t playType);
  // Seconds since the previous correct word, recorded the first time the word is filled in the stage.
  void AddWordFlipTime(int32_t stageId, const std::string& word);

  void SaveMapsToText();
  // Absent or unreadable texts give empty maps.
  void LoadMapsFromText();

  YELVO_FIELDS(GameDataVO, BaseVO, stage, gameIndex, level_id, HasShowCollectPanel, welcomeFinish, openWordBox,
               comboRewardCount, commboCount, comboCountCache, comboFinsh, comboRewardWord, comboRewardLetterIndex,
               letterGridRecord, extraRecord, extraWordCount, extraWordTargetNum, extraWordRewardNum,
               settlementOpenAd, dictionaryRecord, StarBoxId, UIStyleID, ItemChip, FoodCount, ExchangeCount, newStage,
               passTime, beginTime, biggestCombo, completeNormalCombo, everyStarFinishTimeStr, everyWordTimeStr,
               everyGamePlayFinishTimeStr, wrongWordTimes, flipWordTimes, lastRightWordTime, collectItemsCount,
               CurGetWords)
};

}  // namespace Orv
