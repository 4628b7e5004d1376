/*
 * Keeps the boosts in one record that is loaded at start and saved after each change. Time and day
 * come from TimeManager, and the gold road is owned when its period id equals the current one.
 * Store orders, the server copy and the debug purchase all set that id and then raise the same
 * event, which lets open views redraw.
 */
#include "minigames/diceboard/RichManGiftModel.h"

#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "restaurantevents/EventParams.h"
#include "server/ServerManager.h"
#include "shop/ProductType.h"
#include "shop/ShopVO.h"

namespace {

int32_t RichManGiftTodayId() { return EventParams::Int(Orv::TimeManager::GetTodayDayID(), 0); }

int64_t RichManGiftNow() { return Orv::TimeManager::GetTimeStamp(true); }

void RichManGiftRaiseGoldRoad() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RICHMAN_GIFT_GOLDROAD_UPDATE);
}

}  // namespace

void RichManGiftModel::InitModel() {
  Orv::BaseModel::InitModel();
  // Starts from defaults, so values from an earlier start do not survive when nothing is stored.
  richManGiftVO = RichManGiftVO{};
  // A record that cannot be read (the reader reports it) leaves no boosts.
  if (auto text = GetItem(richManGiftKey); text && !text->empty() && !richManGiftVO.FromJsonOverwrite(*text))
    richManGiftVO = RichManGiftVO{};
  // A record written by hand or by an older build may lack the day pair.
  richManGiftVO.todayWatchVideoNum.resize(2, 0);
}

void RichManGiftModel::SaveUserPBData() {
  if (richManGiftKey.empty()) return;
  SaveItem(richManGiftKey, richManGiftVO.ToJson());
}

void RichManGiftModel::OpenNewPeriedRichGift(const std::string& RichManC, const std::string& giftPeriodID) {
  if (!RichManC.empty()) richManGiftVO.DoubleDiceConfig = RichManC;
  richManGiftVO.richmanGiftPeriodID = giftPeriodID;
  SaveUserPBData();
}

void RichManGiftModel::ClearPeriedRichGiftData() {
  richManGiftVO = RichManGiftVO{};
  SaveUserPBData();
  SetServerGoldRoad("");
}

std::array<int32_t, 2> RichManGiftModel::GetDoubleDiceConfig() const {
  // "2,45" gives 2 videos of 45 minutes; "2" or "2,45,1" has the wrong number of parts and gives 1
  // and 30.
  std::array<int32_t, 2> config{1, 30};
  if (richManGiftVO.DoubleDiceConfig.empty()) return config;
  const std::vector<int32_t> parts = EventParams::Ints(richManGiftVO.DoubleDiceConfig, ',', 0);
  if (parts.size() == 2) config = {parts[0], parts[1]};
  return config;
}

int32_t RichManGiftModel::GetTodayWatchVideoCount() const {
  const auto& day = richManGiftVO.todayWatchVideoNum;
  // A count stored under another day reads as 0 without being rewritten; the next finished video
  // replaces it.
  return day.size() >= 2 && day[0] == RichManGiftTodayId() ? day[1] : 0;
}

void RichManGiftModel::SetTodayWatchVideoCount() {
  auto& day = richManGiftVO.todayWatchVideoNum;
  day.resize(2, 0);
  const int32_t today = RichManGiftTodayId();
  if (day[0] != today) day = {today, 0};
  ++day[1];
  SaveUserPBData();
}

void RichManGiftModel::AddDoubleDiceEndtime() {
  const int64_t minutes = GetDoubleDiceConfig()[1];
  const int64_t now = RichManGiftNow();
  // With now at 1000 and 30 minutes to add, a stored end of 1600 becomes 3400, while an expired
  // end of 900 becomes 2800.
  const int64_t base = richManGiftVO.doubleDiceEndtime >= now ? richManGiftVO.doubleDiceEndtime : now;
  richManGiftVO.doubleDiceEndtime = base + minutes * 60;
  SaveUserPBData();
}

int64_t RichManGiftModel::GetDoubleDiceEndtime() const {
  const int64_t left = richManGiftVO.doubleDiceEndtime - RichManGiftNow();
  return left > 0 ? left : 0;
}

bool RichManGiftModel::HasGoldRoad() const {
  // Without this check two empty ids would match and the road would count as owned before any
  // period opened.
  if (richManGiftVO.richmanGiftPeriodID.empty()) return false;
  return richManGiftVO.goldRoadPeriodID == richManGiftVO.richmanGiftPeriodID;
}

void RichManGiftModel::VerifyOrderCallback(const ShopVO& shopVo) {
  if (shopVo.type != static_cast<int32_t>(ProductType::RICHMAC_GOLDROAD)) return;
  richManGiftVO.goldRoadPeriodID = richManGiftVO.richmanGiftPeriodID;
  SaveUserPBData();
  SetServerGoldRoad(richManGiftVO.goldRoadPeriodID);
  RichManGiftRaiseGoldRoad();
}

void RichManGiftModel::SyncServerGoldRoad() {
  // A local id wins over the server's. The id taken back may belong to an older period, in which
  // case HasGoldRoad stays false.
  if (!richManGiftVO.goldRoadPeriodID.empty()) return;
  const std::string stored = ServerManager::Instance().GetServerItem(ServerKey_goldRoadID).value_or("");
  if (stored.empty()) return;
  richManGiftVO.goldRoadPeriodID = stored;
  SaveUserPBData();
  RichManGiftRaiseGoldRoad();
}

// Leaves the server copy as it is, unlike a verified order.
void RichManGiftModel::BuyGoldRoad() {
  richManGiftVO.goldRoadPeriodID = richManGiftVO.richmanGiftPeriodID;
  SaveUserPBData();
  RichManGiftRaiseGoldRoad();
}

void RichManGiftModel::SetServerGoldRoad(const std::string& periodId) {
  ServerManager& server = ServerManager::Instance();
  server.SaveServerItem(ServerKey_goldRoadID, periodId);
  server.UpdateServerItemToServer();
}
