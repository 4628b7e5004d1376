#pragma once
// The season pass: numbered seasons of a fixed number of days, one after the other. While a season
// runs, each won main-line level gives the season's collect item; collected items buy pass levels along
// the season's rows; each level row has a free reward and a golden one, the golden ones claimable only
// with the permit (a product bought once per season). Two more products raise the level by one or to
// the top. At a season's end the unclaimed rewards of reached levels go to the mail box and the season
// with the next pass id starts at the next check.
//
// Seasons come from the constant "PuzzlePass" ("x;id;item;count;days|…"), rows from the table
// "PuzzlePass". The record is saved under "PUZZLE_PASS_Activity_Data_Key"; the running season, its
// level, claims and permit are mirrored in seven "PUZZLEPASS_" server items, so another device resumes
// it. Times are Unix seconds of the game clock (TimeManager::GetTimeStamp).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityDataVO.h"
#include "core/BaseModel.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "player/ItemVO.h"
#include "seasonevents/IPuzzlePassVO.h"
#include "seasonevents/PuzzlePassViewData.h"
#include "seasonevents/UserPuzzlePassDataVO.h"
#include "shop/ShopVO.h"

class PuzzlePassModel : public Orv::BaseModel {
 public:
  static constexpr int buyPermitProductID = 47;
  static constexpr int buyOneLevelProductID = 48;
  static constexpr int buyAllLevelProductID = 49;
  static constexpr int UnlockConditionId = 39;

  const std::string puzzlePassFreeRewardGetStatusKey = "PUZZLEPASS_FREE_REWARD_GET_STATUS_KEY";
  const std::string puzzlePassGoldenRewardGetStatusKey = "PUZZLEPASS_GOLDEN_REWARD_GET_STATUS_KEY";
  const std::string puzzlePassLevelKey = "PUZZLEPASS_LEVEL_KEY";
  const std::string puzzlePassGetPermitKey = "PUZZLEPASS_GET_PERMIT_KEY";
  const std::string puzzlePassStartTimeKey = "PUZZLEPASS_START_TIME_KEY";
  const std::string puzzlePassConfigKey = "PUZZLEPASS_Config_KEY";
  const std::string puzzlePassFinishedIdListKey = "PUZZLEPASS_Finished_Id_List_KEY";
  const std::string userPuzzlePassDataKey = "PUZZLE_PASS_Activity_Data_Key";

  // ---- life cycle and season
  // Reads the record back and splits the season constant; starts no season.
  void InitModel() override;
  // The only way a season starts: with the asset pack complete, condition 39 met and the catalogue
  // usable, chooses and (when new) starts the season, then raises RED_POINT for the pass icon.
  void OpenPuzzlePassActivityLogic();
  void InitNewActivityData();
  // NONE, PLAYING or END; the first call at or after the end ends the season (and answers END once).
  virtual ActivityStatus GetStatus();
  // Seconds left while PLAYING, else 0; DEFAULE_PARAM asks GetStatus first.
  int64_t GetCountDownTime(ActivityStatus status);
  int64_t GetCountDownTime(int status) { return GetCountDownTime(static_cast<ActivityStatus>(status)); }
  // The end of a season: analytics, mails of the unclaimed rewards, reset, the permit's purchase mark
  // removed, the finished list, the server items cleared and an upload at once.
  void ClearOldActivityData();

  // ---- reads
  int GetPuzzlePassId() const { return userPuzzlePassDataVO.puzzlePassID; }
  int GetUserCurPuzzlePassLevel() const { return userPuzzlePassDataVO.userPuzzlePassLevel; }
  // The season's collect item and the count a won level gives; id 0, count 0 when no season runs.
  ItemVO GetPuzzlePassCollectItem() const { return userPuzzlePassDataVO.puzzlePassCollectItem; }
  int GetPuzzlePassCollectItemNum() const;
  int GetSurplusCollectItemNum() const { return userPuzzlePassDataVO.lastTimeCollectItemNum; }
  void SetSurplusCollectItemNum();
  const std::vector<IPuzzlePassVO*>& GetPuzzlePassVOList();
  IPuzzlePassVO* GetNextPuzzlePassVO(int curLevel = -1);
  IPuzzlePassVO* GetMaxPazzlePassLevelVO();
  IPuzzlePassVO* GetNextBigRewardVO(int level);
  bool JudgeIsMaxLevel();
  bool JedgeCanUpgrade();
  bool JudgeIsGetPuzzlePassPermit();
  // The icon's red point: a reached level with an open free reward (item or special), or, with the
  // permit, an open golden reward.
  bool JudgeIsHadNotClaimReward();
  // Slot id to skin id of every skin reward of the season, free before golden, in row order; the first
  // skin named for a slot wins.
  std::map<int, int> GetAllCosplayDic();
  const ShopVO* GetPermitProduct() { return Product(buyPermitProductID, permitProduct_); }
  const ShopVO* GetBuyOneLevelProduct() { return Product(buyOneLevelProductID, oneLevelProduct_); }
  const ShopVO* GetBuyAllLevelProduct() { return Product(buyAllLevelProductID, allLevelProduct_); }

  // ---- changes
  // Spends collected items on as many levels as they buy; true when the level rose.
  bool PuzzlePassUpgradeLogic();
  void ChangePuzzlePassLevel(int userNewLevel);
  // 1: one level up; anything else: the top level.
  void BuyLevelLogic(int oneOrAllLevel);
  // Marks claim index Id (level - 1) of a track claimed; the list goes to the server either way.
  void SetRewardGetStatus(int Id, bool golden);
  // The shop's hook for a verified order: products 47, 48 and 49 (iOS: 1047–1049); others are ignored.
  void VerifyOrderCallback(const ShopVO& shopInfo);
  // Adds the item to the list, or its count to the entry of the same item.
  static void MergeNormalReward(std::vector<ItemVO>& rewardList, const std::optional<ItemVO>& itemVo);
  // "g_puzzlepass" with the common keys, then the caller's.
  void PuzzlePassEventDot(const engine::json::Value& dic);
  void PuzzlePassEventDot(const std::string& key, int value);
  void PuzzlePassEventDot(const std::string& key, const std::string& value);
  // The unclaimed-list text of the analytics: "level_id:n;free_state:s;golden_state:s" per reached
  // level with something open, joined by ",".
  std::string _canGetRewardList();
  // The common keys of every "g_puzzlepass": pass id, level, coins, gems and the unclaimed-list text.
  engine::json::Value _puzzlePassCommonEventDot();

  // ---- views
  // Opens the pass view of the season's layout (pass id 3, 2, else 1) on NORMAL with its enter
  // animation and keeps it, so skin previews can hide it and show it again.
  void ShowPuzzlePassView(std::shared_ptr<PuzzlePassViewData> viewData = nullptr);
  // Hides or shows the kept pass view; showing replays its enter animation.
  void SetPuzzlePassVis(bool value);
  void OnCloseCosplayEvent();
  void SaveUserData();

  UserPuzzlePassDataVO userPuzzlePassDataVO;
  std::vector<std::string> configConstantList;
  std::string configConstantStr;
  std::vector<std::string> puzzlePassConfigStrList;
  bool updateRewardStatus = false;
  bool playIconCollectAnim = false;
  bool singlePreviewEvent = false;
  // The open pass view's object.
  engine::Handle<engine::GameObject> puzzlePassView;

 private:
  void _initPuzzlePassConfigData();
  void ParseDataFromServer();
  void UpdateItemRewardGetStatus();
  void SendPuzzlePassEmail();
  int LevelCount();
  const ShopVO* Product(int id, std::optional<ShopVO>& cache);
  void WriteClaimList(bool golden);

  std::vector<IPuzzlePassVO*> curPuzzlePassVOList;
  int cachedPassId_ = -1;
  std::optional<ShopVO> permitProduct_, oneLevelProduct_, allLevelProduct_;
};
