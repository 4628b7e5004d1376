/*
 * Keeps the piggy bank's saved record and decides when the bank opens, fills and closes. InitModel
 * loads the record and makes sure it has a table row, whose limits are copied into the model's own
 * fields. From then on won levels add coins, CheckPiggyBankOpen starts a new round after enough
 * levels, and a purchase or an expired count-down ends the round through ClosePiggyBank. State
 * changes are followed by SaveData, which stores the record and hands it to the server manager.
 */
#include "shop/PiggyBankModel.h"

#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "platform/UserTagModel.h"
#include "player/GameDataModel.h"
#include "server/ServerManager.h"
#include "shop/PayEventData.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"

namespace {

int64_t PiggyNow() { return Orv::TimeManager::GetTimeStamp(true); }
int32_t PiggyLevelId() { return ObjectManager::GetInstance().gameDataModel->GetStageId(GameCSVType::MainLine); }

}  // namespace

PiggyBankModel::PiggyBankModel() {
  // Registered here and not in InitModel, so initialising the model again adds no second listener.
  Orv::EventManager::Instance().AddEventListener(UserEventType::OPEN_RECEIVE_REWARD,
                                                 engine::Bind(this, &PiggyBankModel::OnPurchaseComplete));
}

PiggyBankModel::~PiggyBankModel() {
  // Models live for the run; this only matters when tests tear the registry down before the bus.
  if (engine::Singleton<Orv::EventManager>::Exists())
    Orv::EventManager::Instance().RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD,
                                                      engine::Bind(this, &PiggyBankModel::OnPurchaseComplete));
}

void PiggyBankModel::InitModel() {
  Orv::CallTrace::Record("PiggyBankModel.InitModel");
  // The table must be in place before InitPiggyBankData, which may pick a row from it.
  piggyBankList = StaticDataManager::GetInstance().PiggyBankList.list;
  userPiggyBankVO = UserPiggyBankVO();
  const std::optional<std::string> saved = GetItem(std::string(userPiggyBankKey));
  if (saved && !saved->empty() && !userPiggyBankVO.FromJsonOverwrite(*saved))
    engine::Debug::LogError(std::string("PiggyBankModel: the saved record ") + userPiggyBankKey +
                            " cannot be read; a closed bank is kept");
  InitPiggyBankData();
}

void PiggyBankModel::SaveData() {
  const std::string record = userPiggyBankVO.ToJson();
  SaveItem(std::string(userPiggyBankKey), record);
  // The server pays a bank's order from the bank it knows: the record goes up as a server item with the
  // next upload (from the login on; a purchase uploads before it asks the store).
  if (engine::Singleton<ServerManager>::Exists()) ServerManager::Instance().SaveServerItem(userPiggyBankKey, record);
}

// Returns the first row of the type whose tag matches the player's, ignoring case. The pointer
// leads into piggyBankList and is good only until that list is reassigned; ChooseRow therefore
// copies the row.
const IPiggyBankVO* PiggyBankModel::GetPiggyBankVo(int wantedType) const {
  const std::string tag = engine::Utf8::ToLower(ObjectManager::GetInstance().userTagModel->GetUserTag());
  for (const IPiggyBankVO& row : piggyBankList)
    if (row.type == wantedType && engine::Utf8::ToLower(row.userTag) == tag) return &row;
  return nullptr;
}

void PiggyBankModel::ChooseRow() {
  // Type 1 serves players who have not bought a bank yet, type 2 those who have. With no match the
  // stored row is cleared.
  const IPiggyBankVO* row = GetPiggyBankVo(userPiggyBankVO.hadBuy ? 2 : 1);
  userPiggyBankVO.CurrentPBVo = row ? *row : IPiggyBankVO();
  if (!row)
    engine::Debug::LogWarning("PiggyBankModel: the table PiggyBank has no row of type " +
                              std::string(userPiggyBankVO.hadBuy ? "2" : "1") + " for the player's tag");
}

void PiggyBankModel::ResetPiggyData() {
  // Without a row the four numbers keep their previous values.
  if (!HasRow()) return;
  const IPiggyBankVO& row = userPiggyBankVO.CurrentPBVo;
  FullCoinNum = row.MaxCollectCoin;
  CenterCoinNum = row.MinCollectCoin;
  RemainTime = row.RemainTime;
  Coefficient = row.Coefficient;
}

bool PiggyBankModel::GetConditionAttain() {
  // Once met, the condition is remembered and not asked again, while the server shop flag and the
  // product list are checked on each call.
  if (!conditionAttain) conditionAttain = ConditionCtrl::GetConditionById(6);
  const bool listed = !ObjectManager::GetInstance().shopDataModel->GetAllShopList().empty();
  return conditionAttain && ProductModel::Instance().canUseServerShop && listed;
}

void PiggyBankModel::InitPiggyBankData() {
  bool changed = false;
  if (!HasRow()) {
    ChooseRow();
    changed = true;
  }
  ResetPiggyData();
  // A new record, or one emptied by ClosePiggyBank, is raised to the starting amount here.
  if (userPiggyBankVO.CurPiggyBankCoin < CenterCoinNum) {
    userPiggyBankVO.CurPiggyBankCoin = CenterCoinNum;
    changed = true;
  }
  // Covers only the very first opening. Closing leaves openTime set, so a finished bank is not
  // reopened at start-up but waits for CheckPiggyBankOpen.
  if (GetConditionAttain() && userPiggyBankVO.openTime <= 0) {
    userPiggyBankVO.openTime = PiggyNow();
    userPiggyBankVO.isOpen = true;
    // This one save also covers the row and coin changes made above, hence the return.
    SaveData();
    return;
  }
  if (changed) SaveData();
}

void PiggyBankModel::CheckPiggyBankOpen() {
  if (!GetConditionAttain() || userPiggyBankVO.isOpen) return;
  int32_t gap = 25;
  const std::string text = StaticDataManager::GetInstance().getConfigConstant("piggy_levelConfig", "");
  if (!text.empty() && !engine::Strings::TryParse(text, gap)) {
    engine::Debug::LogError("PiggyBankModel: piggy_levelConfig is not a number: '" + text + "'");
    // Restores the default, as a failed parse may have altered the value.
    gap = 25;
  }
  // With a gap of 25 and a bank that ended at level 40, level 64 returns here and level 65 opens
  // the next one.
  if (PiggyLevelId() < gap + userPiggyBankVO.LastOverPiggyBankLevel) return;
  // The row is chosen anew because a purchase may have changed its type; the limits must follow it
  // before the coins are set from CenterCoinNum.
  ChooseRow();
  ResetPiggyData();
  userPiggyBankVO.CurPiggyBankCoin = CenterCoinNum;
  userPiggyBankVO.openTime = PiggyNow();
  userPiggyBankVO.isOpen = true;
  userPiggyBankVO.isAutoOpenView = true;
  SaveData();
}

void PiggyBankModel::ChangeCollectCoin(int coins) {
  // A reference into the record, so the changes below are what SaveData writes.
  int32_t& c = userPiggyBankVO.CurPiggyBankCoin;
  if (c >= FullCoinNum) return;
  c += coins;
  // With a capacity of 500, 490 coins plus 20 is cut to 500 and the offer is flagged to open by
  // itself.
  if (c > FullCoinNum) {
    c = FullCoinNum;
    userPiggyBankVO.isAutoOpenView = true;
  }
  if (c < CenterCoinNum) c = CenterCoinNum;
  SaveData();
}

ShopVO* PiggyBankModel::RowProduct() {
  if (!HasRow()) return nullptr;
  // The catalogue's own entry: the bank writes its coins into it.
  return const_cast<ShopVO*>(ObjectManager::GetInstance().shopDataModel->GetShopVOById(userPiggyBankVO.CurrentPBVo.StoreId));
}

ShopVO* PiggyBankModel::GetCurPiggyBankProduct() {
  ShopVO* product = RowProduct();
  // Rewrites the catalogue entry's reward to the present total, for example "1001|300" for 300
  // coins, so call this again after the coins change.
  if (product) product->obtain = "1001|" + engine::NumberFormat::ToString(userPiggyBankVO.CurPiggyBankCoin);
  return product;
}

bool PiggyBankModel::judgePiggyBankOpen() {
  // Called first and unconditionally, so asking whether the bank is open also refreshes the
  // product's reward.
  const bool hasProduct = GetCurPiggyBankProduct() != nullptr;
  return userPiggyBankVO.isOpen && hasProduct && GetConditionAttain();
}

// Opened at 1000 with a RemainTime of 600, the bank has 200 left at 1400; zero or less means it
// has run out.
int64_t PiggyBankModel::GetCountDownTime() const { return userPiggyBankVO.openTime + RemainTime - PiggyNow(); }

void PiggyBankModel::SetAutoOpenView(bool value) {
  userPiggyBankVO.isAutoOpenView = value;
  SaveData();
}

void PiggyBankModel::ClosePiggyBank() {
  // A second close does nothing, so the ending level is not overwritten and the event is not
  // raised twice.
  if (!userPiggyBankVO.isOpen) return;
  userPiggyBankVO.isOpen = false;
  userPiggyBankVO.isAutoOpenView = false;
  userPiggyBankVO.LastOverPiggyBankLevel = PiggyLevelId();
  userPiggyBankVO.CurPiggyBankCoin = 0;
  // Saved before the event, so listeners find the bank already closed.
  SaveData();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::CLOSE_PIGGYBANK_EVENT);
}

void PiggyBankModel::VerifyOrderCallback(const ShopVO& product) {
  const ShopVO* own = RowProduct();
  if (!own || own->id != product.id) return;
  // Recorded and saved before closing, because ClosePiggyBank returns without saving when the bank
  // is already closed. The next ChooseRow then takes type 2.
  userPiggyBankVO.hadBuy = true;
  SaveData();
  ClosePiggyBank();
}

void PiggyBankModel::OnPurchaseComplete(int, const engine::EventData& data) {
  // The event carries the purchase as JSON text; other payloads, failed purchases and answers
  // without a product are ignored.
  if (!userPiggyBankVO.isOpen || data.kind() != engine::EventData::Kind::String) return;
  PayEventData pay;
  if (!pay.FromJsonOverwrite(data.AsString()) || !pay.isSuccess || !pay.hasShopVO) return;
  VerifyOrderCallback(pay.shopVO);
}
