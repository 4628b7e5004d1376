#pragma once
// The model of the pizza-delivery event (activity 1022). While its period runs, every won main-line
// level gives pizzas, kept in the event's own count (a server item) rather than in the inventory.
// Customers wait at up to eight spots with an order each; delivering spends the order's pizzas, takes
// its delivery time and then pays its rewards (times the double-reward mark) and brings a new customer
// to a free spot. Deliveries count as progress, and progress thresholds open reward boxes. Once the
// period has ended (SHOW) the pizzas left convert into an item. Two buffs: double pizzas per won level
// for a while (rewarded videos, limited per day) and double order rewards for the rest of the period
// (a gift pack).
//
// The period's parameters are parsed on first use and kept until the period is cleared. Orders and buff
// times live in the local save "KEY_TAKEAWAY_DATA"; counts in five server items prefixed with the
// period id. Main thread only; the screens, the level flow, the results screen, the pop-up queue and
// the purchase pipeline reach it through the model registry.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityTypeID.h"
#include "engine/text/OrderedDict.h"
#include "home/ItemRewardVO.h"
#include "player/ItemVO.h"
#include "restaurantevents/pizza/PizzaNpcNameVO.h"

class ShopVO;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

struct TakeawayModelBuffData {
  int64_t doubleItem = 0;      // Unix second of the day's first rewarded video; 0 none yet
  int32_t everyDayCount = 0;   // videos used on that day
  int64_t doubleItemBuff = 0;  // Unix second at which double pizzas end; 0 never granted
};

// One order. While waiting `endTime` holds the row's delivery seconds, while on its way the Unix second
// of its arrival.
struct TakeawayModelNpcData {
  int32_t positionId = 0;  // spot 0 to 7
  int32_t id = 0;          // its row in the order rows
  int32_t state = 0;       // 0 waiting, 1 on its way, 2 finished and paid
  int64_t endTime = 0;
  int32_t guideState = 0;  // 1 for the tutorial order
};

struct TakeawayModelDataVO {
  TakeawayModelBuffData buffData;
  engine::OrderedDict<int32_t, TakeawayModelNpcData> npcDataDic;  // spot → order; key == positionId

  // {"buffData":{…},"npcDataDic":{"<spot>":{…}}}
  std::string ToJson() const;
  // None (with an error naming the save) when the text is not such a record.
  static std::optional<TakeawayModelDataVO> FromJson(const std::string& text);
};

struct TakeawayModelNpcConfigData {
  int32_t id = 0;
  int32_t npcType = 0;  // 2 a special customer
  int32_t consumeNum = 0;
  int32_t needTime = 0;
  int32_t weight = 0;
  std::vector<ItemRewardVO> rewardList;
};

struct TakeawayModelConversionData {
  int32_t ratio = 0;
  int32_t itemId = 0;
};

class TakeawayModel : public ActivityBaseDataModel {
 public:
  static constexpr const char* kGuideName = "Guide_5_017";

  TakeawayModel();

  const std::string saveDataKey = "KEY_TAKEAWAY_DATA";
  const std::string saveProgressKey = "KEY_TAKEAWAY_PRO";
  const std::string saveBoxStateKey = "KEY_TAKEAWAY_BOX";
  const std::string saveOwnItemKey = "KEY_TAKEAWAY_OWN";
  const std::string saveOwnTotalItemKey = "KEY_TAKEAWAY_OWN_TOTAL";
  const std::string saveOwnDoubleRewardKey = "KEY_TAKEAWAY_DOUBLE_REWARD";

  TakeawayModelDataVO modelDataVO;
  int32_t m_LevelLimit = 0;
  int32_t m_MaxNpcCount = 4;
  std::vector<int32_t> m_BoxConfigList;
  std::vector<std::vector<ItemRewardVO>> m_BoxRewardList;
  std::vector<TakeawayModelNpcConfigData> m_NpcConfigList;
  engine::OrderedDict<int32_t, int32_t> m_BoxStateDic;  // box number from 1 → state (1 claimed)
  int32_t m_OwnItemNum = 0;
  int32_t m_AutoPopIdx = 0;
  int32_t m_MaxPositionCount = 8;
  std::vector<int32_t> m_NpcConfigWeightList;
  std::vector<PizzaNpcNameVO> m_NpcNameList;
  std::optional<TakeawayModelConversionData> m_ConversionData;
  int32_t m_LevelCollectNum = 0;
  int32_t m_DoubleItemCount = 0;
  int32_t m_DoubleTimerBuff = 0;

  // ---- period and status
  void InitModel() override;
  void InitData() override;
  void InitNewActivityData(const ActivityVO& record) override;
  void ClearOldActivityData() override;
  void ClearOldServerData() override;
  void SaveUserPBData() override;
  bool CheckOpen();
  bool CheckRedPointState();
  std::string GetCountDownShow();
  // The label shows the count-down; the object is hidden when there is none.
  void UpdateIconViewUI(engine::GameObject* node, engine::Text* label);
  // True while the event's tutorial is not finished; with isShow it also asks the guide to start.
  bool CheckGuideIsOpen(bool isShow);

  // ---- configuration
  int32_t GetMaxNpcCount();
  int32_t GetLevelLimit();
  const std::vector<int32_t>& GetBoxConfigList();
  const std::vector<std::vector<ItemRewardVO>>& GetBoxRewardList();
  const std::vector<TakeawayModelNpcConfigData>& GetNpcConfigDic();
  std::string GetParametersByKey(const std::string& key) const;
  int32_t GetTakeawayGiftShopId() const;
  int32_t GetTakeawayDoubleTimerBuff(bool isSecond);
  int32_t GetTakeawayCanVideoCount() const;
  std::string GetNpcHeadName(int32_t id) const;
  // The row of an order, none for an id outside the rows.
  const TakeawayModelNpcConfigData* GetNpcConfig(int32_t rowId);

  // ---- pizzas
  std::optional<ItemVO> GetSettlementNeedAddItemData(int32_t levelNum);
  int32_t GetDoubleItemMultiple() const;
  void AddOwnItemNum(int32_t addNum);
  int32_t GetOwnItemNum() const { return m_OwnItemNum; }
  int32_t GetOwnTotalItemNum();
  void SetLevelCollectNum(int32_t num, bool isClear);
  int32_t GetLevelCollectNum() const { return m_LevelCollectNum; }

  // ---- orders
  TakeawayModelDataVO& GetData() { return modelDataVO; }
  void SetNpcOrderTime(int32_t posIdx, int32_t state);
  std::optional<TakeawayModelNpcData> UpdateaNpcOrderFinishData(int32_t posIdx, bool isCreateNew);
  void RemoveNpcDataByPosIdx(int32_t posIdx);
  int32_t GetOpenNpcDataMinPosId();
  std::optional<TakeawayModelNpcData> RandomNpcOrder(int32_t spot);

  // ---- progress and boxes
  int32_t GetProgressNum();
  void SetProgressNum(int32_t num);
  const engine::OrderedDict<int32_t, int32_t>& GetBoxState() const { return m_BoxStateDic; }
  void SetBoxState(int32_t key, int32_t value);
  void ResetBoxState();

  // ---- end of event
  // The remaining pizzas converted; id 0 and count 0 without a usable "Conversion".
  ItemVO GetOverConversionItemData();

  // ---- automatic pop-up
  bool CheckSettlementAutoPop();
  void AddAutoPopIdx(int32_t value) { m_AutoPopIdx += value; }
  bool CheckAutoPopIdx();
  void ResetAutoPopIdx() { m_AutoPopIdx = 0; }

  // ---- buffs
  bool CheckDoubleItemState();
  void UpdateDoubleItemTiemr();
  int32_t _GetDoubleRewardMark();
  void _SetDoubleRewardMark(int32_t mark);
  int32_t GetDoubleRewardMultiple();
  void SetDoubleRewardMultiple(bool isClear);
  // The purchase pipeline's hook for every verified order: the gift pack sets the double-reward mark.
  void VerifyOrderCallback(const ShopVO& product);
  // The product is this period's double-reward pack (its platform id).
  bool IsDoubleRewardProduct(const ShopVO& product) const;

  // ---- analytics
  void EventDotTakeaway(int eventType, const std::vector<std::string>& data);
  void EventDotTakeawayGift(int eventType, const std::vector<std::string>& data);

  // ---- internal steps (public for the screens and tests)
  void _CreateNpcData();
  std::optional<TakeawayModelNpcData> _CreateGuideNpcOrder();
  void _InitOwnItemNum();
  void _SaveOwnItemNum();
  void _InitBoxState();
  void _SaveBoxState();
  void _InitDoubleItemConfig();

 private:
  // The spots 0 … m_MaxPositionCount − 1 without an order, ascending.
  std::vector<int32_t> FreeSpots() const;
  std::string ServerText(const std::string& key) const;
  void SaveServerText(const std::string& key, const std::string& value);
};
