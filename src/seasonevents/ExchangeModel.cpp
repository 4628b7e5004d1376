/*
 * Keeps the exchange event's state and decides what of it may show. activityState goes from 0 (not
 * started) to 1 (running), 2 (showing) and 3 (over): UpdateLocalMarkData starts a run, and
 * UpdateStatus moves it on by the clock. Three offers hang on the run, each with a stage and a
 * start time in the shop record. Changes are saved locally and, for the run and the offer stages,
 * also sent to the server as one text, which SyncNoviceExchangeByServer reads back. Most queries
 * need mCurrentConfig, the run's table row.
 */
#include "seasonevents/ExchangeModel.h"

#include <memory>
#include <vector>

#include "activities/FurnitureGiftViewLogic.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopManager.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "seasonevents/ExchangeFurnitureViewLogic.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "server/ServerManager.h"
#include "shop/ShopDataMode.h"
#include "skins/CosplayDataModel.h"
#include "ui/ViewManager.h"

namespace {

int64_t ExchangeNow() { return Orv::TimeManager::GetTimeStamp(true); }

}  // namespace

// Returns a copy of the row, or nullopt for an id the table does not have; callers must expect the
// latter.
std::optional<INoviceExchangeVO> ExchangeModel::GetIExchangeVoById(int id) {
  for (const INoviceExchangeVO& row : StaticDataManager::GetInstance().ExchangeDataList.list)
    if (row.exchangeID == id) return row;
  return std::nullopt;
}

void ExchangeModel::InitModel() {
  Orv::CallTrace::Record("ExchangeModel.InitModel");  // the registry's start order shows in the trace
  // Both records are reset before the saved text is laid over them, so nothing of an earlier load
  // remains when no text is saved.
  exchangeVo = NoviceExchangeVO();
  if (auto text = GetItem(userNoviceExchangeKey); text && !text->empty()) exchangeVo.FromJsonOverwrite(*text);
  exchangeShopVo = NoviceExchangeShopVO();
  if (auto text = GetItem(userNoviceExchangeShopKey); text && !text->empty()) exchangeShopVo.FromJsonOverwrite(*text);
  // Before any run, row 1 is taken so that UpdateLocalMarkData has a row to start from; a saved
  // run keeps its own row.
  mCurrentConfig = GetIExchangeVoById(exchangeVo.activityState != 0 ? exchangeVo.exchangeCongifId : 1);
  if (!mCurrentConfig && exchangeVo.activityState != 0)
    engine::Debug::LogError("ExchangeModel: exchange1 has no row " + std::to_string(exchangeVo.exchangeCongifId) +
                            " for the saved run; the event shows nothing of it");
}

void ExchangeModel::SaveData() { SaveItem(userNoviceExchangeKey, exchangeVo.ToJson()); }
void ExchangeModel::SaveShopData() { SaveItem(userNoviceExchangeShopKey, exchangeShopVo.ToJson()); }

// The order of these eight fields is the format SyncNoviceExchangeByServer reads by position, so a
// change must be made in both. "1|5000|2|0|0|1|0|0" means row 1, opened at 5000, exchange index 2
// and the double offer at stage 1. The phase and the offers' start times are not part of it.
void ExchangeModel::SaveDataToServer() {
  const NoviceExchangeVO& r = exchangeVo;
  const NoviceExchangeShopVO& s = exchangeShopVo;
  const std::string text = std::to_string(r.exchangeCongifId) + "|" + std::to_string(r.openTime) + "|" +
                           std::to_string(r.exchangeIndex) + "|" + std::to_string(r.progressGiftIndex) + "|" +
                           std::to_string(r.exchangeGoldFinish) + "|" + std::to_string(s.exchangeDoubleStage) + "|" +
                           std::to_string(s.exchangeFurnitureStage) + "|" + std::to_string(s.exchangeLeafStage);
  ServerManager::Instance().SaveServerItem(noviceExchangeServerKey, text);
}

// Saves the run's record locally and sends the server text. The shop record is not stored here, so
// whoever changes it calls SaveShopData as well.
void ExchangeModel::SaveAll() {
  SaveData();
  SaveDataToServer();
}

void ExchangeModel::SyncNoviceExchangeByServer() {
  Orv::CallTrace::Record("ExchangeModel.SyncNoviceExchangeByServer");
  const std::string text = ServerManager::Instance().GetServerItem(noviceExchangeServerKey).value_or("");
  // With nothing on the server the local records stay as they were loaded.
  if (text.empty()) return;
  const std::vector<std::string> f = engine::Strings::Split(text, '|');
  // A field missing from a shorter text leaves the local value alone, while one that is present is
  // set to 0 before it is parsed.
  const auto int32At = [&f](size_t i, int32_t& out) {
    if (i >= f.size()) return;
    out = 0;
    engine::Strings::TryParse(f[i], out);
  };
  NoviceExchangeVO& r = exchangeVo;
  NoviceExchangeShopVO& s = exchangeShopVo;
  int32At(0, r.exchangeCongifId);
  // The start is a full 64-bit time: read as 32 bits, a run adopted after January 2038 would end at once.
  if (f.size() > 1) {
    r.openTime = 0;
    engine::Strings::TryParse(f[1], r.openTime);
  }
  int32At(2, r.exchangeIndex);
  int32At(3, r.progressGiftIndex);
  int32At(4, r.exchangeGoldFinish);
  int32At(5, s.exchangeDoubleStage);
  int32At(6, s.exchangeFurnitureStage);
  int32At(7, s.exchangeLeafStage);
  mCurrentConfig = GetIExchangeVoById(r.exchangeCongifId);
  if (mCurrentConfig) {
    // The phase is worked out from the clock, as the text does not carry it. With 100 running and
    // 50 showing, an elapsed 99 gives 1, 100 to 149 give 2, and 150 gives 3. Without a row the
    // phase is left unchanged.
    const int64_t elapsed = ExchangeNow() - r.openTime;
    const int64_t run = mCurrentConfig->continuousTime();
    r.activityState = elapsed < run ? 1 : elapsed < run + mCurrentConfig->showTime() ? 2 : 3;
  }
  // Written to the local records only; what came from the server is not sent back.
  SaveData();
  SaveShopData();
}

bool ExchangeModel::CheckOpen() const {
  const int32_t state = exchangeVo.activityState;
  if (state == 2) return true;
  if (state != 1) return false;
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* main = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  // A running event counts as closed while the main line's HasShowCollectPanel is set and no
  // exchange item setting is stored under ExchangeItemConfigKey. The showing phase returned
  // earlier and is not held back by this.
  if (main && main->HasShowCollectPanel && game->GetItem(GameDataModel::ExchangeItemConfigKey).value_or("").empty())
    return false;
  return true;
}

bool ExchangeModel::GetConditionAttain() {
  // Once met, the condition stays met for this model's lifetime and is not asked again; until then
  // each call asks anew.
  if (!conditionAttain) conditionAttain = ConditionCtrl::GetConditionById(UnlockConditionId);
  return conditionAttain;
}

void ExchangeModel::GetGameParams(int& itemId, int& minCount, int& maxCount) const {
  // Outside the running phase, or without a row, all three stay 0, so the caller never reads stale
  // values.
  itemId = minCount = maxCount = 0;
  if (exchangeVo.activityState != 1 || !mCurrentConfig) return;
  itemId = mCurrentConfig->exchangeItem;
  const auto [least, most] = mCurrentConfig->GetExchangeStageLimit();
  minCount = least;
  maxCount = most;
}

bool ExchangeModel::CheckRewardCanExchange(const ExchangeRewardData* reward) {
  // Only rewards of type 2 can qualify, and only while their skin is still locked; a null reward
  // gives false.
  if (!reward || reward->rewardType != 2) return false;
  const CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get();
  return skins && skins->isCosplayLock(reward->itemId, reward->num);
}

bool ExchangeModel::CheckRedPoint() {
  if (!CheckOpen() || !mCurrentConfig) return false;
  const int owned = ObjectManager::GetInstance().itemDataModel->GetItemNum(mCurrentConfig->exchangeItem, false);
  for (const ExchangeRewardData& reward : mCurrentConfig->GetRewardList()) {
    // A price equal to the amount owned is enough: 30 owned meets a price of 30, but not 31. The
    // first match ends the search.
    if (CheckRewardCanExchange(&reward) && reward.price <= owned) {
      // A side effect of the query: reachCondition leaves 0 the first time a reward is affordable,
      // and other values are kept.
      if (reachCondition == 0) reachCondition = 1;
      return true;
    }
  }
  return false;
}

void ExchangeModel::SetExchangeIndex() {
  ++exchangeVo.exchangeIndex;
  playShowAnim = true;
  SaveAll();
}

void ExchangeModel::SetExchangeByIndex(int index) {
  exchangeVo.exchangeIndex = index;
  SaveAll();
}

void ExchangeModel::SetStageRewardIndex(int index) {
  exchangeVo.progressGiftIndex = index;
  SaveAll();
}

void ExchangeModel::SetExchangeGoldFinish() {
  exchangeVo.exchangeGoldFinish = 1;
  SaveAll();
}

void ExchangeModel::UpdateStatus() {
  int32_t& state = exchangeVo.activityState;
  // Phases 0 and 3 are not touched by the clock: the first waits for UpdateLocalMarkData, the
  // second is final here.
  if (state == 0 || state == 3 || !mCurrentConfig) return;
  const int64_t elapsed = ExchangeNow() - exchangeVo.openTime;
  const int64_t run = mCurrentConfig->continuousTime();
  // A row without a showing time (-1) ends the run at the running phase's length.
  if (elapsed < run) return;
  if (elapsed < run + mCurrentConfig->showTime()) {
    if (state == 1) {
      // The phase must be 2 before OpenLeafGift is called, since that method returns in any other
      // phase.
      state = 2;
      OpenLeafGift();
      SaveAll();
    } else {
      // Tried again on later updates, so the gift still starts if its product was not available at
      // the change of phase; once started, StartOffer refuses.
      OpenLeafGift();
    }
    return;
  }
  // Also reached straight from phase 1 when the whole showing time passed between two updates; the
  // leaf gift is then not started.
  state = 3;
  SaveAll();
}

void ExchangeModel::UpdateLocalMarkData(bool isForcedOpen) {
  Orv::CallTrace::Record(std::string("ExchangeModel.UpdateLocalMarkData(") + (isForcedOpen ? "True" : "False") + ")");
  DiningCarModel* diningCar = ObjectManager::GetInstance().diningCarModel.get();
  // A run starts only when the dining car model exists with its local mark at 1 and holds no
  // period, no run has been started, and the unlock condition is met. A finished run stays at 3,
  // so this method does not start it again.
  if (!diningCar || diningCar->GetOpenLocalMark() != 1) return;
  if (diningCar->HoldsPeriod()) return;
  if (exchangeVo.activityState != 0) return;
  if (!GetConditionAttain()) return;
  if (!mCurrentConfig) {
    engine::Debug::LogError("ExchangeModel: exchange1 has no row 1; the event does not start");
    return;
  }
  exchangeVo.activityState = 1;
  exchangeVo.openTime = ExchangeNow();
  exchangeVo.exchangeCongifId = mCurrentConfig->exchangeID;
  exchangeVo.exchangeIndex = 0;
  playShowAnim = true;
  SaveAll();
  // Comes after the phase is set to 1, because AddExchangeMainPop queues nothing while CheckOpen
  // is false.
  AddExchangeMainPop(0);
  isFirstOpen = true;
}

// ---- offers

const ShopVO* ExchangeModel::Product(int32_t id) const {
  if (!mCurrentConfig) return nullptr;
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  return shop ? shop->GetShopVOById(id) : nullptr;
}

const ShopVO* ExchangeModel::GetFurnitureProduct() const {
  return mCurrentConfig ? Product(mCurrentConfig->FurnitureId()) : nullptr;
}
const ShopVO* ExchangeModel::GetDoubleLeafProduct() const {
  return mCurrentConfig ? Product(mCurrentConfig->DoubleLeafId()) : nullptr;
}
const ShopVO* ExchangeModel::GetLeafProduct() const { return mCurrentConfig ? Product(mCurrentConfig->LeafId()) : nullptr; }

// Starts an offer's clock at most once: stage must be 0, the product must exist and no start time
// may be set. startTime refers into the shop record, so the assignment is what SaveShopData
// stores. True means it started now, which callers use to queue the pop-up a single time.
bool ExchangeModel::StartOffer(int32_t stage, int64_t& startTime, const ShopVO* product) {
  if (stage != 0 || !product || startTime > 0) return false;
  startTime = ExchangeNow();
  SaveShopData();
  return true;
}

void ExchangeModel::OpenFurnitureGift() {
  if (StartOffer(exchangeShopVo.exchangeFurnitureStage, exchangeShopVo.exchangeFurnitureStarTime, GetFurnitureProduct()))
    AddExchangeMainPop(1);
}

void ExchangeModel::OpenDoubleLeaf() {
  // This offer starts in the running phase only, whereas the leaf gift below needs the showing
  // phase.
  if (exchangeVo.activityState != 1) return;
  if (StartOffer(exchangeShopVo.exchangeDoubleStage, exchangeShopVo.exchangeDoubleStarTime, GetDoubleLeafProduct()))
    AddExchangeMainPop(2);
}

void ExchangeModel::OpenLeafGift() {
  if (exchangeVo.activityState != 2) return;
  // The result is dropped, as no home pop-up is queued for the leaf gift.
  StartOffer(exchangeShopVo.exchangeLeafStage, exchangeShopVo.exchangeLeafStarTime, GetLeafProduct());
}

bool ExchangeModel::MayShow(int32_t stage, int64_t startTime, const ShopVO* product) const {
  // Checks stage, event, start and product, but not whether the offer's duration has passed.
  return stage == 0 && CheckOpen() && startTime > 0 && product;
}

bool ExchangeModel::CheckFurnitureOpen() const {
  const ShopVO* product = GetFurnitureProduct();
  if (!MayShow(exchangeShopVo.exchangeFurnitureStage, exchangeShopVo.exchangeFurnitureStarTime, product)) return false;
  const CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get();
  // The offer stays open while at least one of its skins is locked: with two skins, owning one
  // keeps it and owning both ends it. Without the skin model it counts as closed.
  for (const ItemRewardVO& reward : product->getSpecialRewardList())
    if (reward.itemType == ItemRewardType::Cosplay && skins && skins->isCosplayLock(reward.id, reward.itemValue)) return true;
  return false;
}

bool ExchangeModel::CheckDoubleLeafOpen() const {
  return MayShow(exchangeShopVo.exchangeDoubleStage, exchangeShopVo.exchangeDoubleStarTime, GetDoubleLeafProduct());
}

bool ExchangeModel::CheckLeafGiftOpen() const {
  return MayShow(exchangeShopVo.exchangeLeafStage, exchangeShopVo.exchangeLeafStarTime, GetLeafProduct());
}

// Like the two setters below, stores the stage in the local shop record and also sends it in the
// server text; any value but 0 keeps the offer from starting or showing.
void ExchangeModel::SetFurnitureGiftState(int stage) {
  exchangeShopVo.exchangeFurnitureStage = stage;
  SaveShopData();
  SaveDataToServer();
}

void ExchangeModel::SetDoubleLeafState(int stage) {
  exchangeShopVo.exchangeDoubleStage = stage;
  SaveShopData();
  SaveDataToServer();
}

void ExchangeModel::SetLeafGiftState(int stage) {
  exchangeShopVo.exchangeLeafStage = stage;
  SaveShopData();
  SaveDataToServer();
}

void ExchangeModel::VerifyOrderCallback(const ShopVO& shopVo) {
  verifiedOrders.Note("ExchangeModel", shopVo);
  const ShopVO* product = GetDoubleLeafProduct();
  // Every verified order is noted above, but only the double offer's product has its stage set
  // here, whether or not a view is open.
  if (product && shopVo.id == product->id) SetDoubleLeafState(1);
}

// ---- pop-ups and navigation

void ExchangeModel::AddExchangeMainPop(int type) {
  if (!CheckOpen()) return;
  // The type is the index into this list: 0 the exchange window, 1 the furniture offer, 2 the
  // double offer. Other values are turned away before the list is read.
  static constexpr MainPopId kIds[] = {MainPopId::EXCHANGE, MainPopId::EXCHANGE_FURNITURE, MainPopId::EXCHANGE_DOUBLE};
  if (type < 0 || type > 2) return;
  MainPopCheckData pop(kIds[type]);
  pop.state = 0;
  pop.isForcePop = true;
  MainPopManager::Instance().AddMainPop(pop, 0);
}

void ExchangeModel::UpdateCoplayChooseViewExit(bool isSingle) {
  Orv::CallTrace::Record(std::string("ExchangeModel.UpdateCoplayChooseViewExit(") + (isSingle ? "1" : "0") + ")");
  // Reported before the phase is checked, so closing the preview is counted even when the event
  // ended meanwhile.
  NoviceExchangeViewLogic::EventDotMethod(NoviceExchangeViewLogic::kPreviewCloseKind, isSingle ? 1 : 0);
  if (GetStatus() != 1 && GetStatus() != 2) return;
  auto data = std::make_shared<NoviceExchangeViewData>();
  // State 3 tells the window it came back from the skin chooser; the home icon opens it with 1.
  data->state = 3;
  Orv::ViewManager::Instance().ShowView<NoviceExchangeViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void ExchangeModel::PreviewViewExit() {
  // If the event ended during the preview, the furniture view does not come back.
  if (GetStatus() != 1 && GetStatus() != 2) return;
  auto data = std::make_shared<ExchangeFurnitureViewData>();
  data->state = 1;
  Orv::ViewManager::Instance().ShowView<ExchangeFurnitureViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void ExchangeModel::SetOpenNum(int32_t num) { Orv::CallTrace::Record("ExchangeModel.SetOpenNum(" + std::to_string(num) + ")"); }

void ExchangeModel::EventDotMethod(int dotType, int state, int giftType) {
  // The offers report like every gift offer pop-up.
  FurnitureGiftViewLogic::EventDotMethod(dotType, state, giftType);
}
