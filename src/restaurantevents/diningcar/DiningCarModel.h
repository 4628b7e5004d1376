#pragma once
// The model of the dining-car event (activity 1015). While it runs, five letters of the current language
// (the vowels in English) uncovered on main-line boards are counted; "make" turns them into ice-cream
// pieces for three customers, each wanting one to three pieces of up to three kinds; served customers pay
// the order reward and advance a progress bar with three boxes. After the end, while the period shows,
// the letters left can be exchanged.
//
// The event first runs once on a period built on the device from row 0 of the table "Icecream" (its id
// 999 or below); its mark "LocalActivityMark_dinner" then stays set. A server period is ignored before
// that, merged into the local period while it runs and taken as a period of its own afterwards. The event
// is closed while the exchange event runs or shows and without condition 15.
//
// Customers live in the local save "KEY_DINING_CAR_DATA"; owned letters, progress and box states in
// three server items prefixed with the period id. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityTypeID.h"
#include "engine/text/OrderedDict.h"
#include "home/ItemRewardVO.h"
#include "player/ItemVO.h"
#include "restaurantevents/diningcar/ActivityNPCNameVO.h"

namespace engine {
class EventData;
}

// The five letter slots, in slot order.
enum class IceCreamElement : int32_t { element_A = 0, element_E = 1, element_I = 2, element_O = 3, element_U = 4 };

// One seated customer: parallel lists of the elements wanted, pieces wanted and pieces delivered.
struct DiningCarNpcData {
  int32_t nameId = 0;
  std::vector<int32_t> needList;
  std::vector<int32_t> needNumList;
  std::vector<int32_t> haveNumList;

  // Whether want i needs nothing more (a want without a count needs nothing).
  bool WantMet(size_t i) const;
  // Every want met; true for a customer without wants.
  bool AllMet() const;
};

struct DiningCarModelDataVO {
  engine::OrderedDict<int32_t, DiningCarNpcData> mNpcDic;  // seat 1..3 → customer
  std::vector<int32_t> mNpcShowList;                       // customer ids drawn since the last reset
  int32_t mForceDisable = 0;

  // {"mNpcDic":{"1":{"nameId":4,"needList":[0,3],"needNumList":[2,1],"haveNumList":[0,1]}},"mNpcShowList":[4],"mForceDisable":0}
  std::string ToJson() const;
  // None (with an error naming the save) when the text is not such a record.
  static std::optional<DiningCarModelDataVO> FromJson(const std::string& text);
};

struct DiningCarCollectLetterConfigData {
  std::string lang;
  std::vector<std::string> letterIdList;  // glyph ids of the five slots
};

struct DiningCarStageConfigData {
  std::vector<int32_t> needNumList;     // letters per piece for slot 0, 1, …
  std::vector<int32_t> stageLimitList;  // first stage and optionally last stage
};

struct DiningCarComposeNpcData {
  int32_t npcId = 0;    // seat 1..3
  int32_t itemIdx = 0;  // the want in that customer's lists
};

struct DiningCarComposeData {
  int32_t itemId = 0;  // the IceCreamElement composed
  std::vector<DiningCarComposeNpcData> npcList;
};

// The outcome of one compose, for the screen's flights: the elements in the order first served, and per
// customer the want after whose arriving piece the customer's completion is tested.
struct DiningCarComposeReturenData {
  std::vector<DiningCarComposeData> npcList;
  engine::OrderedDict<int32_t, int32_t> npcFinishDic;
  bool Empty() const { return npcList.empty(); }
};

class DiningCarModel : public ActivityBaseDataModel {
 public:
  DiningCarModel();
  ~DiningCarModel() override;

  static constexpr int32_t kLocalPeriodMaxId = 999;
  static constexpr int32_t kServerPeriodMinId = 1001;
  static constexpr int kCondition = 15;
  // Elements in the order they fly on the screen.
  static const std::vector<IceCreamElement> IceCreamFlyList;

  const std::string saveDataKey = "KEY_DINING_CAR_DATA";
  const std::string saveProgressKey = "KEY_DINING_CAR__PRO";
  const std::string saveOwnItemKey = "KEY_DINING_CAR__OWN";
  const std::string saveBoxStateKey = "KEY_DINING_CAR__BOX";

  engine::OrderedDict<int32_t, int32_t> IceCreamNeetElementDic;  // slot → letters per piece
  DiningCarModelDataVO modelDataVO;
  std::optional<ItemVO> orderRewardItem;
  int32_t levellimit = 0;
  std::vector<std::vector<ItemRewardVO>> foodRewardList;
  std::vector<int32_t> foodConfigList;
  engine::OrderedDict<int32_t, int32_t> m_Data;          // slot → owned letters, in the order first added
  engine::OrderedDict<int32_t, int32_t> m_BoxStateDic;   // box 1..3 → 1 opened
  int32_t m_autoPopIdx = 0;
  std::string m_NowLang;
  std::vector<DiningCarStageConfigData> stageConfigList;
  engine::OrderedDict<std::string, DiningCarCollectLetterConfigData> m_CollectLetterDic;
  std::vector<ActivityNPCNameVO> m_NpcNameList;

  // ---- period and status
  void InitModel() override;
  void InitData() override;
  void InitNewActivityData(const ActivityVO& record) override;
  void ClearOldActivityData() override;
  void ClearOldServerData() override;
  void SaveUserPBData() override;
  ActivityStatus GetStatus(bool judgeLoadFinish) override;
  void SaveCurrentLocalMark() override;
  // Whether the event is open now; the first call with condition 15 met starts the local period.
  bool CheckOpen();
  // The profile's day-change hook; the event's group keeps its state across days.
  void UpdateLocalMarkData(bool isForcedOpen);
  // Builds the local period from the table row at `row` once (nothing when the mark is set).
  void _InitLocalActivityData(size_t row);

  // ---- progress, letters and boxes (server items)
  int32_t GetDiningCarProgressNum() const;
  void SetDiningCarProgressNum(int32_t num);
  // Adds to slot idx (never below 0) and rewrites the item; false for a slot outside the five.
  bool AddOwnDataByIdx(int32_t idx, int32_t addNum);
  int32_t GetOwnDataByIdx(int32_t idx) const;
  const engine::OrderedDict<int32_t, int32_t>& GetOwnData() const { return m_Data; }
  const engine::OrderedDict<int32_t, int32_t>& GetBoxState() const { return m_BoxStateDic; }
  void SetDiningCarBoxState(int32_t key, int32_t value);
  // All boxes back to locked; progress drops by one cycle (what is beyond carries over).
  void ResetDiningCarBoxState();
  DiningCarModelDataVO& GetData() { return modelDataVO; }
  std::string GetNpcPeopleName(int32_t id) const;

  // ---- automatic pop-up after won levels
  void AddAutoPopIdx(int32_t value) { m_autoPopIdx += value; }
  bool CheckAutoPopIdx();
  void ResetAutoPopIdx() { m_autoPopIdx = 0; }

  // ---- letters
  std::vector<std::string> GetWordLetterIdList();
  std::vector<std::string> GetWordLetterIconNameList();
  std::vector<std::string> GetWordLetterKeyList();
  const engine::OrderedDict<std::string, DiningCarCollectLetterConfigData>& _GetMultilingualWordLetter();

  // ---- costs, customers and composing
  const engine::OrderedDict<int32_t, int32_t>& GetIceCreamNeedDic(bool isUpdata);
  DiningCarNpcData UpdateNpcData(int32_t idx, bool needSave);
  // Seats a new customer (drawn and saved) at every seat of 1..3 whose customer has all wants met; with
  // emptySeats also at a seat without customer. A customer served while the screen closed before its
  // replacement stays served until this runs.
  void ReplaceServedCustomers(bool emptySeats);
  bool IsCheckCompose();
  DiningCarComposeReturenData OnekeyCompose();

  // ---- configuration, parsed on first use
  const std::vector<int32_t>& GetFoodConfigList();
  // The largest of the first three thresholds, at least 1.
  int32_t GetFoodCycleMax();
  const std::vector<std::vector<ItemRewardVO>>& GetFoodRewardList();
  const std::optional<ItemVO>& GetItemReward();
  int32_t GetLevelLimit();
  std::string GetParametersByKey(const std::string& key) const;

  // ---- analytics ("g_IcecreamActivity"); the fourth value is not sent
  static void EventDotDiningCarMethon(int dotType, int uiType = 0, int dotValue1 = 0, int dotValue2 = 0);

  // ---- listeners
  void OnCollectLetter(int tag, const engine::EventData& data);
  void OnSceneClick(int tag, const engine::EventData& data);

 private:
  void ClearCaches();
  void ReadOwnData();
  void SaveOwnData();
  void ReadBoxState();
  void SaveBoxState();
  std::string ServerText(const std::string& key) const;
  static void SaveServerText(const std::string& key, const std::string& value);
  bool listening_ = false;
};
