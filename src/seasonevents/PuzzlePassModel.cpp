/*
 * Keeps the player's season pass: which season runs, its times, the level reached, the permit and
 * the claims. InitModel loads the local save and the season entries; OpenPuzzlePassActivityLogic
 * then chooses a season and starts or resumes it once its gates are open. The state lives in the
 * local save and, in part, in server items, and for the same season the server's values win.
 * GetStatus also ends a season when its time is over, mailing unclaimed rewards before the data is
 * cleared. Rows come from static data and carry the claim flags that the views draw.
 */
#include "seasonevents/PuzzlePassModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "activities/MailModel.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "home/ItemRewardVO.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopManager.h"
#include "home/RedPointConditionType.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "seasonevents/PuzzlePassView2Logic.h"
#include "seasonevents/PuzzlePassView3Logic.h"
#include "seasonevents/PuzzlePassViewLogic.h"
#include "server/ServerManager.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"
#include "ui/ViewManager.h"

namespace {
constexpr int64_t kPassDaySeconds = 86400;

int64_t PassNow() { return Orv::TimeManager::GetTimeStamp(true); }
// A missing item and an empty one read the same, which is why items are cleared below by writing
// an empty text.
std::string PassServerItem(const std::string& key) { return ServerManager::Instance().GetServerItem(key).value_or(""); }
void SetPassServerItem(const std::string& key, const std::string& value) { ServerManager::Instance().SaveServerItem(key, value); }

int PassInt(const std::string& text) {
  int32_t v = 0;
  engine::Strings::TryParse(engine::Strings::Trim(text), v);
  return v;
}

std::string PassListText(const std::vector<int32_t>& list) {
  engine::json::Value a = engine::json::Value::array();
  for (int32_t v : list) a.push_back(v);
  return engine::json::Dump(a);
}

// A claim list from its server item; absent when the text is no JSON array of integers.
std::optional<std::vector<int32_t>> PassListFromText(const std::string& text) {
  // The list is taken whole or not at all: [1,0,1] is read, [1,"0"] is refused, and [] is a valid
  // empty list, not an absent one.
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(text, v) || !v.is_array()) return std::nullopt;
  std::vector<int32_t> out;
  for (const auto& e : v) {
    if (!e.is_number_integer()) return std::nullopt;
    out.push_back(e.get<int32_t>());
  }
  return out;
}
}  // namespace

void PuzzlePassModel::InitModel() {
  // Recorded first, before any of the loading below.
  Orv::CallTrace::Record("PuzzlePassModel.InitModel");  // the registry's start order shows in the trace
  if (std::optional<std::string> text = GetItem(userPuzzlePassDataKey); text && !text->empty())
    userPuzzlePassDataVO.FromJsonOverwrite(*text);
  puzzlePassConfigStrList.clear();
  const std::string constant = StaticDataManager::GetInstance().getConfigConstant("PuzzlePass", "");
  // Splits the constant into one entry per season; the fields inside an entry are separated by ';'
  // and are split when a season is chosen.
  if (!constant.empty()) puzzlePassConfigStrList = engine::Strings::Split(constant, '|');
}

void PuzzlePassModel::SaveUserData() { SaveItem(userPuzzlePassDataKey, userPuzzlePassDataVO.ToJson()); }

// Each gate returns without touching the state, so the call can be repeated until static data, the
// unlock condition and the server shop are ready. The red point event comes last, when the season
// data is settled.
void PuzzlePassModel::OpenPuzzlePassActivityLogic() {
  if (!StaticDataManager::GetInstance().IsLoadFinish(false)) return;
  if (!ConditionCtrl::GetConditionById(UnlockConditionId)) return;
  if (!ProductModel::Instance().canUseServerShop) return;
  InitNewActivityData();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT,
                                              static_cast<int>(RedPointConditionType::Condition_PuzzlePassBtn));
}

// Chooses the season entry in a fixed order: the one kept on the server for a running season, else
// the one that follows the last season started, else the first of the constant.
void PuzzlePassModel::_initPuzzlePassConfigData() {
  std::string chosen;
  bool found = false;
  if (std::string kept = PassServerItem(puzzlePassConfigKey); !kept.empty()) {
    chosen = kept;  // the running season, whatever the constant says now
    found = true;
  } else if (puzzlePassConfigStrList.empty()) {
    return;
  } else {
    // The start item reads "id;start time". With "2;1700000000" stored, the entry whose id is 3 is
    // wanted. The item outlives the end of a season, and that is how the next one is found.
    const std::vector<std::string> last = engine::Strings::Split(PassServerItem(puzzlePassStartTimeKey), ';');
    const int lastId = PassInt(last.empty() ? "" : last[0]);
    if (lastId != 0) {
      for (const std::string& entry : puzzlePassConfigStrList) {
        const std::vector<std::string> f = engine::Strings::Split(entry, ';');
        if (f.size() == 5 && PassInt(f[1]) == lastId + 1) {
          chosen = entry;
          found = true;
          break;
        }
      }
    } else {
      chosen = puzzlePassConfigStrList.front();
      found = true;
    }
  }
  if (!found) return;  // the choice made earlier in this run stays
  configConstantStr = chosen;
  const std::vector<std::string> fields = engine::Strings::Split(chosen, ';');
  // Field 1 is the id, 2 and 3 the collect item and its count, 4 the length in days. An entry of
  // another size is logged and the list chosen before is kept.
  if (fields.size() == 5) {
    configConstantList = fields;
  } else {
    engine::Debug::LogError("PuzzlePassModel: the season entry \"" + chosen + "\" of \"PuzzlePass\" does not have five fields");
  }
}

void PuzzlePassModel::InitNewActivityData() {
  _initPuzzlePassConfigData();
  // No usable season entry: the local data is saved as it stands and no season starts.
  if (configConstantList.size() != 5) {
    SaveUserData();
    return;
  }
  const int id = PassInt(configConstantList[1]);
  // The same id means this season was already set up here, whether it still runs or has ended, so
  // its progress must not be reset.
  if (id == userPuzzlePassDataVO.puzzlePassID) {
    // A restore of the server's prefs older than this season's start lost its start item; the running
    // season writes it again, or after its end the first season would be chosen anew.
    if (userPuzzlePassDataVO.endTime != 0 && PassServerItem(puzzlePassStartTimeKey).empty()) {
      SetPassServerItem(puzzlePassStartTimeKey, std::to_string(id) + ";" + std::to_string(userPuzzlePassDataVO.startTime));
      if (PassServerItem(puzzlePassConfigKey).empty()) SetPassServerItem(puzzlePassConfigKey, configConstantStr);
    }
    return;
  }

  // A new season starts from default values, which drops the old level, permit and claims. The
  // flag for the first showing of the view is the one value carried over.
  UserPuzzlePassDataVO fresh;
  fresh.isHadJudgePuzlePassView = userPuzzlePassDataVO.isHadJudgePuzlePassView;
  fresh.puzzlePassID = id;
  fresh.puzzlePassCollectItem = ItemVO(PassInt(configConstantList[2]), PassInt(configConstantList[3]));
  fresh.startTime = PassNow();
  // The days are widened to 64 bits before the multiplication. A 14-day season ends 1,209,600
  // seconds after its start.
  fresh.endTime = fresh.startTime + static_cast<int64_t>(PassInt(configConstantList[4])) * kPassDaySeconds;
  userPuzzlePassDataVO = fresh;
  curPuzzlePassVOList.clear();
  // The new rows have not received their claim flags yet; the next GetPuzzlePassVOList copies
  // them.
  updateRewardStatus = false;

  // Has to follow the assignment above, because the server's id is compared with the new one. It
  // may replace the start time, so the start item is written after it.
  ParseDataFromServer();
  if (PassServerItem(puzzlePassConfigKey).empty()) {
    SetPassServerItem(puzzlePassStartTimeKey, std::to_string(id) + ";" + std::to_string(userPuzzlePassDataVO.startTime));
    SetPassServerItem(puzzlePassConfigKey, configConstantStr);
  }
  // GetStatus judges the times just taken from the server, so a season that is already over there
  // is ended here and queues no view.
  if (!userPuzzlePassDataVO.isHadJudgePuzlePassView && GetStatus() == ActivityStatus::PLAYING) {
    MainPopCheckData pop(MainPopId::PUZZLE_VIEW);
    pop.isForcePop = true;
    pop.replaceIdx = 1;
    MainPopManager::Instance().AddMainPop(pop, 0);
  }
  SaveUserData();
}

// Takes over the server's progress if it belongs to this season. Otherwise it empties the four
// progress items, so claims, level and permit of an older season cannot be read as the new one's.
void PuzzlePassModel::ParseDataFromServer() {
  UserPuzzlePassDataVO& r = userPuzzlePassDataVO;
  const std::string start = PassServerItem(puzzlePassStartTimeKey);
  const std::vector<std::string> f = engine::Strings::Split(start, ';');
  // The empty test comes first, so f[0] is read just when there is a text to split.
  const bool same = !start.empty() && PassInt(f[0]) == r.puzzlePassID;
  if (!same) {
    for (const std::string* key : {&puzzlePassFreeRewardGetStatusKey, &puzzlePassGoldenRewardGetStatusKey,
                                   &puzzlePassGetPermitKey, &puzzlePassLevelKey})
      SetPassServerItem(*key, "");
    return;
  }
  int64_t startTime = 0;
  if (f.size() > 1 && engine::Strings::TryParse(engine::Strings::Trim(f[1]), startTime)) {
    // The local length in days is kept and moved to the server's start. With a start of 500 and 7
    // days, the end becomes 500 + 604,800 = 605,300.
    const int64_t days = (r.endTime - r.startTime) / kPassDaySeconds;
    r.startTime = startTime;
    r.endTime = startTime + days * kPassDaySeconds;
  } else {
    engine::Debug::LogError("PuzzlePassModel: the server's season start \"" + start + "\" has no readable time; the local start is kept");
  }
  for (bool golden : {false, true}) {
    const std::string text = PassServerItem(golden ? puzzlePassGoldenRewardGetStatusKey : puzzlePassFreeRewardGetStatusKey);
    // An empty item says nothing about the claims, so the local list stays; the level and permit
    // below follow the same rule.
    if (text.empty()) continue;
    if (auto list = PassListFromText(text))
      (golden ? r.goldenRewardClaimStatusList : r.freeRewardClaimStatusList) = *list;
    else
      engine::Debug::LogError("PuzzlePassModel: the server's claim list \"" + text + "\" is no list of integers; the local one is kept");
  }
  if (std::string level = PassServerItem(puzzlePassLevelKey); !level.empty()) r.userPuzzlePassLevel = PassInt(level);
  if (std::string permit = PassServerItem(puzzlePassGetPermitKey); !permit.empty()) r.getPermit = PassInt(permit);
}

// Works out the status from the clock, and ends the season as a side effect. The start second
// belongs to the season and the end second does not.
ActivityStatus PuzzlePassModel::GetStatus() {
  if (!StaticDataManager::GetInstance().IsLoadFinish(false)) return ActivityStatus::NONE;
  const UserPuzzlePassDataVO& r = userPuzzlePassDataVO;
  // Both times are 0 before the first season and after a season was cleared. END is therefore
  // returned by the call that does the clearing, and later calls give NONE.
  if (r.startTime == 0 && r.endTime == 0) return ActivityStatus::NONE;
  const int64_t now = PassNow();
  if (now < r.endTime && now >= r.startTime) return ActivityStatus::PLAYING;
  if (now < r.startTime) return ActivityStatus::NONE;
  ClearOldActivityData();
  return ActivityStatus::END;
}

// With DEFAULE_PARAM the status is worked out here, which may end the season. A caller that passes
// a status skips that check.
int64_t PuzzlePassModel::GetCountDownTime(ActivityStatus status) {
  if (status == ActivityStatus::DEFAULE_PARAM) status = GetStatus();
  return status == ActivityStatus::PLAYING ? userPuzzlePassDataVO.endTime - PassNow() : 0;
}

// Closes the season in a set order. The events and the mail need the level, the permit and the
// claim flags, so they run before anything is reset.
void PuzzlePassModel::ClearOldActivityData() {
  PuzzlePassEventDot("g_pp_level_sum", userPuzzlePassDataVO.puzzlePassCollectItem.num);
  PuzzlePassEventDot("g_pp_unreceived_reward", _canGetRewardList());
  SendPuzzlePassEmail();

  userPuzzlePassDataVO.puzzlePassCollectItem = ItemVO();
  // Zero times mark the season as closed, so GetStatus does not run this again.
  userPuzzlePassDataVO.startTime = userPuzzlePassDataVO.endTime = 0;
  curPuzzlePassVOList.clear();
  updateRewardStatus = false;
  // The purchase is forgotten, because JudgeIsGetPuzzlePassPermit also accepts a bought product
  // and would open the golden track of the next season. It must come after the mail, which asks
  // for the permit.
  if (const ShopVO* permit = GetPermitProduct()) ProductModel::Instance().removePurchasedShopId(permit->id);
  SaveUserData();

  std::string finished = PassServerItem(puzzlePassFinishedIdListKey);
  // Ids are joined with ';': "1" becomes "1;2" when pass 2 ends.
  finished += (finished.empty() ? "" : ";") + std::to_string(userPuzzlePassDataVO.puzzlePassID);
  SetPassServerItem(puzzlePassFinishedIdListKey, finished);
  // The start item is not in this list, since the next season is found from its id. The config
  // item is, or the finished season would be chosen again.
  for (const std::string* key : {&puzzlePassFreeRewardGetStatusKey, &puzzlePassGoldenRewardGetStatusKey,
                                 &puzzlePassGetPermitKey, &puzzlePassLevelKey, &puzzlePassConfigKey})
    SetPassServerItem(*key, "");
  ServerManager::Instance().SendServerVoToServer();
}

// Mails the rewards the player reached but did not claim, up to four entries to a mail. Golden
// rewards are included just when the permit is held.
void PuzzlePassModel::SendPuzzlePassEmail() {
  // Plain items merged by id; skins (and other specials) as entries of their own, in row order.
  struct Entry {
    ItemVO item;
    std::optional<ItemRewardVO> special;
  };
  std::vector<Entry> entries;
  auto merge = [&](const std::optional<ItemVO>& item) {
    if (!item) return;
    // Special entries carry a default item, so they are passed over and a plain reward is never
    // added to one of them.
    for (Entry& e : entries)
      if (!e.special && e.item.id == item->id) {
        e.item.num += item->num;
        return;
      }
    entries.push_back({*item, std::nullopt});
  };
  auto special = [&](const std::optional<AMoreRewardData>& s) {
    if (!s) return;
    ItemRewardVO vo;
    vo.MoreRewardDataChangeItemVO(*s);
    entries.push_back({ItemVO(), vo});
  };
  const std::vector<IPuzzlePassVO*> rows = GetPuzzlePassVOList();
  const bool permit = JudgeIsGetPuzzlePassPermit();
  // The level may come from the server and exceed the rows of this season, so it is cut to their
  // number before it is used as a bound.
  const int reached = std::min<int>(userPuzzlePassDataVO.userPuzzlePassLevel, static_cast<int>(rows.size()));
  for (int i = 0; i < reached; ++i) {
    IPuzzlePassVO& row = *rows[i];
    if (row.freeRewardClaimStatus != 1) {
      merge(row.GetFreeItemReward());
      special(row.GetFreeSpecialReward());
    }
    if (permit && row.goldenRewardClaimStatus != 1) {
      merge(row.GetGoldenItemReward());
      special(row.GetGoldenSpecialReward());
    }
  }
  MailModel* mails = ObjectManager::GetInstance().mailModel.get();
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    // Entries are written as "1;id;count|" for items and "2;id;value|" for skins. Fifty of item
    // 1001 give "1;1001;50|".
    if (!e.special)
      text += "1;" + std::to_string(e.item.id) + ";" + std::to_string(e.item.num) + "|";
    else if (e.special->itemType == ItemRewardType::Cosplay)
      text += "2;" + std::to_string(e.special->id) + ";" + std::to_string(e.special->itemValue) + "|";
    // A mail is closed after each fourth entry and after the last. Nine entries close at index 3,
    // 7 and 8, giving mails of four, four and one.
    if ((i + 1) % 4 != 0 && i + 1 != entries.size()) continue;
    // Specials that are not skins add no text, so a group can be empty; then no mail is sent.
    // Otherwise the trailing '|' is cut off.
    if (!text.empty() && mails) {
      text.pop_back();
      IMailVO mail;
      // The whole seconds (not their low 32 bits, which turn negative in 2038) plus the activity base
      // and the index of the mail's last entry.
      mail.MailID = PassNow() + MailModel::GetActivityMailID(MailType::Activity_Battle, static_cast<int64_t>(i));
      mail.TriggerType = 1;
      mail.StartTime = "20201016000000";
      mail.DurationTime = 30;
      mail.TriggerTaskID = 1;
      mail.TriggerLevel = 1;
      mail.Content = LocalizedLang::GetUIValueByKey(std::string("Message_content"));
      mail.Content_from = LocalizedLang::GetUIValueByKey(std::string("PuzzlePass_MailFrom"));
      mail.RewardObtain = text;
      mail.cosplayCanUnlockSlot = true;
      mails->AddMailVOToSqlite_activity(mail);
    }
    text.clear();
  }
}

// Counts the collect item in the player's inventory, not in the season record. An item id below 1
// means no season has set one, and the answer is 0.
int PuzzlePassModel::GetPuzzlePassCollectItemNum() const {
  const int item = userPuzzlePassDataVO.puzzlePassCollectItem.id;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return item < 1 || !items ? 0 : items->GetItemNum(item);
}

void PuzzlePassModel::SetSurplusCollectItemNum() {
  // Remembers the present stock in the save, as the count to compare with next time.
  userPuzzlePassDataVO.lastTimeCollectItemNum = GetPuzzlePassCollectItemNum();
  SaveUserData();
}

// Returns the rows of the current season, collected on first use. The entries point at the static
// data's own rows, so a claim flag set through one is seen wherever that row is used; the static
// list must therefore outlive this cache.
const std::vector<IPuzzlePassVO*>& PuzzlePassModel::GetPuzzlePassVOList() {
  if (!curPuzzlePassVOList.empty() && cachedPassId_ != userPuzzlePassDataVO.puzzlePassID) {
    curPuzzlePassVOList.clear();  // another season's rows
    updateRewardStatus = false;
  }
  if (curPuzzlePassVOList.empty()) {
    cachedPassId_ = userPuzzlePassDataVO.puzzlePassID;
    for (IPuzzlePassVO& row : StaticDataManager::GetInstance().PuzzlePassList.list)
      if (row.type == userPuzzlePassDataVO.puzzlePassID) curPuzzlePassVOList.push_back(&row);
  }
  // Claims are copied onto the rows once for each fill of the cache, or again after
  // updateRewardStatus was set back to false.
  if (!curPuzzlePassVOList.empty() && !updateRewardStatus) UpdateItemRewardGetStatus();
  return curPuzzlePassVOList;
}

void PuzzlePassModel::UpdateItemRewardGetStatus() {
  updateRewardStatus = true;
  auto& freeList = userPuzzlePassDataVO.freeRewardClaimStatusList;
  auto& goldenList = userPuzzlePassDataVO.goldenRewardClaimStatusList;
  // Entry i of a claim list belongs to row i. A list shorter than the rows is filled with 0: [1,0]
  // with four rows becomes [1,0,0,0], and both lists are then written to the server.
  for (size_t i = 0; i < curPuzzlePassVOList.size(); ++i) {
    IPuzzlePassVO& row = *curPuzzlePassVOList[i];
    if (i < freeList.size()) row.freeRewardClaimStatus = freeList[i];
    else row.freeRewardClaimStatus = 0, freeList.push_back(0);
    if (i < goldenList.size()) row.goldenRewardClaimStatus = goldenList[i];
    else row.goldenRewardClaimStatus = 0, goldenList.push_back(0);
  }
  WriteClaimList(false);
  WriteClaimList(true);
}

// Writes the server item alone; the local save is up to the caller.
void PuzzlePassModel::WriteClaimList(bool golden) {
  const auto& list = golden ? userPuzzlePassDataVO.goldenRewardClaimStatusList : userPuzzlePassDataVO.freeRewardClaimStatusList;
  SetPassServerItem(golden ? puzzlePassGoldenRewardGetStatusKey : puzzlePassFreeRewardGetStatusKey, PassListText(list));
}

int PuzzlePassModel::LevelCount() { return static_cast<int>(GetPuzzlePassVOList().size()); }

IPuzzlePassVO* PuzzlePassModel::GetNextPuzzlePassVO(int curLevel) {
  if (curLevel < 0) curLevel = userPuzzlePassDataVO.userPuzzlePassLevel;
  const auto& rows = GetPuzzlePassVOList();
  // Rows count from 0, so the row at index n is the one that leads from level n to n + 1. Level 0
  // gives the first row, and the top level gives null. A negative argument stands for the player's
  // own level.
  return curLevel < static_cast<int>(rows.size()) ? rows[curLevel] : nullptr;
}

IPuzzlePassVO* PuzzlePassModel::GetMaxPazzlePassLevelVO() {
  const auto& rows = GetPuzzlePassVOList();
  return rows.empty() ? nullptr : rows.back();
}

IPuzzlePassVO* PuzzlePassModel::GetNextBigRewardVO(int level) {
  const auto& rows = GetPuzzlePassVOList();
  // Looks for the first special row above the given level. Past the last special one, the final
  // row is returned instead, and null if the season has no rows.
  for (IPuzzlePassVO* row : rows)
    if (row->level > level && row->is_special == 1) return row;
  return rows.empty() ? nullptr : rows.back();
}

// With no rows the count is 0, so any level counts as the highest and no upgrade is tried.
bool PuzzlePassModel::JudgeIsMaxLevel() { return userPuzzlePassDataVO.userPuzzlePassLevel >= LevelCount(); }

bool PuzzlePassModel::JedgeCanUpgrade() {
  const int stock = GetPuzzlePassCollectItemNum();
  if (stock < 1 || JudgeIsMaxLevel()) return false;
  const IPuzzlePassVO* next = GetNextPuzzlePassVO();
  return next && stock >= next->exp;
}

// The permit counts from either the season record or the product model's list of purchases, so one
// of the two is enough.
bool PuzzlePassModel::JudgeIsGetPuzzlePassPermit() {
  if (userPuzzlePassDataVO.getPermit == 1) return true;
  const ShopVO* permit = GetPermitProduct();
  return permit && ProductModel::Instance().isProductPurchasedByShopId(permit->id);
}

bool PuzzlePassModel::JudgeIsHadNotClaimReward() {
  const auto& rows = GetPuzzlePassVOList();
  const int reached = std::min<int>(userPuzzlePassDataVO.userPuzzlePassLevel, static_cast<int>(rows.size()));
  // The shop is asked about the permit just when at least one level is reached.
  const bool permit = reached > 0 && JudgeIsGetPuzzlePassPermit();
  for (int i = 0; i < reached; ++i) {
    IPuzzlePassVO& row = *rows[i];
    // An unclaimed flag alone is not enough; the track must also hold an item or a special reward,
    // or the red point would never go out.
    if (row.freeRewardClaimStatus == 0 && (row.GetFreeItemReward() || row.GetFreeSpecialReward())) return true;
    if (permit && row.goldenRewardClaimStatus == 0 && (row.GetGoldenItemReward() || row.GetGoldenSpecialReward())) return true;
  }
  return false;
}

std::map<int, int> PuzzlePassModel::GetAllCosplayDic() {
  std::map<int, int> skins;
  for (IPuzzlePassVO* row : GetPuzzlePassVOList())
    for (const auto* s : {&row->GetFreeSpecialReward(), &row->GetGoldenSpecialReward()})
      if (*s && (*s)->reward_Type == EMoreRewardType::CosPlay) skins.emplace((*s)->reward_id, (*s)->reward_num);
  return skins;
}

const ShopVO* PuzzlePassModel::Product(int id, std::optional<ShopVO>& cache) {
  // A found product is copied and answered from the cache from then on. A failed search is not
  // remembered, so it is tried again once the shop has its data.
  if (cache) return &*cache;
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  const ShopVO* found = shop ? shop->GetShopVOById(id) : nullptr;
  if (!found) return nullptr;
  cache = *found;
  return &*cache;
}

// Spends the collect item on as many levels as it pays for. With costs of 10, 20 and 30 and a
// stock of 35, it pays 10 and 20, stops with 5 left and rises two levels.
bool PuzzlePassModel::PuzzlePassUpgradeLogic() {
  if (userPuzzlePassDataVO.puzzlePassCollectItem.id < 1 || JudgeIsMaxLevel()) return false;
  const int item = userPuzzlePassDataVO.puzzlePassCollectItem.id;
  const int start = userPuzzlePassDataVO.userPuzzlePassLevel;
  int level = start;
  int stock = GetPuzzlePassCollectItemNum();
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  while (const IPuzzlePassVO* next = GetNextPuzzlePassVO(level)) {
    if (stock < next->exp) break;
    // The level rises after the payment went through; a negative result ends the loop without it.
    // A row that costs nothing is passed without touching the inventory.
    if (next->exp > 0 && items && items->ChangeItemNum(item, -next->exp, EItemChgReason::None, true) < 0) break;
    ++level;
    stock -= next->exp;
  }
  // No level gained means nothing to save, and the caller learns of it by false.
  if (level == start) return false;
  ChangePuzzlePassLevel(level);
  return true;
}

void PuzzlePassModel::ChangePuzzlePassLevel(int userNewLevel) {
  // The level is held between 0 and the number of rows, so callers may pass a number that is too
  // high.
  userPuzzlePassDataVO.userPuzzlePassLevel = std::clamp(userNewLevel, 0, LevelCount());
  SetPassServerItem(puzzlePassLevelKey, std::to_string(userPuzzlePassDataVO.userPuzzlePassLevel));
  SaveUserData();
}

void PuzzlePassModel::BuyLevelLogic(int oneOrAllLevel) {
  // 1 buys a single level, and any other value raises the player to the top.
  ChangePuzzlePassLevel(oneOrAllLevel == 1 ? userPuzzlePassDataVO.userPuzzlePassLevel + 1 : LevelCount());
}

void PuzzlePassModel::SetRewardGetStatus(int Id, bool golden) {
  auto& list = golden ? userPuzzlePassDataVO.goldenRewardClaimStatusList : userPuzzlePassDataVO.freeRewardClaimStatusList;
  // Id is the index in the list, one less than the level. An index outside it changes nothing,
  // though the list is still written and saved.
  if (Id >= 0 && Id < static_cast<int>(list.size())) list[Id] = 1;
  WriteClaimList(golden);
  SaveUserData();
}

void PuzzlePassModel::VerifyOrderCallback(const ShopVO& shopInfo) {
  // On iOS the shop ids lie 1000 above the ones in the cases below, so they are brought down
  // first.
  const int id = SDKManager::Instance().platform == "ios" ? shopInfo.id - 1000 : shopInfo.id;
  switch (id) {
    case buyOneLevelProductID: BuyLevelLogic(1); break;
    // The large number is cut to the level count by ChangePuzzlePassLevel.
    case buyAllLevelProductID: ChangePuzzlePassLevel(9999999); break;
    case buyPermitProductID:
      userPuzzlePassDataVO.getPermit = 1;
      SetPassServerItem(puzzlePassGetPermitKey, "1");
      break;
    default: break;
  }
}

void PuzzlePassModel::MergeNormalReward(std::vector<ItemVO>& rewardList, const std::optional<ItemVO>& itemVo) {
  if (!itemVo) return;
  // Adds to an entry with the same id if there is one: 50 and then 30 of item 1001 leave one entry
  // of 80.
  for (ItemVO& e : rewardList)
    if (e.id == itemVo->id) {
      e.num += itemVo->num;
      return;
    }
  rewardList.push_back(*itemVo);
}

// Builds the reward list for the events, leaving out rows claimed on both tracks. State 1 is open
// and 2 is claimed; the golden state is 0 without the permit. Row 3 with its free reward claimed
// and no permit gives "level_id:3;free_state:2;golden_state:0".
std::string PuzzlePassModel::_canGetRewardList() {
  const auto& rows = GetPuzzlePassVOList();
  const int reached = std::min<int>(userPuzzlePassDataVO.userPuzzlePassLevel, static_cast<int>(rows.size()));
  const bool permit = reached > 0 && JudgeIsGetPuzzlePassPermit();
  std::string out;
  for (int i = 0; i < reached; ++i) {
    const IPuzzlePassVO& row = *rows[i];
    if (row.freeRewardClaimStatus != 0 && row.goldenRewardClaimStatus != 0) continue;
    if (!out.empty()) out += ",";
    out += "level_id:" + std::to_string(row.level) + ";free_state:" + (row.freeRewardClaimStatus == 1 ? "2" : "1") +
           ";golden_state:" + (!permit ? "0" : row.goldenRewardClaimStatus == 1 ? "2" : "1");
  }
  return out;
}

void PuzzlePassModel::PuzzlePassEventDot(const std::string& key, int value) {
  engine::json::Value dic = engine::json::Value::object();
  dic[key] = value;
  PuzzlePassEventDot(dic);
}

void PuzzlePassModel::PuzzlePassEventDot(const std::string& key, const std::string& value) {
  engine::json::Value dic = engine::json::Value::object();
  dic[key] = value;
  PuzzlePassEventDot(dic);
}

engine::json::Value PuzzlePassModel::_puzzlePassCommonEventDot() {
  engine::json::Value e = engine::json::Value::object();
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  e["g_pp_id"] = userPuzzlePassDataVO.puzzlePassID;
  e["g_pp_level"] = userPuzzlePassDataVO.userPuzzlePassLevel;
  e["g_coin_num"] = items ? items->GetItemNum(1001) : 0;
  e["g_diamond_num"] = items ? items->GetItemNum(1004) : 0;
  e["g_pp_reward_list"] = _canGetRewardList();
  return e;
}

void PuzzlePassModel::PuzzlePassEventDot(const engine::json::Value& dic) {
  engine::json::Value e = _puzzlePassCommonEventDot();
  // The caller's fields are laid over the common ones, so a field of the same name replaces the
  // common value. Anything but an object sends the common fields alone.
  if (dic.is_object())
    for (const auto& [k, v] : dic.items()) e[k] = v;
  AnalyticInit::OnEvent("g_puzzlepass", engine::json::Dump(e));
}

void PuzzlePassModel::ShowPuzzlePassView(std::shared_ptr<PuzzlePassViewData> viewData) {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  constexpr auto layer = Orv::ViewManager::ViewLayer::NORMAL;
  const int id = GetPuzzlePassId();
  // Passes 2 and 3 have views of their own, and every other id opens the first one.
  engine::GameObject* view = id == 3   ? views.ShowView<PuzzlePassView3Logic>(viewData, layer, true)
                             : id == 2 ? views.ShowView<PuzzlePassView2Logic>(viewData, layer, true)
                                       : views.ShowView<PuzzlePassViewLogic>(viewData, layer, true);
  // Kept as a handle for SetPuzzlePassVis, which finds it empty once the view is destroyed and
  // then does nothing.
  puzzlePassView = view;
}

void PuzzlePassModel::SetPuzzlePassVis(bool value) {
  engine::GameObject* view = puzzlePassView.Get();
  auto* logic = view ? view->GetComponent<PuzzlePassViewLogic>() : nullptr;
  if (!logic) return;
  logic->SetViewVisible(value);
  // Coming back plays the entrance again, with nothing to run at its end.
  if (value) logic->EnterAnimation({});
}

// Both the preview and the claim of a skin end here. The closing event is sent for a preview
// alone, and the flag is cleared so the next claim does not send it.
void PuzzlePassModel::OnCloseCosplayEvent() {
  if (singlePreviewEvent) {
    singlePreviewEvent = false;
    PuzzlePassEventDot("g_pp_preview_close", 0);
  }
  SetPuzzlePassVis(true);
}
