#pragma once
#include "shop/VerifiedOrderLog.h"
#include "core/CallTrace.h"
#include <cstdint>
#include "core/BaseModel.h"
#include "seasonevents/INoviceExchangeVO.h"

// The model of the exchange event. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("ExchangeModel.InitModel"); it grows with its feature.
class ExchangeModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // While the event runs: its exchange item id and the per-stage item limits; otherwise 0, 0, 0. Until the
  // event comes the answer is the values set here (tests set them).
  void GetGameParams(int& itemId, int& minCount, int& maxCount) const {
    itemId = gameItemId;
    minCount = gameMinCount;
    maxCount = gameMaxCount;
  }
  int gameItemId = 0;
  // The running event's configuration (its exchange item); empty until the event comes (tests set it).
  INoviceExchangeVO mCurrentConfig;
  int gameMinCount = 0;
  int gameMaxCount = 0;
 public:
  // Answers for the home screen and its queue (settable until the event comes); the calls are noted in
  // Orv::CallTrace.
  bool checkOpen = false;
  int32_t status = 0;  // 1 running, 2 and 3 its later states
  bool exchangeGoldStatus = false;
  bool isFirstOpen = false;
  bool doubleLeafOpen = false, furnitureOpen = false, leafGiftOpen = false, DoubleLeafIsBuy = false;
  bool CheckOpen() const { return checkOpen; }
  int32_t GetStatus() const { return status; }
  bool GetExchangeGoldStatus() const { return exchangeGoldStatus; }
  bool CheckDoubleLeafOpen() const { return doubleLeafOpen; }
  bool CheckFurnitureOpen() const { return furnitureOpen; }
  bool CheckLeafGiftOpen() const { return leafGiftOpen; }
  void UpdateLocalMarkData(bool isNextDay);
  // The results screen's pop-up check: the icon's red point (settable until the event's rewards come; no
  // point, so the pop-up is never due), the passed-stage counter and the first-reach mark.
  bool redPoint = false;
  int32_t reachCondition = 0;  // 1 once an affordable reward was first seen, 2 once the view has opened
  int32_t mStateNum = 0;
  bool CheckRedPoint() const { return redPoint; }
  void SetPassStageNum(bool isClear) { mStateNum = isClear ? 0 : mStateNum + 1; }
  int32_t GetPassStageNum() const { return mStateNum; }
  bool CheckPassStage() const { return mStateNum > 4; }
  void SetOpenNum(int32_t n);

 public:
  // The rebuild from a server save asks for it; noted in Orv::CallTrace until the feature comes.
  void SyncNoviceExchangeByServer() { Orv::CallTrace::Record("ExchangeModel.SyncNoviceExchangeByServer"); }
  // The end of the skin chooser or the town preview opened for the event (isSingle: the chooser of one
  // skin): reports the preview's close type and, while the event runs or shows (status 1 or 2), opens the
  // event's view again with state 3. Noted in Orv::CallTrace ("ExchangeModel.UpdateCoplayChooseViewExit(<0|1>)").
  void UpdateCoplayChooseViewExit(bool isSingle);
 public:
  // The shop's hook for a verified order of a product; acts only on its own product once the feature
  // comes, until then recorded (see VerifiedOrderLog).
  void VerifyOrderCallback(const ShopVO& product) { verifiedOrders.Note("ExchangeModel", product); }
  VerifiedOrderLog verifiedOrders;
};
