/*
 * Keeps item counts, booster stacks and gain and use tallies in memory and mirrors them to the
 * local store, the server queue and analytics. ChangeItemNum checks a change first, then turns it
 * into a new stack, takes it from the existing stacks, or hands it to ApplyPlain for the plain
 * record. Saving compares each record's text with the text last written, so repeated save calls
 * cost no write. InitModel has to run first, with the item table loaded, because ChangeItemNum and
 * the expiry check look up table rows. UseItem and GetItem record tallies and reports but leave
 * the counts alone.
 */
#include "player/ItemDataModel.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "engine/scene/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "home/CommonRewardViewLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/AnalyticsModel.h"
#include "platform/InfoReport.h"
#include "player/GameDataModel.h"
#include "server/ServerManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "core/IItemVO.h"
#include "player/ItemVO.h"
#include "results/IStarBoxVO.h"

using engine::NumberFormat;

namespace {

std::string Num(int64_t v) { return NumberFormat::ToString(v); }

int64_t NowSeconds() { return Orv::TimeManager::GetTimeStamp(true); }

// Null means the item has no analytics property, and ApplyPlain then reports nothing for it.
const char* UserPropertyOf(int itemID) {
  switch (itemID) {
    case 1001: return "g_user_current_coin_num";
    case 1002: return "g_user_star_num";
    case 1004: return "g_user_current_diamond_num";
    case 2001: return "g_user_current_flash_num";
    case 2002: return "g_current_tip_num";
    case 2003: return "g_user_current_finger_num";
    default: return nullptr;
  }
}

// A JSON object of item id -> integer count; false when any member is not that.
bool ReadCountMap(const std::string& text, engine::OrderedDict<int32_t, int32_t>& out) {
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(text, v) || !v.is_object()) return false;
  // Filled apart from out, so a bad member late in the object leaves the caller's map untouched:
  // the text is taken whole or not at all.
  engine::OrderedDict<int32_t, int32_t> map;
  for (auto it = v.begin(); it != v.end(); ++it) {
    int32_t id = 0;
    if (!engine::Strings::TryParse(it.key(), id) || !it.value().is_number_integer()) return false;
    // Read as 64 bits first, so that a count such as 3000000000 is refused instead of being cut
    // down to 32 bits.
    const int64_t n = it.value().get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return false;
    map.insert_or_assign(id, static_cast<int32_t>(n));
  }
  out = std::move(map);
  return true;
}

// JSON keys are strings, so ids are written as text: a change of -5 on item 1001 becomes
// {"1001":-5}.
std::string CountMapJson(const engine::OrderedDict<int32_t, int32_t>& map) {
  engine::json::Value o = engine::json::Value::object();
  for (const auto& [id, n] : map) o[Num(id)] = n;
  return engine::json::Dump(o);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void ItemDataModel::InitModel() {
  Orv::CallTrace::Record("ItemDataModel.InitModel");  // the registry's start order stays observable
  // All five records are loaded before CheckLimitItem, because that call saves all five; a map
  // still unloaded at that point would overwrite its stored record.
  itemMap = DicFromJson<int32_t, ItemVO>(GetItem(itemMapKey).value_or("")).value_or(decltype(itemMap){});
  foodMap = DicFromJson<int32_t, ItemVO>(GetItem(foodMapKey).value_or("")).value_or(decltype(foodMap){});
  itemUsedMap = DicFromJson<int32_t, int32_t>(GetItem(itemUsedMapKey).value_or("")).value_or(decltype(itemUsedMap){});
  itemGetMap = DicFromJson<int32_t, int32_t>(GetItem(itemGetMapKey).value_or("")).value_or(decltype(itemGetMap){});
  LoadLimitMap(GetItem(limitItemMapKey).value_or(""));
  // Trims first and sums afterwards, so the reported amounts exclude expired stacks. A stack whose
  // table row is not found is dropped here too, which is why the item table must be ready.
  CheckLimitItem();
  InitLimitItemNum();
  InitChallengeItem();
}

// A bad key or a non-object entry costs only itself, while text that is no JSON object costs all
// stacks. The lists are not sorted here, as LimitMapText writes them in the order they are held.
void ItemDataModel::LoadLimitMap(const std::string& text) {
  limitItemMap.clear();
  if (text.empty()) return;
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(text, v) || !v.is_object()) {
    engine::Debug::LogError("ItemDataModel: the stored time-limited stacks are unreadable; starting without them");
    return;
  }
  for (auto it = v.begin(); it != v.end(); ++it) {
    int32_t booster = 0;
    if (!engine::Strings::TryParse(it.key(), booster) || !it.value().is_array()) continue;
    std::vector<ItemVO> stacks;
    for (const auto& s : it.value()) {
      if (!s.is_object()) continue;
      stacks.emplace_back(engine::json::GetInt(s, "id"), engine::json::GetInt(s, "num"),
                          engine::json::GetInt64(s, "startTime"));
    }
    limitItemMap.insert_or_assign(booster, std::move(stacks));
  }
}

// Both tests must hold: id 5000 is left out, while 5001 counts if its type is Cookbook. The rows
// are copied into the list.
void ItemDataModel::InitChallengeItem() {
  challengeItems.clear();
  for (const IItemVO& row : StaticDataManager::GetInstance().ItemMap.list)
    if (row.id > 5000 && row.type == static_cast<int>(EItemType::Cookbook)) challengeItems.push_back(row);
}

// Sums by the stack's own item id, not by the booster it is filed under: two stacks of one id with
// 2 and 3 give one entry of 5.
void ItemDataModel::InitLimitItemNum() {
  limitItemNumMap.clear();
  for (const auto& [booster, stacks] : limitItemMap)
    for (const ItemVO& s : stacks) limitItemNumMap[s.id] += s.num;
  ReportLimitItems();
}

void ItemDataModel::ReportLimitItems() {
  std::string list;
  for (const auto& [id, n] : limitItemNumMap) list += Num(id) + ":" + Num(n) + ",";
  engine::Debug::Log("[g_user_limit_item]:" + list);
  AnalyticInit::OnUserSet("g_user_limit_item", list);
}

// ---------------------------------------------------------------- queries

engine::OrderedDict<int32_t, ItemVO>& ItemDataModel::MapOf(int itemID) {
  // ApplyPlain and SyncServerData make the same choice by type; a differing one would split an
  // item's count over two maps.
  return ItemVO::GetItemType(itemID) == EItemType::CookFood ? foodMap : itemMap;
}

int ItemDataModel::PlainNum(int itemID) {
  const ItemVO* r = MapOf(itemID).get(itemID);
  return r ? r->num : 0;
}

// With hasLimit this is more than a read: expired stacks may be removed, saved and reported first.
// The stack map is keyed by booster id, so itemID has to be the booster's for its stacks to count.
int ItemDataModel::GetItemNum(int itemID, bool hasLimit) {
  int64_t n = PlainNum(itemID);
  if (hasLimit) {
    ExpireStacks();
    if (const auto* stacks = limitItemMap.get(itemID))
      for (const ItemVO& s : *stacks) n += s.num;
  }
  // The sum is kept in 64 bits and clamped, so stacks on top of a large plain count stop at the
  // 32-bit limit instead of wrapping to a negative number.
  return static_cast<int>(std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The change is signed and a spend is negative: with 3 held, -3 leaves 0 and passes, -4 fails.
bool ItemDataModel::judgeItemEnough(int itemID, int nOriginalChgNum) {
  return static_cast<int64_t>(GetItemNum(itemID, true)) + nOriginalChgNum >= 0;
}

const ItemVO* ItemDataModel::GetItemByID(int itemID) {
  if (IsBooster(itemID)) {
    ExpireStacks();
    const auto* stacks = limitItemMap.get(itemID);
    if (!stacks) return nullptr;
    // The pointer leads into the stack list itself, so it is good only until the next grant, spend
    // or expiry.
    if (!stacks->empty()) return &stacks->front();
  }
  return MapOf(itemID).get(itemID);
}

std::string ItemDataModel::GetUICoin() { return ItemVO::GetItemFormat(GetItemNum(static_cast<int>(EItemID::Coin))); }

std::string ItemDataModel::GetItemNum_K(EItemID id) { return ItemVO::GetItemFormat(GetItemNum(static_cast<int>(id))); }

int ItemDataModel::GetItemGetMap(int itemID) const {
  const int32_t* n = itemGetMap.get(itemID);
  return n ? *n : 0;
}

int ItemDataModel::GetItemUsedMap(int itemID) const {
  const int32_t* n = itemUsedMap.get(itemID);
  return n ? *n : 0;
}

const IItemVO* ItemDataModel::GetIItemVOById(int id) const { return StaticDataManager::GetInstance().ItemMap.GetItem(id); }

int ItemDataModel::GetChallengeItemRandom() const {
  // Without challenge dishes the CookBook id is the answer, which keeps the index below from
  // reaching into an empty list.
  if (challengeItems.empty()) return static_cast<int>(EItemID::CookBook);
  return challengeItems[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(challengeItems.size())))].id;
}

int ItemDataModel::GetSaveSignNoReadyCount() { return engine::Strings::ToInt(GetItem(signVideoNoReady).value_or("")); }

void ItemDataModel::SaveSignInNoReady() { SaveItem(signVideoNoReady, Num(GetSaveSignNoReadyCount() + 1)); }

// ---------------------------------------------------------------- stacks

bool ItemDataModel::IsExpired(const ItemVO& stack, int64_t now) const {
  // Lifetime counts hours and startTime seconds: a start of 1000 with lifetime 2 is expired from
  // 1000 + 7200 = 8200 on, that second included. A stack without a row is not called expired;
  // CheckLimitItem drops it by a test of its own.
  const IItemVO* row = GetIItemVOById(stack.id);
  return row && now >= stack.startTime + static_cast<int64_t>(row->lifetime) * 3600;
}

void ItemDataModel::SortByTime(std::vector<ItemVO>& stacks) const {
  // One clock reading serves the whole sort, so the compared times stay consistent. A 24-hour
  // stack granted now goes ahead of a 72-hour one granted a day ago, with 24 hours left against
  // 48.
  const int64_t now = NowSeconds();
  auto remaining = [&](const ItemVO& s, int64_t& out) {
    const IItemVO* row = GetIItemVOById(s.id);
    if (!row) return false;
    out = s.startTime + static_cast<int64_t>(row->lifetime) * 3600 - now;
    return true;
  };
  // Equal times keep their order; a stack without a row compares equal to every other.
  std::stable_sort(stacks.begin(), stacks.end(), [&](const ItemVO& a, const ItemVO& b) {
    int64_t ra = 0, rb = 0;
    return remaining(a, ra) && remaining(b, rb) && ra < rb;
  });
}

void ItemDataModel::ExpireStacks() {
  // The loops only look, so a call that finds nothing expired writes and reports nothing.
  const int64_t now = NowSeconds();
  for (const auto& [booster, stacks] : limitItemMap)
    for (const ItemVO& s : stacks)
      if (IsExpired(s, now)) {
        // CheckLimitItem replaces the vectors these loops walk, so they must end here. It covers
        // every booster in one pass but leaves the sums alone, hence the rebuild.
        CheckLimitItem();
        InitLimitItemNum();
        return;
      }
}

void ItemDataModel::CheckLimitItem() {
  const int64_t now = NowSeconds();
  for (auto& [booster, stacks] : limitItemMap) {
    // Survivors are gathered in their old order, so the soonest-expiring stack stays in front.
    std::vector<ItemVO> kept;
    for (const ItemVO& s : stacks) {
      if (s.num > 0 && GetIItemVOById(s.id) && !IsExpired(s, now)) {
        kept.push_back(s);
        continue;
      }
      // What is left in a dropped stack counts as used, under the stack's own id. The last
      // argument is 1 here, where ChangeItemNum passes 0 for a spend.
      UseItem(s.id, s.num, EItemChgReason::None, InfoReportSource::None, 1);
    }
    // A booster that lost all its stacks keeps its entry with an empty list, which GetItemByID
    // treats differently from no entry.
    stacks = std::move(kept);
  }
  // The saves inside UseItem ran before the current list was replaced, so this one is needed to
  // store the trimmed stacks.
  SaveItemMapData();
}

void ItemDataModel::LimitItemAnalytic(int itemID, int n) {
  const IItemVO* row = GetIItemVOById(itemID);
  // Rows without a lifetime or a related item stay out of this tally. n is signed: an entry of 3
  // given -3 falls to 0 and is erased, so it leaves the report.
  if (!row || row->lifetime == 0 || row->relatedID == 0) return;
  int32_t& sum = limitItemNumMap[itemID];
  sum += n;
  if (sum < 1) limitItemNumMap.erase(itemID);
  ReportLimitItems();
}

std::string ItemDataModel::LimitItemServerText() const {
  // The booster id is left out, since SyncServerLimitItem finds it again through the row's
  // relatedID.
  std::string text;
  for (const auto& [booster, stacks] : limitItemMap)
    for (const ItemVO& s : stacks) text += Num(s.id) + "," + Num(s.num) + "," + Num(s.startTime) + ";";
  return text;
}

void ItemDataModel::SaveLimitItemToServer() {
  ServerManager::Instance().SaveServerItem(limitItemServerKey, LimitItemServerText());
}

// ---------------------------------------------------------------- changes

int ItemDataModel::ChangeItemNum(int itemID, int nOriginalChgNum, EItemChgReason vReason, bool needNotice) {
  // The checks stand before the change itself, so a refusal has nothing to undo.
  const IItemVO* row = GetIItemVOById(itemID);
  if (nOriginalChgNum == 0 || !row) return -1;
  const int64_t withStacks = static_cast<int64_t>(GetItemNum(itemID, true)) + nOriginalChgNum;  // expires first
  if (withStacks < 0) return -1;
  // Looks at the plain count alone and keeps the 32-bit addition in ApplyPlain from overflowing.
  if (static_cast<int64_t>(PlainNum(itemID)) + nOriginalChgNum > std::numeric_limits<int32_t>::max()) {
    engine::Debug::LogError("ChangeItemNum: item " + Num(itemID) + " would pass the largest count; refused");
    return -1;
  }
  // The running board counts only changes that happen.
  const auto& level = GameViewLogicData::m_Instance().m_stageData;
  if (level && level->m_NowPlaneData) level->m_NowPlaneData->ChangeItemNum(itemID, nOriginalChgNum, vReason);

  // A timed grant is filed under the row's relatedID, while the event and the tally carry the
  // stack item's own id. The value returned here is the amount granted, not a total.
  if (nOriginalChgNum > 0 && row->lifetime >= 1) {
    auto& stacks = limitItemMap[row->relatedID];
    stacks.emplace_back(itemID, nOriginalChgNum, NowSeconds());
    SortByTime(stacks);
    SaveItemMapData();
    SaveLimitItemToServer();
    if (needNotice) Orv::EventManager::Instance().DispatchEvent(UserEventType::ITEM_UPDATE, itemID);
    LimitItemAnalytic(itemID, nOriginalChgNum);
    return nOriginalChgNum;
  }

  if (nOriginalChgNum < 0 && IsBooster(itemID)) {
    auto* stacks = limitItemMap.get(itemID);
    if (!stacks) {
      UseItem(itemID, -nOriginalChgNum, EItemChgReason::CutStock, InfoReportSource::UIGame, 0);
      return ApplyPlain(itemID, nOriginalChgNum, needNotice);
    }
    // Stacks pay first, from the front, and the plain count covers the rest. With stacks of 2 and
    // 3, plain 5 and a spend of 6, remaining goes -6, -4, -1 and the plain count ends at 4. A
    // spend of 4 ends in the second stack, which keeps 1.
    int remaining = nOriginalChgNum;  // negative: what is left to spend
    while (!stacks->empty()) {
      ItemVO& first = stacks->front();
      if (first.num + remaining >= 0) {
        first.num += remaining;
        // Taken before the erase, after which first no longer refers to this stack.
        const int stackId = first.id;
        if (first.num <= 0) stacks->erase(stacks->begin());
        LimitItemAnalytic(stackId, remaining);
        UseItem(itemID, -remaining, EItemChgReason::CutStock, InfoReportSource::UIGame, 0);
        SaveLimitItemToServer();
        SaveItemMapData();
        if (needNotice) Orv::EventManager::Instance().DispatchEvent(UserEventType::ITEM_UPDATE, itemID);
        return GetItemNum(itemID, true);
      }
      // Copied because the erase destroys the element that first refers to, and its id and amount
      // are needed afterwards.
      const ItemVO spent = first;
      stacks->erase(stacks->begin());
      LimitItemAnalytic(spent.id, -spent.num);
      UseItem(itemID, spent.num, EItemChgReason::CutStock, InfoReportSource::UIGame, 0);
      remaining += spent.num;
    }
    // remaining is still below zero here, since a stack that covers it exactly ends in the branch
    // above. The check on the total ensured that the plain count can bear the rest.
    UseItem(itemID, -remaining, EItemChgReason::CutStock, InfoReportSource::UIGame, 0);
    const int result = ApplyPlain(itemID, remaining, needNotice);
    SaveLimitItemToServer();
    return result;
  }
  return ApplyPlain(itemID, nOriginalChgNum, needNotice);
}

int ItemDataModel::ApplyPlain(int itemID, int change, bool needNotice) {
  const bool food = ItemVO::GetItemType(itemID) == EItemType::CookFood;
  auto& map = food ? foodMap : itemMap;
  // A first grant creates the record at 0 before adding. No bounds are tested here; ChangeItemNum
  // has done so before calling.
  ItemVO& record = map.try_emplace(itemID, itemID, 0).first->second;
  record.num += change;
  // Taken before the event goes out, so the return value belongs to this change even if a listener
  // alters the item again.
  const int result = record.num;
  SaveItemMapData();
  SaveItemToServer(itemID, change);
  if (needNotice)
    Orv::EventManager::Instance().DispatchEvent(food ? UserEventType::FOOD_ITEM_UPDATE : UserEventType::ITEM_UPDATE, itemID);
  if (const char* property = UserPropertyOf(itemID)) AnalyticInit::OnUserSet(property, result);
  return result;
}

// Sends the signed difference, not the new total, just as DataConflictChange does.
void ItemDataModel::SaveItemToServer(int itemID, int change) {
  engine::OrderedDict<int32_t, int32_t> delta;
  delta.insert_or_assign(itemID, change);
  ServerManager::Instance().UpdateDataToServer("items", CountMapJson(delta));
}

void ItemDataModel::UseItem(int itemID, int nOriginalChgNum, EItemChgReason reason, InfoReportSource infoSource,
                            int limitUseType) {
  // ChangeItemNum already calls this for booster spends, so a second call for the same spend would
  // count it twice. The tally is raised first so that the booster total in the event below
  // includes this use.
  itemUsedMap[itemID] += nOriginalChgNum;
  SaveItemMapData();
  InfoReport::ReportPropInfo(itemID, nOriginalChgNum, reason, infoSource, false, limitUseType);
  if (IsBooster(itemID))
    if (auto* analytics = ObjectManager::GetInstance().analyticsModel.get())
      analytics->OnFirebaseEvent(FirebaseEventType::useProp_h_prop,
                                 GetItemUsedMap(2001) + GetItemUsedMap(2002) + GetItemUsedMap(2003));
}

void ItemDataModel::GetItem(int itemID, int nOriginalChgNum, EItemChgReason reason, InfoReportSource infoSource) {
  // ChangeItemNum does not call this, so a grant is tallied as a gain only when its caller does so
  // as well, as OpenStarBox does.
  itemGetMap[itemID] += nOriginalChgNum;
  // The cache takes the written text, so the next SaveItemMapData does not write the same tally
  // again.
  lastItemGetMapKey = DicToJson(itemGetMap);
  SaveItem(itemGetMapKey, lastItemGetMapKey);
  InfoReport::ReportPropInfo(itemID, nOriginalChgNum, reason, infoSource, true, 0);
}

void ItemDataModel::WriteIfChanged(const std::string& key, const std::string& text, std::string& last) {
  // last starts empty, so the first save after start writes each record that has any text.
  if (text == last) return;
  SaveItem(key, text);
  last = text;
}

// Counterpart of LoadLimitMap: key names and nesting must match there, or stored stacks cannot be
// read at the next start.
std::string ItemDataModel::LimitMapText() const {
  engine::json::Value o = engine::json::Value::object();
  for (const auto& [booster, stacks] : limitItemMap) {
    engine::json::Value list = engine::json::Value::array();
    for (const ItemVO& s : stacks) {
      engine::json::Value item = engine::json::Value::object();
      item["id"] = s.id;
      item["num"] = s.num;
      item["startTime"] = s.startTime;
      list.push_back(std::move(item));
    }
    o[Num(booster)] = std::move(list);
  }
  return engine::json::Dump(o);
}

void ItemDataModel::SaveItemMapData() {
  WriteIfChanged(itemMapKey, DicToJson(itemMap), lastSaveItemMap);
  WriteIfChanged(foodMapKey, DicToJson(foodMap), lastFoodMapKey);
  WriteIfChanged(limitItemMapKey, LimitMapText(), lastSaveLimitItemMap);
  WriteIfChanged(itemUsedMapKey, DicToJson(itemUsedMap), lastItemUsedMapKey);
  WriteIfChanged(itemGetMapKey, DicToJson(itemGetMap), lastItemGetMapKey);
}

bool ItemDataModel::OpenStarBox(int boxId) {
  StaticDataManager& sdm = StaticDataManager::GetInstance();
  if (const IStarBoxVO* box = sdm.StarBoxMap.GetItem(boxId)) {
    // The price first: a box whose stars are lacking grants nothing and stays the current box.
    if (box->Count > 0 && ChangeItemNum(static_cast<int>(EItemID::ComboStar), -box->Count, EItemChgReason::None, true) < 0) {
      engine::Debug::LogWarning("OpenStarBox: not enough combo stars for box " + Num(boxId));
      return false;
    }
    // The text "2001|2;1001|50" stands for 2 of item 2001 and 50 of item 1001. A malformed pair is
    // skipped and the others are still handled.
    for (const auto& piece : engine::Strings::Split(box->reward, ';')) {
      const auto fields = engine::Strings::Split(piece, '|');
      int32_t id = 0, count = 0;
      if (fields.size() != 2 || !engine::Strings::TryParse(fields[0], id) || !engine::Strings::TryParse(fields[1], count))
        continue;
      if (id == 0 || count <= 0) continue;
      ChangeItemNum(id, count, EItemChgReason::None, false);
      GetItem(id, count, EItemChgReason::None, InfoReportSource::UIResult);
    }
  } else {
    engine::Debug::LogError("OpenStarBox Error! " + Num(boxId));
  }
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  if (!progress || !progress->gameDataVO) return true;
  // Box ids are taken as consecutive: without a row for boxId + 1, StarBoxId becomes the largest
  // 32-bit value.
  if (sdm.StarBoxMap.GetItem(boxId + 1)) {
    progress->gameDataVO->StarBoxId = boxId + 1;
    progress->SaveGameData(GameCSVType::None);
  } else {
    progress->gameDataVO->StarBoxId = std::numeric_limits<int32_t>::max();
  }
  return true;
}

bool ItemDataModel::GrantInitialItems() {
  const auto value = StaticDataManager::GetInstance().getConfigConstant("InitialItem");
  if (!value) {
    engine::Debug::LogError("ItemDataModel: no \"InitialItem\" constant; no initial items");
    return false;
  }
  // The separators are the reverse of those in star box rewards: "1001;200|2002;3" means 200 of
  // item 1001 and 3 of item 2002.
  for (const auto& entry : engine::Strings::Split(*value, '|')) {
    const auto fields = engine::Strings::Split(entry, ';');
    engine::Debug::Log("InitialItem entry: " + entry);
    if (fields.size() != 2) continue;
    const int32_t id = engine::Strings::ToInt(fields[0]);
    const int32_t count = engine::Strings::ToInt(fields[1]);
    if (id > 0 && count > 0) ChangeItemNum(id, count, EItemChgReason::None, true);
  }
  return true;
}

// ---------------------------------------------------------------- reward pop-up

namespace {
// The pop-up's data common to every way of opening it; the start point is left to the caller.
std::shared_ptr<CommonRewardViewData> RewardData(const ItemVO& itemVo, std::function<void()> callBack,
                                                 engine::Transform* endTrans, RewardType type,
                                                 std::vector<engine::EventData> args) {
  // Only describes the pop-up; no count changes here, so the grant itself is a separate call.
  auto data = std::make_shared<CommonRewardViewData>();
  data->rewardVo = itemVo;
  data->callBack = std::move(callBack);
  // Copies the position as it is at opening time; without an end transform posEnd keeps its
  // default.
  if (endTrans) data->posEnd = endTrans->position();
  data->rewardType = type;
  data->endTrans = endTrans;
  data->paramsArgs = std::move(args);
  return data;
}

void ShowRewardView(std::shared_ptr<CommonRewardViewData> data) {
  Orv::ViewManager::Instance().ShowView<CommonRewardViewLogic>(std::move(data), Orv::ViewManager::ViewLayer::POP);
}
}  // namespace

void ItemDataModel::OpenRewardView(const ItemVO& itemVo, std::function<void()> callBack, engine::Transform* startTrans,
                                   engine::Transform* endTrans, RewardType type, std::vector<engine::EventData> args) {
  auto data = RewardData(itemVo, std::move(callBack), endTrans, type, std::move(args));
  if (startTrans) data->posStar = startTrans->position();
  ShowRewardView(std::move(data));
}

void ItemDataModel::OpenRewardView(const ItemVO& itemVo, engine::Vector3 startPos, std::function<void()> callBack,
                                   engine::Transform* endTrans, RewardType type, engine::GameObject* flyingObj,
                                   std::vector<engine::EventData> args) {
  auto data = RewardData(itemVo, std::move(callBack), endTrans, type, std::move(args));
  data->posStar = startPos;
  data->instantiateGameObj = flyingObj;
  ShowRewardView(std::move(data));
}

void ItemDataModel::OpenRewardViewDirect(const ItemVO& itemVo, std::function<void()> callBack,
                                         engine::Transform* startTrans, engine::Transform* endTrans, RewardType type,
                                         bool isClockwise, std::vector<engine::EventData> args) {
  auto data = RewardData(itemVo, std::move(callBack), endTrans, type, std::move(args));
  if (startTrans) data->posStar = startTrans->position();
  data->isClockwise = isClockwise;
  ShowRewardView(std::move(data));
}

// ---------------------------------------------------------------- server

void ItemDataModel::SyncServerData(const std::string& dataJson, bool needNotice) {
  engine::OrderedDict<int32_t, int32_t> counts;
  if (!ReadCountMap(dataJson, counts)) {
    engine::Debug::LogError("ItemDataModel: server item counts are unreadable: " + dataJson);
    return;
  }
  // Counts are replaced, not added, and no delta is queued because the numbers come from the
  // server. Items missing from its list keep their local count.
  for (const auto& [id, n] : counts) {
    const bool food = ItemVO::GetItemType(id) == EItemType::CookFood;
    auto& map = food ? foodMap : itemMap;
    map.try_emplace(id, id, 0).first->second.num = n;
    if (needNotice)
      Orv::EventManager::Instance().DispatchEvent(food ? UserEventType::FOOD_ITEM_UPDATE : UserEventType::ITEM_UPDATE, id);
  }
  SaveItemMapData();
}

void ItemDataModel::DataConflictChange(const std::string& dataJson) {
  engine::OrderedDict<int32_t, int32_t> server;
  if (!ReadCountMap(dataJson, server)) {
    engine::Debug::LogError("ItemDataModel: server item counts are unreadable: " + dataJson);
    return;
  }
  if (server.empty()) return;
  engine::OrderedDict<int32_t, int32_t> deltas;
  for (const auto& [id, n] : server) {
    auto& map = MapOf(id);
    if (const ItemVO* local = map.get(id)) {
      // Local minus server: 7 here against 10 there queues -3. Equal counts need no delta, and a
      // negative local count is not pushed.
      if (local->num >= 0 && local->num != n) deltas.insert_or_assign(id, local->num - n);
    } else {
      map.try_emplace(id, id, n);  // stored with the next save of the maps
    }
  }
  ServerManager::Instance().UpdateDataToServer("items", CountMapJson(deltas));
}

engine::OrderedDict<int32_t, int32_t> ItemDataModel::GetItemDataToServer() {
  engine::OrderedDict<int32_t, int32_t> out;
  // Only plain counts go in, not stacks. Should an id sit in both maps, the itemMap count stays,
  // as try_emplace does not overwrite.
  for (const auto& [id, r] : itemMap) out.try_emplace(id, r.num);
  for (const auto& [id, r] : foodMap) out.try_emplace(id, r.num);
  AnalyticInit::GetLocalDataAnalytic(1);
  return out;
}

void ItemDataModel::SyncServerLimitItem() {
  const std::string text = ServerManager::Instance().GetServerItem(limitItemServerKey).value_or("");
  // An empty text leaves the local stacks in place. Any other text replaces them instead of
  // merging, so a stack known to both sides is not doubled.
  if (!text.empty()) {
    limitItemMap.clear();
    for (const auto& piece : engine::Strings::Split(text, ';')) {
      const auto f = engine::Strings::Split(piece, ',');
      int32_t id = 0, num = 0;
      int64_t start = 0;
      // An empty piece after the final ';' lacks the three fields and is skipped like any
      // malformed one.
      if (f.size() != 3 || !engine::Strings::TryParse(f[0], id) || !engine::Strings::TryParse(f[1], num) ||
          !engine::Strings::TryParse(f[2], start))
        continue;
      const IItemVO* row = GetIItemVOById(id);
      // Same rule as for a grant: only a row with a lifetime can form a stack.
      if (!row || row->lifetime <= 0) continue;
      auto& stacks = limitItemMap[row->relatedID];
      stacks.emplace_back(id, num, start);
      // Sorting makes the order of the text irrelevant; ChangeItemNum relies on the front stack
      // being the first to expire.
      SortByTime(stacks);
    }
    SaveItemMapData();
  }
  // Runs in both cases, since adopted and local stacks alike may have expired by now, and the sums
  // must follow what is left.
  CheckLimitItem();
  InitLimitItemNum();
}
