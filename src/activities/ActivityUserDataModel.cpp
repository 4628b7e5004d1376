/*
 * Rebuilds the list of gift offers on sale, files them by pop-order thousands, and queues home
 * pop-ups for groups 1 and 2. UpdateGroupOpenDataList fills groupList and derives groupDic from
 * it; the checks and queue operations read groupDic, so they depend on the last rebuild.
 * UpdateGroupOpenInfo acts where _CheckCanPopMethod says no and UpdateGroupPopInfo where it says
 * yes. Limits come from config constants and are compared with the saved counters. Queuing changes
 * no counter: UpdateRecordData does that, and CheckIsNextDayUpdate clears the daily ones.
 */
#include "activities/ActivityUserDataModel.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/IceBreakerGiftModel.h"
#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopId.h"
#include "home/MainPopManager.h"
#include "home/MainPopModel.h"
#include "platform/ABTestManager.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "shop/PiggyBankModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"

namespace {

using GiftGroupJson = nlohmann::json;

ObjectManager& GiftGroupModels() { return ObjectManager::GetInstance(); }

// JSON object keys are text, so the integer keys are written in decimal: {1: 12} becomes {"1":
// 12}.
GiftGroupJson GiftGroupMapJson(const std::map<int32_t, int32_t>& map) {
  GiftGroupJson out = GiftGroupJson::object();
  for (const auto& [key, value] : map) out[std::to_string(key)] = value;
  return out;
}

// Entries are gathered in a local map and moved out at the end, so one bad entry refuses the whole
// object and leaves out as it was.
bool GiftGroupMapFrom(const GiftGroupJson& json, std::map<int32_t, int32_t>& out) {
  if (!json.is_object()) return false;
  std::map<int32_t, int32_t> read;
  for (auto it = json.begin(); it != json.end(); ++it) {
    char* end = nullptr;
    const long key = std::strtol(it.key().c_str(), &end, 10);
    // The end pointer catches both an empty key (nothing consumed) and trailing characters: "12"
    // passes, "12x" does not. Fractions and text are refused as values.
    if (end == it.key().c_str() || *end != '\0' || !it.value().is_number_integer()) return false;
    read[static_cast<int32_t>(key)] = it.value().get<int32_t>();
  }
  out = std::move(read);
  return true;
}

int32_t GiftGroupStage() {
  GameDataModel* game = GiftGroupModels().gameDataModel.get();
  return game ? game->GetStageId(GameCSVType::MainLine) : 0;
}

// Without the item model the count is 0, which meets an "at most" limit of 0 or more.
int GiftGroupItemNum(int32_t id) {
  ItemDataModel* items = GiftGroupModels().itemDataModel.get();
  return items ? items->GetItemNum(id) : 0;
}

// Uses find instead of the index operator, so asking for an unknown key adds no entry to the saved
// counters.
int32_t GiftGroupCount(const std::map<int32_t, int32_t>& map, int32_t key) {
  auto it = map.find(key);
  return it == map.end() ? 0 : it->second;
}

// "a|id;count|c" as three decimal fields; null when missing, empty or not of that form.
std::optional<std::array<int32_t, 4>> GiftGroupRule(const std::string& key) {
  const std::optional<std::string> text = StaticDataManager::GetInstance().getConfigConstant(key);
  // A missing or empty constant gives no rule silently; a malformed one is logged below. Callers
  // treat both alike.
  if (!text || text->empty()) return std::nullopt;
  std::array<int32_t, 4> out{};
  int matched = 0;
  char tail = 0;
  // The extra %c detects trailing text: "5|101;300|2" matches 4 fields and yields {5, 101, 300,
  // 2}, while "5|101;300|2x" matches 5 and is refused. Fewer than 4 means a separator or number
  // did not fit.
  matched = std::sscanf(text->c_str(), "%d|%d;%d|%d%c", &out[0], &out[1], &out[2], &out[3], &tail);
  if (matched != 4) {
    engine::Debug::LogError("ActivityUserDataModel: the constant " + key + " is not \"n|id;count|n\": " + *text);
    return std::nullopt;
  }
  return out;
}

// The group number doubles as the strategy gift number: 2 is the diamond model, 1 the gold one.
// Other numbers give null, as does a model that is not there, so callers check the result.
CommonActivityGiftBaseModel* GiftGroupStrategyModel(int32_t group) {
  if (group == 2) return GiftGroupModels().commonStrategyGiftDiamondModel.get();
  if (group == 1) return GiftGroupModels().commonStrategyGiftGoldModel.get();
  return nullptr;
}

}  // namespace

std::string ActivityUserDataVO::ToJson() const {
  return GiftGroupJson{{"stageDic", GiftGroupMapJson(stageDic)},
                       {"everydayTime", everydayTime},
                       {"everydayPopCountDic", GiftGroupMapJson(everydayPopCountDic)},
                       {"giftSwitchCountDic", GiftGroupMapJson(giftSwitchCountDic)}}
      .dump();
}

bool ActivityUserDataVO::FromJson(const std::string& text) {
  // With exceptions switched off, broken text parses to a discarded value, which is not an object
  // and so fails the next check.
  const GiftGroupJson json = GiftGroupJson::parse(text, nullptr, false);
  if (!json.is_object()) return false;
  ActivityUserDataVO read;
  // The index operator on a const JSON object needs an existing key, hence contains() first. An
  // absent member is accepted and keeps its default, while a present one of the wrong shape
  // refuses the record.
  if (json.contains("stageDic") && !GiftGroupMapFrom(json["stageDic"], read.stageDic)) return false;
  if (json.contains("everydayPopCountDic") && !GiftGroupMapFrom(json["everydayPopCountDic"], read.everydayPopCountDic))
    return false;
  if (json.contains("giftSwitchCountDic") && !GiftGroupMapFrom(json["giftSwitchCountDic"], read.giftSwitchCountDic))
    return false;
  if (json.contains("everydayTime")) {
    if (!json["everydayTime"].is_number_integer()) return false;
    read.everydayTime = json["everydayTime"].get<int64_t>();
  }
  *this = std::move(read);
  return true;
}

void ActivityUserDataModel::InitModel() {
  Orv::CallTrace::Record("ActivityUserDataModel.InitModel");
  // Starts from empty counters, because FromJson leaves the record alone on failure: missing or
  // damaged text therefore ends with these defaults. Nothing is written back here.
  activityUserDataVO = ActivityUserDataVO{};
  const std::string stored = GetItem(std::string(saveDataKey)).value_or("");
  if (!stored.empty() && !activityUserDataVO.FromJson(stored))
    engine::Debug::LogError(std::string("ActivityUserDataModel: the record under ") + saveDataKey +
                            " is damaged; the gift group counters start again: " + stored.substr(0, 200));
}

void ActivityUserDataModel::SaveDataToDB() { SaveItem(std::string(saveDataKey), activityUserDataVO.ToJson()); }

// ---- the offers on sale

void ActivityUserDataModel::UpdateGroupOpenDataList() {
  // The order of the calls below matters for ties: the sort is stable, so offers with equal
  // fullness and pop order stay in the order they were added. The grouping has to come last
  // because it copies from the finished list.
  groupList.clear();
  _AddGroupIceGift();
  _AddGroupPigBankGift(true);
  _AddGroupPigBankGift(false);
  _AddGroupGMGiftGold();
  _AddGroupGMGiftMixture();
  _AddGroupGMGiftDiamond();
  _AddGroupStrategyGiftGold();
  _AddGroupStrategyGiftDiamond();
  _UpdateGroupDataAndSort();
}

void ActivityUserDataModel::_AddGroupIceGift() {
  const SpecialGiftModel* ice = GiftGroupModels().specialGiftModel.get();
  if (!ice || !ice->GetIceCanOpen() || !ice->GetIceGiftOpenState()) return;
  // Without a shop product the pop order is 0, which files the entry under group 0, outside the
  // two groups that the queue operations accept.
  groupList.push_back({static_cast<int>(MainPopId::ICE_GIFT), true, ice->iceGiftShopVO ? ice->iceGiftShopVO->poptype : 0, 0});
}

// The argument is a filter on the bank's present state. The rebuild calls this once for each
// state, and the entry is added by the call that matches.
void ActivityUserDataModel::_AddGroupPigBankGift(bool full) {
  PiggyBankModel* bank = GiftGroupModels().piggyBankModel.get();
  if (!bank || !bank->judgePiggyBankOpen() || bank->judgeCurPiggyBankStateIsFull() != full) return;
  int32_t popOrder = 0;
  if (ShopDataMode* shop = GiftGroupModels().shopDataModel.get()) {
    const auto products = shop->GetShopListByProductType(static_cast<int>(ProductType::PIGGYBANK));
    // The first piggy bank product decides the pop order and with it the group; with no product it
    // stays 0, which means group 0.
    if (!products.empty()) popOrder = products.front().poptype;
  }
  groupList.push_back({static_cast<int>(MainPopId::PIG_BANK), full, popOrder, 0});
}

namespace {
void GiftGroupAddModel(std::vector<ActivityPreferentialGiftGroupData>& list, CommonActivityGiftBaseModel* model,
                       MainPopId id) {
  // Status 0 makes the model work out its own status, so the offer is listed only while it is
  // playing or showing with a product not yet bought.
  if (!model || !model->JudgeCommonGiftSysOpen(0)) return;
  list.push_back({static_cast<int>(id), true, model->GetPopOrder(), 0});
}
}  // namespace

void ActivityUserDataModel::_AddGroupGMGiftGold() {
  GiftGroupAddModel(groupList, GiftGroupModels().commonGoldGiftModel.get(), MainPopId::COMMON_GOLD_GIFT);
}
void ActivityUserDataModel::_AddGroupGMGiftMixture() {
  GiftGroupAddModel(groupList, GiftGroupModels().commonMixtureGiftModel.get(), MainPopId::COMMON_MIXTURE_GIFT);
}
void ActivityUserDataModel::_AddGroupGMGiftDiamond() {
  GiftGroupAddModel(groupList, GiftGroupModels().commonDiamondGiftModel.get(), MainPopId::COMMON_DIAMOND_GIFT);
}
void ActivityUserDataModel::_AddGroupStrategyGiftGold() {
  GiftGroupAddModel(groupList, GiftGroupModels().commonStrategyGiftGoldModel.get(), MainPopId::PREFERENTIAL_GIFT_GOLD);
}
void ActivityUserDataModel::_AddGroupStrategyGiftDiamond() {
  GiftGroupAddModel(groupList, GiftGroupModels().commonStrategyGiftDiamondModel.get(), MainPopId::PREFERENTIAL_GIFT_GEM);
}

void ActivityUserDataModel::_UpdateGroupDataAndSort() {
  groupDic.clear();
  // Integer division yields the group: 1001 and 1999 go to group 1, 2050 to group 2, 999 to group
  // 0. Clearing groupDic first also drops an ice-gift placeholder, which is not in groupList.
  for (const auto& entry : groupList) groupDic[entry.popOrder / 1000].push_back(entry);
  _SortGroupData();
}

void ActivityUserDataModel::_SortGroupData() {
  for (auto& [group, list] : groupDic)
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
      // Full entries come before those that are not, whatever their pop order; within each kind
      // the lower order wins. Full 1200, not full 1001 and full 1005 sort to 1005, 1200, 1001.
      // UpdateGroupPopInfo relies on this when it takes the front entry.
      if (a.isFull != b.isFull) return a.isFull;
      return a.popOrder < b.popOrder;
    });
}

std::vector<int> ActivityUserDataModel::GetGroupDataMainPopIdList(int32_t group) const {
  std::vector<int> ids;
  auto it = groupDic.find(group);
  if (it == groupDic.end()) return ids;
  for (const auto& entry : it->second)
    if (std::find(ids.begin(), ids.end(), entry.mainPopId) == ids.end()) ids.push_back(entry.mainPopId);
  return ids;
}

// ---- days and rules

bool ActivityUserDataModel::CheckIsNextDayUpdate() {
  // Only the result 1 leads to a reset; with any other the counters stay and nothing is saved.
  if (Orv::TimeManager::Instance().isEqualToDay(activityUserDataVO.everydayTime) != 1) return false;
  activityUserDataVO.everydayTime = Orv::TimeManager::GetTimeStamp(false);
  // Only the two daily maps are cleared. stageDic stays, because the level spacing between pop-ups
  // carries over from one day to the next.
  activityUserDataVO.everydayPopCountDic.clear();
  activityUserDataVO.giftSwitchCountDic.clear();
  SaveDataToDB();
  return true;
}

std::optional<ActivityPreferentialGiftPopInfo> ActivityUserDataModel::GetStrategyDataPopConfig(int32_t group) {
  // Group 2 reads the diamond constant and any other value the coin one. A text "3|101;500|2"
  // means 3 levels between pop-ups, at most 500 of item 101 owned, and 2 pop-ups a day.
  const auto rule = GiftGroupRule(group == 2 ? "DiamondGiftPopConfig" : "CoinGiftPopConfig");
  if (!rule) return std::nullopt;
  return ActivityPreferentialGiftPopInfo{(*rule)[0], {(*rule)[1], (*rule)[2]}, (*rule)[3]};
}

std::optional<ActivityPreferentialGiftSwitchInfo> ActivityUserDataModel::GetStrategyDataSwitchConfig(int32_t gift) {
  // The format is that of the pop rule, but the first field is a lowest level instead of a
  // spacing: "20|101;500|1" allows one switch-on a day from level 20 while at most 500 of item 101
  // are owned.
  const auto rule = GiftGroupRule(gift == 2 ? "DiamondGiftConfig" : "CoinGiftConfig");
  if (!rule) return std::nullopt;
  return ActivityPreferentialGiftSwitchInfo{(*rule)[0], {(*rule)[1], (*rule)[2]}, (*rule)[3]};
}

// Returns the saved level from which the group may pop again, not a number of levels passed; 0
// when nothing was recorded.
int32_t ActivityUserDataModel::GetPassStageCount(int32_t group) const {
  return GiftGroupCount(activityUserDataVO.stageDic, group);
}

int32_t ActivityUserDataModel::GetNextPopStageNum(int32_t group) const {
  // Without a pop rule the group has no spacing to give: no next pop level.
  const auto rule = GetStrategyDataPopConfig(group);
  if (!rule) return 0;
  // At level 40 with a spacing of 3 the next pop level is 43.
  return GiftGroupStage() + rule->spaceStageNum;
}

int ActivityUserDataModel::GetActivityABGroupTag() { return ABTestManager::Instance().ActivityRewardABTestTag(); }

bool ActivityUserDataModel::_CheckStrategyGiftSwitch(int32_t gift) const {
  const auto rule = GetStrategyDataSwitchConfig(gift);
  if (!rule) return false;
  // Level and item limits are inclusive, the daily count is not: with switchCount 1 a gift passes
  // at 0 switch-ons today and fails at 1.
  return GiftGroupStage() >= rule->openStage && GiftGroupItemNum(rule->needItemVo.id) <= rule->needItemVo.num &&
         GiftGroupCount(activityUserDataVO.giftSwitchCountDic, gift) < rule->switchCount;
}

bool ActivityUserDataModel::_CheckStrategyGiftPop(int32_t group) const {
  const auto rule = GetStrategyDataPopConfig(group);
  if (!rule) return false;
  // The saved level itself is allowed: with 43 recorded, level 42 fails and 43 passes. A group
  // with no record compares with 0, so its first pop-up does not wait for the spacing.
  return GiftGroupStage() >= GiftGroupCount(activityUserDataVO.stageDic, group) &&
         GiftGroupItemNum(rule->needItemVo.id) <= rule->needItemVo.num &&
         GiftGroupCount(activityUserDataVO.everydayPopCountDic, group) < rule->popCount;
}

// Tells whether the group can pop with what it has. It says no for an empty group, and for one
// whose single entry is an unfilled piggy bank when the strategy gift could be started in its
// place.
bool ActivityUserDataModel::_CheckCanPopMethod(int32_t group) const {
  auto it = groupDic.find(group);
  if (it == groupDic.end() || it->second.empty()) return false;
  if (it->second.size() > 1) return true;
  const auto& only = it->second.front();
  // These conditions are ordered so that the strategy model is asked only when the lone entry is
  // an unfilled bank and the switch rule passes.
  if (only.mainPopId != static_cast<int>(MainPopId::PIG_BANK) || only.isFull || !_CheckStrategyGiftSwitch(group)) return true;
  CommonActivityGiftBaseModel* strategy = GiftGroupStrategyModel(group);
  return !(strategy && strategy->CheckCanInitStrategyGiftLocalData());
}

// ---- the queue's group operations

void ActivityUserDataModel::UpdateGroupOpenInfo(int32_t group) {
  if (group != 1 && group != 2) return;
  if (_CheckCanPopMethod(group) || !_CheckStrategyGiftSwitch(group)) return;
  CommonActivityGiftBaseModel* strategy = GiftGroupStrategyModel(group);
  const MainPopId popId = group == 2 ? MainPopId::PREFERENTIAL_GIFT_GEM : MainPopId::PREFERENTIAL_GIFT_GOLD;
  // Starting the offer comes after the other checks because it is not a mere test: on success a
  // period has begun. A false result leaves before anything is queued or listed.
  if (!strategy || !strategy->InitStrategyGiftLocalData()) return;
  if (MainPopModel* pops = GiftGroupModels().mainPopModel.get()) pops->RemovePopSign(static_cast<int32_t>(popId));
  MainPopCheckData request(popId);
  request.state = 1;
  request.isForcePop = true;
  request.strategyGroupIdx = group;
  // Marks the request as a switch-on, with the gift number equal to the group number. The request
  // in UpdateGroupPopInfo sets strategyPopCount instead.
  request.strategyOpenIdx = group;
  request.strategyStageNum = GetNextPopStageNum(group);
  MainPopManager::Instance().AddMainPop(request, 0);
  const ActivityPreferentialGiftGroupData entry{static_cast<int>(popId), true, strategy->GetPopOrder(), 0};
  // The new offer goes into both containers by hand. Regrouping from groupList would give the same
  // offers but lose an ice-gift placeholder, which exists only in groupDic.
  groupList.push_back(entry);
  groupDic[entry.popOrder / 1000].push_back(entry);
  _SortGroupData();
}

void ActivityUserDataModel::UpdateGroupPopInfo(int32_t group) {
  if (group != 1 && group != 2) return;
  if (!_CheckCanPopMethod(group) || !_CheckStrategyGiftPop(group)) return;
  auto it = groupDic.find(group);
  if (it == groupDic.end() || it->second.empty()) return;
  // After sorting, the front is the full entry with the lowest pop order, or an unfilled bank if
  // the group has nothing else.
  MainPopCheckData request(static_cast<MainPopId>(it->second.front().mainPopId));
  request.state = 1;
  request.isForcePop = true;
  request.strategyGroupIdx = group;
  request.strategyPopCount = 1;
  request.strategyStageNum = GetNextPopStageNum(group);
  MainPopManager::Instance().AddMainPop(request, 0);
}

// The three parts work independently, and a value of 0 skips its part. A positive popCount adds 1
// whatever its size. For example (2, 0, 1, 43) sets group 2's level to 43, adds one pop-up and
// leaves the switch-ons alone, with a single save at the end.
void ActivityUserDataModel::UpdateRecordData(int32_t groupIdx, int32_t openIdx, int32_t popCount, int32_t stageNum) {
  bool changed = false;
  auto& vo = activityUserDataVO;
  if (stageNum >= 1) {
    auto it = vo.stageDic.find(groupIdx);
    if (it == vo.stageDic.end() || it->second != stageNum) {
      vo.stageDic[groupIdx] = stageNum;
      changed = true;
    }
  }
  if (popCount > 0) {
    vo.everydayPopCountDic[groupIdx] += 1;
    changed = true;
  }
  if (openIdx > 0) {
    vo.giftSwitchCountDic[openIdx] += 1;
    changed = true;
  }
  if (changed) SaveDataToDB();
}

// ---- the ice-gift placeholder

void ActivityUserDataModel::AddGroupIceGiftUpdateMark() {
  const SpecialGiftModel* ice = GiftGroupModels().specialGiftModel.get();
  if (!ice || !ice->GetIceCanOpen() || ice->GetIceGiftOpenState()) return;
  // Indexing creates group 1 if needed. The placeholder is added only when the group is empty, and
  // then makes _CheckCanPopMethod(1) true, so UpdateGroupOpenInfo(1) does not start the gold
  // strategy gift.
  auto& group1 = groupDic[1];
  if (!group1.empty()) return;
  // The order 1001 agrees with group 1 by the thousands rule, and the mark tells this entry from a
  // real ice gift, whose mark is 0.
  group1.push_back({static_cast<int>(MainPopId::ICE_GIFT), true, 1001, kIceMark});
  _SortGroupData();
}

void ActivityUserDataModel::RemoveGroupIceGiftUpdateMark() {
  const SpecialGiftModel* ice = GiftGroupModels().specialGiftModel.get();
  // Once the ice gift is open this does nothing; the placeholder then goes with the next rebuild
  // of the groups.
  if (!ice || !ice->GetIceCanOpen() || ice->GetIceGiftOpenState()) return;
  auto it = groupDic.find(1);
  if (it == groupDic.end()) return;
  auto& list = it->second;
  auto mark = std::find_if(list.begin(), list.end(), [](const auto& e) {
    return e.mainPopId == static_cast<int>(MainPopId::ICE_GIFT) && e.mark == kIceMark;
  });
  // The list may be left empty under key 1, which the readers of groupDic treat like a group that
  // does not exist.
  if (mark != list.end()) list.erase(mark);
}
