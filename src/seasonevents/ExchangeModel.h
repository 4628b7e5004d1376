#pragma once
// The exchange event: it runs once per player, from a home visit after the dining car has run (and holds
// no period now) and condition 41 is met, through a running phase (state 1: levels place its collect
// item), a showing phase (state 2: trading goes on) to its end (state 3: what is left is converted
// once). Collected pieces buy building-slot skins one after another in its view; three paid offers run
// beside it (furniture, double collect, leaf gift).
//
// The run is saved under "USER_NOVICE_EXCHANGE_KEY", the offers under "USER_NOVICE_EXCHANGE_SHOP_KEY";
// the run and the offers' stages are mirrored in the server item "NOVICE_EXCHANGE_SERVER_KEY" (eight
// "|"-separated integers), which a rebuild from a server save adopts. The phases only move when
// UpdateStatus runs (the home icon and the open view, each second) or the server item is adopted.
// Times are Unix seconds of the game clock. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "core/BaseModel.h"
#include "seasonevents/INoviceExchangeVO.h"
#include "seasonevents/NoviceExchangeShopVO.h"
#include "seasonevents/NoviceExchangeVO.h"
#include "shop/VerifiedOrderLog.h"

class ShopVO;

class ExchangeModel : public Orv::BaseModel {
 public:
  // What the icon and the view show once levels no longer place pieces (the shared "Level_Done" text
  // carries the results screen's level number).
  static constexpr const char* kExchangeDoneKey = "Exchange_Levels_Done";
  static constexpr int UnlockConditionId = 41;
  // Gift types of the offers in their analytics.
  static constexpr int kFurnitureGiftType = 18, kDoubleGiftType = 19, kLeafGiftType = 20;
  const std::string userNoviceExchangeKey = "USER_NOVICE_EXCHANGE_KEY";
  const std::string noviceExchangeServerKey = "NOVICE_EXCHANGE_SERVER_KEY";
  const std::string userNoviceExchangeShopKey = "USER_NOVICE_EXCHANGE_SHOP_KEY";

  // ---- life cycle and saves
  void InitModel() override;
  void SaveData();
  void SaveShopData();
  void SaveDataToServer();
  // Adopts the server item (a rebuild from a server save): the leading fields it has, the state then
  // recomputed from the clock when the row exists; both records saved, the item not written back.
  void SyncNoviceExchangeByServer();

  // ---- queries
  int32_t GetStatus() const { return exchangeVo.activityState; }
  bool GetExchangeGoldStatus() const { return exchangeVo.exchangeGoldFinish == 1; }
  const INoviceExchangeVO* GetExchangeConfig() const { return mCurrentConfig ? &*mCurrentConfig : nullptr; }
  NoviceExchangeVO& GetExchangeVo() { return exchangeVo; }
  NoviceExchangeShopVO& GetExchangeShopVo() { return exchangeShopVo; }
  // Open in states 1 and 2; in state 1 not while a main-line level entered without exchange items runs.
  bool CheckOpen() const;
  bool GetConditionAttain();
  // In state 1 the collect item and the least and most pieces a level places; otherwise 0, 0, 0.
  void GetGameParams(int& itemId, int& minCount, int& maxCount) const;
  // A skin reward that is still locked for the player.
  static bool CheckRewardCanExchange(const ExchangeRewardData* reward);
  // Open, and some tradable skin (at any position) costs no more than the pieces owned.
  bool CheckRedPoint();

  // ---- progress (each saves the record and writes the server item)
  void SetExchangeIndex();
  void SetExchangeByIndex(int index);
  void SetStageRewardIndex(int index);
  void SetExchangeGoldFinish();
  // The phase clock.
  void UpdateStatus();
  // Starts the run when its four conditions hold; the argument changes nothing.
  void UpdateLocalMarkData(bool isForcedOpen);

  // ---- counters of the results screen and the home icon (memory only)
  void SetExchangeCollectNum(int num, bool isClear) { exchangeCollectNum = isClear ? 0 : exchangeCollectNum + num; }
  int GetExchangeCollectNum() const { return exchangeCollectNum; }
  void SetPassStageNum(bool isClear) { mStateNum = isClear ? 0 : mStateNum + 1; }
  int32_t GetPassStageNum() const { return mStateNum; }
  bool CheckPassStage() const { return mStateNum > 4; }

  // ---- offers
  const ShopVO* GetFurnitureProduct() const;
  const ShopVO* GetDoubleLeafProduct() const;
  const ShopVO* GetLeafProduct() const;
  void OpenFurnitureGift();
  void OpenDoubleLeaf();
  void OpenLeafGift();
  bool CheckFurnitureOpen() const;
  bool CheckDoubleLeafOpen() const;
  bool CheckLeafGiftOpen() const;
  void SetFurnitureGiftState(int stage);
  void SetDoubleLeafState(int stage);
  void SetLeafGiftState(int stage);
  // The double-collect offer pays only while bought and the run is in state 1.
  bool DoubleLeafIsBuy() const { return exchangeVo.activityState == 1 && exchangeShopVo.exchangeDoubleStage == 1; }
  // The shop's hook for a replayed verified order: only the double-collect product counts (it is bought).
  void VerifyOrderCallback(const ShopVO& shopVo);
  VerifiedOrderLog verifiedOrders;

  // ---- pop-ups and navigation
  // Queues the exchange view (0), the furniture offer (1) or the double-collect offer (2) as a forced
  // pop-up, while the event is open.
  void AddExchangeMainPop(int type);
  // The end of the skin chooser or the town preview opened for the event (isSingle: the chooser of one
  // skin): reports the preview's close and, in states 1 and 2, opens the view again with state 3.
  void UpdateCoplayChooseViewExit(bool isSingle);
  // The end of the furniture offer's skin preview: its view again with state 1 in states 1 and 2.
  void PreviewViewExit();
  void SetOpenNum(int32_t num);

  // "g_gift_open" (0), "g_gift_close" (1–3) or "g_gift_buy" (4, 5) of an offer view.
  static void EventDotMethod(int dotType, int state, int giftType);

  // ---- memory-only state
  bool conditionAttain = false;
  int exchangeCollectNum = 0;
  int32_t mStateNum = 0;
  bool playShowAnim = false;
  int32_t reachCondition = 0;  // 1 once an affordable reward was first seen, 2 once the view has opened
  bool isFirstOpen = false;

  NoviceExchangeVO exchangeVo;
  NoviceExchangeShopVO exchangeShopVo;
  // The row this run uses (row 1 before the run); none when the table has no such row.
  std::optional<INoviceExchangeVO> mCurrentConfig;

 private:
  static std::optional<INoviceExchangeVO> GetIExchangeVoById(int id);
  const ShopVO* Product(int32_t id) const;
  // Starts an offer whose stage is 0, whose product exists and whose start is not set yet.
  bool StartOffer(int32_t stage, int64_t& startTime, const ShopVO* product);
  bool MayShow(int32_t stage, int64_t startTime, const ShopVO* product) const;
  void SaveAll();
};
