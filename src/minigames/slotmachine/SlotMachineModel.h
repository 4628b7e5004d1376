#pragma once
// The model of the slot machine (activity 1024). While its period runs the player spins three reels,
// paying coins per spin or using one free spin a day; a result of three different symbols, a pair or
// three equal symbols pays coins or diamonds, or chips towards a building-slot skin or a piece of
// clothing, which unlocks at its threshold and leaves the machine.
//
// The model holds the two configuration tables (sharing their rows, so a weight taken out of play stays
// so until restart), the period's server parameters, the saved counters ("KEY_SLOTMACHINE_DATA"), the
// weighted draw of a result and the chip bookkeeping. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityTypeID.h"
#include "core/DateTime.h"
#include "engine/text/OrderedDict.h"
#include "minigames/slotmachine/SlotMachineModelData.h"
#include "minigames/slotmachine/SlotMachineRewardLevel.h"
#include "minigames/slotmachine/SlotMachineS2C.h"

class SlotMachineProbVO;
class SlotMachineRewardVO;

class SlotMachineModel : public ActivityBaseDataModel {
 public:
  static constexpr const char* saveDataKey = "KEY_SLOTMACHINE_DATA";

  SlotMachineModel();

  SlotMachineModelData modelDataVO;
  SlotMachineS2C s2c{this};
  Orv::DateTime lastTimeSpanAdd1;  // local time of the next free spin, kept by FreeSpin
  engine::OrderedDict<int32_t, SlotMachineRewardVO*> rewardDic;  // the table's rows, in table order
  std::vector<SlotMachineProbVO*> probList;                      // the probability rows still in play
  std::vector<SlotMachineRewardVO*> rewardlist;                  // every reward, made at the first need
  std::vector<SlotMachineProbVO*> resultProblist;                // rows of the last draw (also scratch)
  std::vector<SlotMachineRewardVO*> resultRewardlist;            // the last result: one, two or three
  // What the last result plays as. Mostly the size of resultRewardlist, but a three-different draw that
  // found fewer than three rewards with weight stays ONE with what it drew.
  SlotMachineRewardLevel resultLevel = SlotMachineRewardLevel::ONE;

  // ---- life cycle
  void InitModel() override;
  void InitData() override;
  void InitNewActivityData() override;
  void ClearOldActivityData() override;
  void SaveUserPBData() override;

  // ---- queries
  bool CheckOpen();
  std::string GetCountDownShow();
  // A ten-spin series is unfinished, or the coins pay a single spin (the free spin does not count).
  bool JudgeRedPoint();
  std::string GetParametersByKey(const std::string& key) const;
  // Four rewards picked uniformly by id in 1 .. N to fill a reel at start; none without rewards.
  std::vector<SlotMachineRewardVO*> GetRandomVoArry(int index);
  // The skin and clothing rewards in table order.
  std::vector<SlotMachineRewardVO*> GetType2_3VoArry();
  void GetType3VoArryByCharacterId(int32_t characterId, std::vector<SlotMachineRewardVO*>* list);
  // Whether the free spin is available, with the time until it is (zero when available from the start).
  bool FreeSpin(int64_t& remainingMillis);

  // ---- changes
  // Takes the owned skins and clothes out of play (again after every server sync).
  void InitWeightData();
  void AllocationWeight(SlotMachineRewardVO& reward);
  // Draws the next result into resultRewardlist; saves nothing.
  void GetCalculationProbVO();
  void SaveFreeSpinTime();
  void SaveSpinTimes(bool isReset);
  // True when the series is over afterwards.
  bool SaveTenTimes(bool isReset);
  // True when the chips completed the reward (it has then left play).
  bool SaveCosplayNum(SlotMachineRewardVO& reward, int32_t chips);
  void SaveTotalValue(int32_t money, int32_t reward, bool save);

  // The draw column of a streak: the streak up to 10, 10 up to 50, then 50.
  static int32_t ColumnOf(int32_t times);

 private:
  // Rewards of a short three-different draw: what was drawn, each once (a configuration error).
  void ReportShortDraw(size_t drawn, size_t wanted, const char* table);
};
