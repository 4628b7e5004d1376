#pragma once
// The player's inventory: counts by item id (cook foods in a map of their own), time-limited stacks of
// the three boosters, the tallies of every item ever gained and used, the challenge dishes of the item
// table and the small analytics counters of items. Every grant and spend of any feature goes through
// ChangeItemNum, which checks the change, applies it, saves, queues the change for the server ("items"
// deltas; stacks travel only as the prefs entry "LIMIT_ITEM_SERVER_DATA"), raises the item events and
// updates the analytics user properties.
//
// Made by ObjectManager and started in the model set-up step; every change is written at once, each of
// the five stored records only when its text changed. Expired stacks are removed before any count or
// spend that includes stacks. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "core/IItemVO.h"
#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"
#include "engine/text/OrderedDict.h"
#include "home/RewardType.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/ItemVO.h"
#include "platform/InfoReportSource.h"

class ItemDataModel : public Orv::BaseModel {
 public:
  const std::string itemMapKey = "ITEM_MAP_DATA";
  const std::string foodMapKey = "FOOD_MAP_DATA";
  const std::string limitItemMapKey = "LIMIT_ITEM_MAP_DATA";
  const std::string limitItemServerKey = "LIMIT_ITEM_SERVER_DATA";
  const std::string itemUsedMapKey = "ITEM_USED_MAP_DATA";
  const std::string itemGetMapKey = "ITEM_GET_MAP_DATA";
  const std::string signVideoNoReady = "SIGN_VIDEO_NO_READY";

  engine::OrderedDict<int32_t, ItemVO> itemMap;
  engine::OrderedDict<int32_t, ItemVO> foodMap;
  // Booster id (the stack item's relatedID) -> stacks, the one that expires first at index 0.
  engine::OrderedDict<int32_t, std::vector<ItemVO>> limitItemMap;
  engine::OrderedDict<int32_t, int32_t> itemUsedMap;
  engine::OrderedDict<int32_t, int32_t> itemGetMap;
  engine::OrderedDict<int32_t, int32_t> limitItemNumMap;  // stack item id -> amount held (analytics)
  std::vector<IItemVO> challengeItems;
  std::string lastSaveItemMap, lastFoodMapKey, lastSaveLimitItemMap, lastItemUsedMapKey, lastItemGetMapKey;

  void InitModel() override;
  // The store read of the base beside the gain record below.
  using Orv::BaseModel::GetItem;

  // ---- queries
  int GetItemNum(int itemID, bool hasLimit = false);
  bool judgeItemEnough(int itemID, int nOriginalChgNum);
  // Boosters: the soonest-expiring stack (null without a stack list, the plain record when the list is
  // empty); other items: the record, null when absent.
  const ItemVO* GetItemByID(int itemID);
  std::string GetUICoin();
  std::string GetItemNum_K(EItemID id);
  int GetItemGetMap(int itemID) const;
  int GetItemUsedMap(int itemID) const;
  const IItemVO* GetIItemVOById(int id) const;
  int GetChallengeItemRandom() const;
  int GetSaveSignNoReadyCount();

  // ---- changes
  // The resulting count, or -1 when refused (a zero change, an item without a table row, a result
  // below 0 or past the 32-bit range): a refused change changes nothing anywhere.
  int ChangeItemNum(int itemID, int nOriginalChgNum, EItemChgReason vReason = EItemChgReason::None,
                    bool needNotice = true);
  void UseItem(int itemID, int nOriginalChgNum, EItemChgReason reason, InfoReportSource infoSource, int limitUseType);
  void GetItem(int itemID, int nOriginalChgNum, EItemChgReason reason, InfoReportSource infoSource);
  void SaveSignInNoReady();
  // Spends the box's combo stars, then grants its rewards; false (nothing granted, the box stays) when
  // the stars are lacking. An unknown box only logs. Either way the next box is chosen.
  bool OpenStarBox(int boxId);
  // Removes the stacks that are empty, have no table row or have expired.
  void CheckLimitItem();
  // The "InitialItem" grant of the first play; false (nothing granted) when the constant is missing.
  bool GrantInitialItems();

  // ---- reward pop-up (CommonRewardViewLogic on the POP layer)
  void OpenRewardView(const ItemVO& itemVo, std::function<void()> callBack, engine::Transform* startTrans,
                      engine::Transform* endTrans, RewardType type, std::vector<engine::EventData> args = {});
  void OpenRewardView(const ItemVO& itemVo, engine::Vector3 startPos, std::function<void()> callBack,
                      engine::Transform* endTrans, RewardType type, engine::GameObject* flyingObj,
                      std::vector<engine::EventData> args = {});
  void OpenRewardViewDirect(const ItemVO& itemVo, std::function<void()> callBack, engine::Transform* startTrans,
                            engine::Transform* endTrans, RewardType type, bool isClockwise,
                            std::vector<engine::EventData> args = {});

  // ---- server ("items", prefs "LIMIT_ITEM_SERVER_DATA")
  // Adopts the server's counts: a JSON object from item id to count. An unreadable text is logged and
  // ignored.
  void SyncServerData(const std::string& dataJson, bool needNotice);
  // Queues deltas that move the server's counts to the local ones; local counts stay.
  void DataConflictChange(const std::string& dataJson);
  engine::OrderedDict<int32_t, int32_t> GetItemDataToServer();
  void SyncServerLimitItem();

  // The stack text of the prefs entry: "id,num,startTime;" per stack.
  std::string LimitItemServerText() const;
  void SaveItemMapData();

 private:
  static bool IsBooster(int id) { return id >= 2001 && id <= 2003; }
  engine::OrderedDict<int32_t, ItemVO>& MapOf(int itemID);
  int PlainNum(int itemID);
  int ApplyPlain(int itemID, int change, bool needNotice);
  void SortByTime(std::vector<ItemVO>& stacks) const;
  bool IsExpired(const ItemVO& stack, int64_t now) const;
  // Runs CheckLimitItem when a stack has expired since the last check.
  void ExpireStacks();
  void InitLimitItemNum();
  void InitChallengeItem();
  void LimitItemAnalytic(int itemID, int n);
  void ReportLimitItems();
  void SaveLimitItemToServer();
  void SaveItemToServer(int itemID, int change);
  void WriteIfChanged(const std::string& key, const std::string& text, std::string& last);
  std::string LimitMapText() const;
  void LoadLimitMap(const std::string& text);
};
