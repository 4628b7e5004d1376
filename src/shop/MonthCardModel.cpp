/*
 * Keeps the validity and daily claims of three month cards and applies purchases to them. A card's
 * grade is its place in the price-sorted product list, and the same number picks its record, its
 * server item and its local record. Loading reads the local records first and lays the server's
 * times over them. A verified purchase sets the claim time if the card had lapsed, then extends
 * the validity, then saves the counts; a daily claim moves the claim time alone.
 */
#include "shop/MonthCardModel.h"

#include "shop/MonthCardReceiveRewardsViewLogic.h"
#include "ui/ViewManager.h"

#include <algorithm>
#include <utility>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "server/ServerManager.h"
#include "shop/MonthCardReceiveRewardsViewLogic.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "skins/CosplayDataModel.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownSlotManager.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewManager.h"

namespace {
int64_t MonthCardNow() { return ServerManager::Instance().ServerTime(); }

// Drops the time of day, so two moments compare equal when they fall on the same local date.
Orv::DateTime MonthCardLocalDate(int64_t seconds) { return Orv::TimeManager::GetDateTimeByTimeSpan(seconds, true).Date(); }

double MonthCardPrice(const ShopVO& p, bool& ok) {
  double v = 0;
  ok = engine::Strings::TryParse(engine::Strings::Trim(p.price), v);
  return v;
}
}  // namespace

// A grade other than 0 or 1 falls to the high card's key, so callers must pass 0 to 2;
// SaveServerUserData checks this before it writes.
const char* MonthCardModel::ServerKey(int grade) {
  switch (grade) {
    case 0: return MonthCardLowItemKey;
    case 1: return MonthCardMiddleItemKey;
    default: return MonthCardHeightItemKey;
  }
}

// The order matters: the server's claim and finish times replace the local ones, while the buy and
// claim counts come from the local record alone.
void MonthCardModel::InitModel() {
  Orv::CallTrace::Record("MonthCardModel.InitModel");
  ParseDataFromDB();
  parseDataFromServer();
}

void MonthCardModel::ParseDataFromDB() {
  for (int i = 0; i < 3; ++i) {
    const std::string text = GetItem(std::string(MonthCardDBSaveDataKey) + std::to_string(i)).value_or("");
    if (text.empty()) continue;
    MonthCardItemData& card = *monthCardDataList[i];
    card.FromJsonOverwrite(text);
    // The counts go out with the analytics as they stand: a negative one is a damaged record.
    for (auto [count, name] : {std::pair{&card.totalBuyCount, "totalBuyCount"}, std::pair{&card.totalCliamCount, "totalCliamCount"}}) {
      if (*count >= 0) continue;
      engine::Debug::LogError("MonthCardModel: the record of grade " + std::to_string(i) + " has " + name + " " +
                              std::to_string(*count) + "; it counts 0");
      *count = 0;
    }
  }
}

void MonthCardModel::parseDataFromServer() {
  Orv::CallTrace::Record("MonthCardModel.parseDataFromServer");
  for (int i = 0; i < 3; ++i) {
    const std::string value = ServerManager::Instance().GetServerItem(ServerKey(i)).value_or("");
    if (value.empty()) continue;
    const std::vector<std::string> parts = engine::Strings::Split(value, ';');
    int64_t claim = 0, finish = 0;
    // Both numbers are parsed before either is stored, so a half-readable value changes neither
    // time. "1700000000;1702592000" is a claim with a finish 30 days (2592000 seconds) later.
    if (parts.size() != 2 || !engine::Strings::TryParse(parts[0], claim) || !engine::Strings::TryParse(parts[1], finish)) {
      engine::Debug::LogError(std::string("MonthCardModel: the server item ") + ServerKey(i) + " holds \"" + value +
                              "\", not \"claim;finish\"; the card is left as it was");
      continue;
    }
    monthCardDataList[i]->lastClaimRewardTime = claim;
    monthCardDataList[i]->finishTime = finish;
  }
}

const std::vector<ShopVO>& MonthCardModel::GetMonthCardShopList() {
  // An empty list is not treated as cached: while the shop has no month cards, each call looks
  // again.
  if (!monthCardShopVoList.empty()) return monthCardShopVoList;
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  if (!shop) return monthCardShopVoList;
  std::vector<ShopVO> cards;
  for (const ShopVO& p : shop->GetShopList())
    if (p.type == static_cast<int>(ProductType::MONTH_CARD) && cards.size() < 3) cards.push_back(p);
  // Prices are compared as numbers, since as text "9.99" would come after "19.99". Cards of equal
  // price keep their shop order.
  std::stable_sort(cards.begin(), cards.end(), [](const ShopVO& a, const ShopVO& b) {
    bool okA = false, okB = false;
    const double pa = MonthCardPrice(a, okA), pb = MonthCardPrice(b, okB);
    return okA && okB && pa < pb;
  });
  monthCardShopVoList = std::move(cards);
  return monthCardShopVoList;
}

int MonthCardModel::JudgeMonthCardProGrade(const ShopVO& product) {
  const std::vector<ShopVO>& list = GetMonthCardShopList();
  // Matches by shop id; the index found is the grade, and -1 means the product is not among the
  // listed cards.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].id == product.id) return static_cast<int>(i);
  return -1;
}

MonthCardItemData* MonthCardModel::GetMonthCardItemDataByShopVO(const ShopVO& product) {
  const int grade = JudgeMonthCardProGrade(product);
  if (grade < 0) return nullptr;
  MonthCardItemData* card = monthCardDataList[grade];
  // A card that has no local record still has grade -1, and both save methods skip such a card.
  // Filling the grade in here lets a first purchase, or a claim on a new device, be stored.
  if (card->monthCardGrade < 0) card->monthCardGrade = grade;
  return card;
}

// The finish second itself still counts as valid. A card never bought has finish time 0 and so is
// not valid.
bool MonthCardModel::JudgeMonthCardIsValid(const MonthCardItemData& card) const { return card.finishTime >= MonthCardNow(); }

int MonthCardModel::JudgeIntradayIsGetReward(const MonthCardItemData& card) const {
  if (!JudgeMonthCardIsValid(card)) return 1;
  // Compares calendar dates, not 24 hours: a claim at 23:50 gives state 3 until midnight and state
  // 2 from 00:00 on.
  return MonthCardLocalDate(MonthCardNow()) == MonthCardLocalDate(card.lastClaimRewardTime) ? 3 : 2;
}

int MonthCardModel::GetMonthCardRemainDays(const MonthCardItemData& card) const {
  if (JudgeIntradayIsGetReward(card) == 1) return 0;
  // Whole days, rounded down: 90000 seconds left give 1, and a valid card in its last 24 hours
  // gives 0. A result of 0 therefore does not prove that the card has run out.
  return static_cast<int>((card.finishTime - MonthCardNow()) / 86400);
}

bool MonthCardModel::JudgeHaveCanCliamReward() {
  if (!JudgeMonthCardSysOpen()) return false;
  return std::any_of(monthCardDataList.begin(), monthCardDataList.end(),
                     [this](const MonthCardItemData* c) { return JudgeIntradayIsGetReward(*c) == 2; });
}

bool MonthCardModel::JudgeUserHadBuyMonthCard() {
  // Asks for a server item as well as a valid time, so a card known from the local record alone
  // does not count as bought.
  for (int i = 0; i < 3; ++i)
    if (!ServerManager::Instance().GetServerItem(ServerKey(i)).value_or("").empty() && JudgeMonthCardIsValid(*monthCardDataList[i]))
      return true;
  return false;
}

std::vector<ShopVO> MonthCardModel::GetMonthCardViewShopList() {
  // Sorts a copy: the cached list must stay in price order, because its positions are the grades.
  std::vector<ShopVO> list = GetMonthCardShopList();
  auto rank = [this](const ShopVO& p) {
    const int grade = JudgeMonthCardProGrade(p);
    const int state = grade < 0 ? 1 : JudgeIntradayIsGetReward(*monthCardDataList[grade]);
    const int order = state == 2 ? 0 : state == 1 ? 1 : 2;
    // The state outweighs the grade, which stays below 10: a claimable high card ranks 2, a low
    // card not owned 10, and a middle card claimed today 21.
    return order * 10 + grade;
  };
  std::stable_sort(list.begin(), list.end(), [&](const ShopVO& a, const ShopVO& b) { return rank(a) < rank(b); });
  return list;
}

// Writes the server item but not the local record; the claim and purchase paths save that later
// through SaveUserDBData.
void MonthCardModel::SetClaimTime(MonthCardItemData& card) {
  card.lastClaimRewardTime = MonthCardNow();
  SaveServerUserData(card);
}

int MonthCardModel::ValidDays(int grade) {
  std::string text = StaticDataManager::GetInstance().getConfigConstant("MonthlyCardConfig").value_or("");
  // A missing constant takes this default without a log entry. With "30;60", grade 2 has no entry,
  // so it is logged and runs kDefaultDays.
  if (text.empty()) text = "30;30;30";
  const std::vector<std::string> parts = engine::Strings::Split(text, ';');
  int days = 0;
  if (grade < 0 || grade >= static_cast<int>(parts.size()) || !engine::Strings::TryParse(engine::Strings::Trim(parts[grade]), days) ||
      days <= 0) {
    engine::Debug::LogError("MonthCardModel: \"MonthlyCardConfig\" (" + text + ") has no day count for grade " +
                            std::to_string(grade) + "; the card runs " + std::to_string(kDefaultDays) + " days");
    return kDefaultDays;
  }
  return days;
}

void MonthCardModel::SetFinishTime(MonthCardItemData& card) {
  const int64_t span = static_cast<int64_t>(ValidDays(card.monthCardGrade)) * 86400;
  if (JudgeMonthCardIsValid(card)) {
    // Buying again while valid adds to the present end, so no paid days are lost: 5 days left and
    // a 30-day card make 35.
    card.finishTime += span;
  } else {
    // A lapsed card starts at midnight of its claim date, so the claim time must be set before
    // this call. Bought at 15:00 for 30 days, it ends 30 days after that day's 00:00, and the day
    // of purchase counts as the first.
    const Orv::DateTime start = MonthCardLocalDate(card.lastClaimRewardTime);
    card.finishTime = Orv::TimeManager::GetTimeStameByDateTime(start, true) + span;
  }
  SaveServerUserData(card);
}

void MonthCardModel::SaveServerUserData(const MonthCardItemData& card) {
  // A card whose grade was never filled in has no key to be stored under, so it is skipped.
  if (card.monthCardGrade < 0 || card.monthCardGrade > 2) return;
  ServerManager::Instance().SaveServerItem(ServerKey(card.monthCardGrade),
                                           std::to_string(card.lastClaimRewardTime) + ";" + std::to_string(card.finishTime));
}

void MonthCardModel::SaveUserDBData(const MonthCardItemData& card) {
  if (card.monthCardGrade < 0 || card.monthCardGrade > 2) return;
  SaveItem(std::string(MonthCardDBSaveDataKey) + std::to_string(card.monthCardGrade), card.ToJson());
}

void MonthCardModel::GrantDailyRewards(const ShopVO& product) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  for (const ItemVO& r : product.getDailyRewardList()) {
    items->ChangeItemNum(r.id, r.num, EItemChgReason::None, true);
    items->GetItem(r.id, r.num, EItemChgReason::None, InfoReportSource::MonthCard);
  }
}

std::optional<ItemRewardVO> MonthCardModel::FirstNotOwnedSkin(const ShopVO& product) {
  const CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get();
  // Without the skin model no ownership can be checked, and the first skin reward counts as not
  // owned.
  for (const ItemRewardVO& r : product.getSpecialRewardList())
    if (r.itemType == ItemRewardType::Cosplay && (!skins || skins->isCosplayLock(r.id, r.itemValue))) return r;
  return std::nullopt;
}

void MonthCardModel::VerifyOrderCallback(bool isReplay, const ShopVO& product) {
  verifiedOrders.Note("MonthCardModel", product);
  MonthCardItemData* card = GetMonthCardItemDataByShopVO(product);
  if (!card) {
    engine::Debug::LogError("MonthCardModel: the verified product " + std::to_string(product.id) +
                            " is not one of the month cards on sale; nothing is applied");
    return;
  }
  // Must be read before the times change: it decides whether today's reward is paid now, and after
  // SetFinishTime the card would look valid.
  const bool wasValid = JudgeMonthCardIsValid(*card);
  if (isReplay) {
    if (!wasValid) GrantDailyRewards(product);
    if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get()) shop->SendReplenishOrderEmail(product, !wasValid);
    if (const std::optional<ItemRewardVO> skin = FirstNotOwnedSkin(product)) {
      TownSlotManager::Instance().CreateCmdAndSaveStatuSaveCosplay(skin->id, skin->itemValue, -1, true);
      TownSlotManager::Instance().PlaySlotAllCmd(skin->id, {});
    }
  } else {
    // A live order grants nothing here; the view pays the daily reward and the skin when it opens,
    // so granting them here too would pay twice.
    ShowMonthCardRewardView({product, true, !wasValid, buyFormViewLogic});
  }
  // A renewed card keeps its claim time, so a reward not yet claimed today stays claimable. A
  // lapsed card needs the new claim time first, since SetFinishTime counts from it.
  if (!wasValid) SetClaimTime(*card);
  SetFinishTime(*card);
  // Comes last because it also saves the local record, which must hold the new times.
  EventDot(*card, product);
}

void MonthCardModel::ShowMonthCardRewardView(const MonthCardReceiveRewardsViewData& data) {
  shownRewardViews.push_back(data);
  // The view's opening grants, before the player sees anything.
  Orv::ViewManager::Instance().ShowView<MonthCardReceiveRewardsViewLogic>(
      std::make_shared<MonthCardReceiveRewardsViewData>(data), Orv::ViewManager::ViewLayer::POP, false);
}

bool MonthCardModel::ClaimDailyReward(const ShopVO& product) {
  MonthCardItemData* card = GetMonthCardItemDataByShopVO(product);
  // After a claim the state is 3, so a second call on the same day stops here and pays nothing.
  if (!card || JudgeIntradayIsGetReward(*card) != 2) return false;
  // The claim is recorded on the server and locally before the items are credited, and the event
  // goes out after both, so cells that redraw see the new state.
  SetClaimTime(*card);
  ++card->totalCliamCount;
  SaveUserDBData(*card);
  GrantDailyRewards(product);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW);
  engine::json::Value e = engine::json::Value::object();
  e["g_claim_type"] = card->monthCardGrade + 1;
  e["g_claim_day"] = GetMonthCardRemainDays(*card);
  e["g_claim_sum"] = card->totalCliamCount;
  AnalyticInit::OnEvent("g_monthlycard", engine::json::Dump(e));
  return true;
}

void MonthCardModel::EventDot(MonthCardItemData& card, const ShopVO& product) {
  // Counted and saved before the report is built, so "g_buy_sum" includes this purchase: the first
  // one sends 1.
  ++card.totalBuyCount;
  SaveUserDBData(card);
  ObjectManager& m = ObjectManager::GetInstance();
  ItemDataModel* items = m.itemDataModel.get();
  const Orv::GameDataVO* main = m.gameDataModel ? m.gameDataModel->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  const std::vector<int32_t> tasks = m.townTaskModel ? m.townTaskModel->GetDoingTaskList() : std::vector<int32_t>{};
  engine::json::Value e = engine::json::Value::object();
  e["g_coin_num"] = items ? items->GetItemNum(1001) : 0;
  e["g_diamond_num"] = items ? items->GetItemNum(1004) : 0;
  e["g_level_id"] = main ? main->stage : 0;
  e["g_task_id"] = tasks.empty() ? -1 : tasks.front();
  e["g_buy_sum"] = card.totalBuyCount;
  e["g_buy_state"] = JudgeMonthCardIsValid(card) ? 1 : 2;
  // The sign-in's view sits above the shop's folder, so it is known here by its layout's name (an
  // opened view is named after its layout, with the copy's mark).
  const Orv::BaseViewLogic* from = buyFormViewLogic.Get();
  const std::string fromName = from ? from->gameObject().name() : "";
  const bool fromSignIn = fromName == "SignInView" || fromName == "SignInView(Clone)";
  e["g_buy_scene"] = fromSignIn ? 1 : 2;
  // Grades count from 0 and the analytics from 1, so the low card is sent as 1 and the high card
  // as 3.
  e["g_buy_type"] = card.monthCardGrade + 1;
  e["g_buy_claim"] = product.obtain + ";" + product.specialObtain + ";" + product.dailyObtain;
  AnalyticInit::OnEvent("g_monthlycard", engine::json::Dump(e));
}
