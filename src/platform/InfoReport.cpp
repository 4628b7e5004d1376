/*
 * Turns game happenings into analytics events: a report fills a JSON dictionary, which is written
 * as text and sent under an event name. Item changes enter through ReportPropInfo, which reads the
 * level state, looks up the source's codes in kRows and picks a get or use report for items or
 * coins. Reports with ready parameters go through Send, others fill a dictionary from
 * GetDicFromFactory themselves, and both ways end in OnAnalyticEvent, which gives the dictionary
 * back to the pool. The models are looked up anew on each call, so a missing one yields zeros or
 * no report.
 */
#include "platform/InfoReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/CollectionFactory.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "platform/AnalyticInit.h"
#include "player/EItemType.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "player/ItemVO.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
using Json = engine::json::Value;

// A code of the source table: nullptr absent, "@" the reason as text, "a|b" a when the reason is
// WatchAD, else b.
struct Row {
  // CodesOf copies the four fields by position into SourceCodes, so the order here and the order
  // there must stay the same.
  const char* coin;
  // Filled in all rows, unlike the other three fields, so CodesOf never leaves coinUseType empty.
  const char* use;
  const char* prop;
  const char* scene;
};
// Indexed by the numeric value of InfoReportSource, so a row's place is its meaning: UISign is 1
// and takes the second row. Inserting or removing a row shifts the codes of all sources after it.
constexpr Row kRows[] = {
    {"0", "1", nullptr, nullptr},
    {"6|7", "1", "3", "1"},
    {"6|9", "1", "4", "4"},
    {"@", "1", nullptr, "2"},
    {"@", "1", "14", "3"},
    {"10", "1", "8", nullptr},
    {"11", "1", "7", nullptr},
    {"6|12", "1", nullptr, nullptr},
    {"6|13", "1", "6|9", nullptr},
    {nullptr, "2", nullptr, nullptr},
    {nullptr, "3", nullptr, nullptr},
    {"14", "1", "10", nullptr},
    {"16", "1", "12", nullptr},
    {"30", "1", "20", nullptr},
    {"15", "1", "11", nullptr},
    {nullptr, "4", nullptr, nullptr},
    {"17", "13", "26", nullptr},
    {"18", "1", nullptr, nullptr},
    {"19", "1", nullptr, nullptr},
    {"20", "1", nullptr, nullptr},
    {"21", "1", nullptr, nullptr},
    {"6", "1", nullptr, nullptr},
    {"9", "1", nullptr, nullptr},
    {"23", "1", "15", nullptr},
    {nullptr, "8", nullptr, nullptr},
    {"24", "1", "16", nullptr},
    {nullptr, "1", nullptr, nullptr},
    {nullptr, "7", nullptr, nullptr},
    {nullptr, "6", nullptr, nullptr},
    {"25", "1", nullptr, nullptr},
    {nullptr, "9", nullptr, nullptr},
    {"26", "1", nullptr, nullptr},
    {"28", "1", nullptr, nullptr},
    {"27", "1", "17", nullptr},
    {"29", "1", "19", nullptr},
    {"31", "1", nullptr, nullptr},
    {"32", "1", nullptr, nullptr},
    {"34", "1", nullptr, nullptr},
    {nullptr, "10", nullptr, nullptr},
    {"35", "1", "21", nullptr},
    {"36", "1", "22", nullptr},
    {nullptr, "1", nullptr, nullptr},
    {"40", "1", nullptr, nullptr},
    {"41", "1", nullptr, nullptr},
    {"42", "1", nullptr, nullptr},
    {"43", "1", nullptr, nullptr},
    {nullptr, "11", nullptr, nullptr},
    {nullptr, "12", nullptr, nullptr},
    {"37", "1", "23", nullptr},
    {nullptr, "1", nullptr, nullptr},
    {nullptr, "1", nullptr, nullptr},
    {nullptr, "1", nullptr, nullptr},
    {"38", "1", "24", nullptr},
};
// Only the number of rows is checked here. Two swapped rows still compile, so compare the order
// with the enum by hand when either one changes.
static_assert(std::size(kRows) == 53, "one row per source, None to RichMan");
// Stands in for a source outside the table: it has the use code "1" and no other code. The number
// has to follow Notice if the enum is renumbered.
constexpr int kNoticeRow = 26;

// Resolves one table cell. "6|7" gives "6" for WatchAD and "7" for any other reason, "@" gives the
// reason's number as text, and a plain "10" comes back unchanged. Only the first bar splits the
// cell.
std::optional<std::string> Code(const char* code, EItemChgReason reason) {
  if (!code) return std::nullopt;
  const std::string c = code;
  if (c == "@") return engine::NumberFormat::ToString(static_cast<int>(reason));
  const size_t bar = c.find('|');
  if (bar == std::string::npos) return c;
  return reason == EItemChgReason::WatchAD ? c.substr(0, bar) : c.substr(bar + 1);
}

// An absent code becomes a JSON null, so its parameter still appears in the event instead of
// dropping out.
Json Text(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }

// Checks that the manager exists before asking for it; the helpers below pass the null on, so a
// report raised without game models does not dereference a missing manager.
ObjectManager* Models() { return engine::Singleton<ObjectManager>::Exists() ? &ObjectManager::GetInstance() : nullptr; }
GameDataModel* Level() {
  ObjectManager* m = Models();
  return m ? m->gameDataModel.get() : nullptr;
}
ItemDataModel* Items() {
  ObjectManager* m = Models();
  return m ? m->itemDataModel.get() : nullptr;
}

// Reports 0 when no level model is there, which a reader of the data can't tell from a real
// version 0.
int LevelVersion() {
  GameDataModel* l = Level();
  return l ? l->StageVerson : 0;
}
// Takes the item id as text because the prop reports carry it that way, and turns it back into a
// number for the lookup. The result is the item model's get or used figure for that id, or 0
// without a model.
int Total(bool gained, const std::string& itemType) {
  ItemDataModel* items = Items();
  if (!items) return 0;
  const int id = engine::Strings::ToInt(itemType, 0);
  return gained ? items->GetItemGetMap(id) : items->GetItemUsedMap(id);
}
// "g_level_type" while the main line (0) or the challenge line (3) is played.
void LevelType(InfoReport::Dic& d) {
  // On any other line neither test holds and the key is left out, rather than sent with a default.
  const GameCSVType line = GameViewLogicData::Instance().GameCsvType();
  if (line == GameCSVType::MainLine) (*d)[RptPropInfo::g_level_type] = 0;
  if (line == GameCSVType::Challenge) (*d)[RptPropInfo::g_level_type] = 3;
}

// A report whose parameters are all known up front: filled into a pooled dictionary in the order given.
void Send(const char* key, std::initializer_list<std::pair<const char*, Json>> params) {
  // The caller has already built the parameters, so helpers used in them, such as LevelVersion(),
  // are done before the pool lends a dictionary. A name given twice would keep its first place and
  // its last value.
  InfoReport::Dic d = InfoReport::GetDicFromFactory();
  for (const auto& [name, value] : params) (*d)[name] = value;
  InfoReport::OnAnalyticEvent(key, std::move(d));
}
}  // namespace

// The dictionary is on loan: whoever takes one must pass it to OnAnalyticEvent, on every path, or
// it does not get back to the pool.
InfoReport::Dic InfoReport::GetDicFromFactory() {
  Dic d = CollectionFactory<Json>::Instance().GetTarget();
  if (!d->is_object()) *d = Json::object();  // a fresh pool entry starts as null
  return d;
}

// Takes over the caller's pointer, so callers move it in and must not touch the dictionary
// afterwards. With a null dic nothing is dumped and the text stays empty.
void InfoReport::OnAnalyticEvent(const std::string& key, Dic dic) {
  // The dictionary goes back before the event is sent, so a report raised while sending finds it free.
  std::string text;
  try {
    if (dic) text = engine::json::Dump(*dic);
  } catch (const std::exception& e) {
    // A failed dump must return the dictionary too. The event is then dropped, since there is no
    // complete text to send.
    CollectionFactory<Json>::Instance().ReleaseTarget(std::move(dic));
    engine::Debug::LogError("OnAnalyticEvent...key...." + key + "....." + e.what());
    return;
  }
  CollectionFactory<Json>::Instance().ReleaseTarget(std::move(dic));
  // A separate try, because the dictionary is already back in the pool here and a failed send only
  // needs the log line.
  try {
    AnalyticInit::OnEvent(key, text);
  } catch (const std::exception& e) {
    engine::Debug::LogError("OnAnalyticEvent...key...." + key + "....." + e.what());
  }
}

// Example: UISign has the row {"6|7", "1", "3", "1"}, so WatchAD gives coin source "6", use type
// "1", prop source "3" and scene "1"; any other reason changes only the coin source, to "7".
InfoReport::SourceCodes InfoReport::CodesOf(InfoReportSource source, EItemChgReason reason) {
  const int i = static_cast<int>(source);
  // Tests both ends of the range, because a number cast to the enum may be negative or lie past
  // the last row.
  const Row& row = kRows[i >= 0 && i < static_cast<int>(std::size(kRows)) ? i : kNoticeRow];
  // All four members have the same type, so the compiler would not notice two of them being
  // swapped.
  return {Code(row.coin, reason), Code(row.use, reason), Code(row.prop, reason), Code(row.scene, reason)};
}

void InfoReport::ReportPropInfo(int itemId, int change, EItemChgReason reason, InfoReportSource source, bool isGet,
                                int limitUseType) {
  using engine::NumberFormat;
  // Recorded ahead of the early returns, so the trace also holds calls that end up sending no
  // event.
  Orv::CallTrace::Record("InfoReport.ReportPropInfo(" + NumberFormat::ToString(itemId) + "," +
                         NumberFormat::ToString(change) + "," + NumberFormat::ToString(static_cast<int>(reason)) + "," +
                         NumberFormat::ToString(static_cast<int>(source)) + "," + NumberFormat::ToString(isGet) + "," +
                         NumberFormat::ToString(limitUseType) + ")");
  GameDataModel* level = Level();
  if (!level) return;
  const GameCSVType line = GameViewLogicData::Instance().GameCsvType();
  int levelId = level->GetStageId(line, 0);
  // Without a positive stage number nothing is reported, whatever the item is.
  if (levelId <= 0) return;
  // Both stay 0 when the current line has no saved record; the report is still sent.
  int useStep = 0, useTime = 0;
  if (Orv::GameDataVO* record = level->GetGameDataVO(line)) {
    useStep = record->flipWordTimes;
    // Adds the time since beginTime to the time already saved, then drops the fraction. With
    // passTime 40.5, beginTime 100 and a clock of 112.75 this is 40.5 + 12.75 = 53.25, sent as 53.
    useTime = static_cast<int>(std::trunc(record->passTime + (engine::Time::timeSinceLevelLoad() - record->beginTime)));
  }
  const SourceCodes codes = CodesOf(source, reason);
  // Rewards from the result screen are booked on the stage before the current one: stage 5 is
  // reported as 4. This comes after the check above, so stage 1 is still reported, as 0.
  if (source == InfoReportSource::UIResult) --levelId;
  const std::string id = NumberFormat::ToString(itemId);
  switch (ItemVO::GetItemType(itemId)) {
    case EItemType::Currency: {
      // Four currencies have short codes of their own, and 1004 is "2" while 1002 is "3", so they
      // don't follow id order. Any other currency is sent under its item id.
      const std::string coin = itemId == 1001   ? "1"
                               : itemId == 1002 ? "3"
                               : itemId == 1004 ? "2"
                               : itemId == 1012 ? "4"
                                                : id;
      // The totals are looked up with the item id, not with the short coin code, because the item
      // model is keyed by id.
      if (isGet)
        ReportGameCoinGet(coin, codes.coinSource, change, levelId, Total(true, id));
      else
        ReportGameCoinUse(coin, codes.coinUseType, change, levelId, Total(false, id));
      break;
    }
    case EItemType::SkillItem:
      // A gain uses the table's scene and source codes. A use ignores the table and sends the
      // reason's own number as its use type, with the level both as a number and as text.
      if (isGet)
        ReportPropGet(id, codes.propScene, codes.propSource, change);
      else
        ReportPropUse(id, NumberFormat::ToString(static_cast<int>(reason)), levelId, NumberFormat::ToString(levelId),
                      useStep, useTime, 0, limitUseType);
      break;
    case EItemType::ExchangeItem:
      // Exchange items all share the coin type "1020", and a gain has the fixed source "46"
      // instead of the table's. The total still belongs to the single item, since it is read with
      // the item's own id.
      if (isGet)
        ReportGameCoinGet("1020", std::string("46"), change, levelId, Total(true, id));
      else
        ReportGameCoinUse("1020", codes.coinUseType, change, levelId, Total(false, id));
      break;
    // Other item types leave only the trace entry.
    default:
      break;
  }
}

void InfoReport::ReportHoutUIOpen(int type) {
  Send(RptHotUIInfo::eventNameOpen, {{RptHotUIInfo::g_update_type, type}});
}

void InfoReport::ReportHotRewardClaim(int type, int levelId, int taskId) {
  Send(RptHotUIInfo::eventNameClaim,
       {{RptHotUIInfo::g_update_type, type}, {RptHotUIInfo::g_level_id, levelId}, {RptHotUIInfo::g_task_id, taskId}});
}

void InfoReport::ReportSignIn(const std::string& day, const std::string& type) {
  Dic d = GetDicFromFactory();
  (*d)[RptSignInfo::g_sign_day] = day;
  (*d)[RptSignInfo::g_sign_type] = type;
  // The count comes from the item model at the moment of sending, and is 0 if there is none.
  ItemDataModel* items = Items();
  (*d)[RptSignInfo::g_sign_tip] = items ? items->GetSaveSignNoReadyCount() : 0;
  OnAnalyticEvent(RptSignInfo::eventNameUse, std::move(d));
}

// The scene comes before the source here, the reverse of their order in SourceCodes; both are
// optional strings, so a mix-up at a call would compile.
void InfoReport::ReportPropGet(const std::string& itemType, const std::optional<std::string>& scene,
                               const std::optional<std::string>& source, int count) {
  Dic d = GetDicFromFactory();
  (*d)[RptPropInfo::g_item_type] = itemType;
  (*d)[RptPropInfo::g_get_scene] = Text(scene);
  (*d)[RptPropInfo::g_get_source] = Text(source);
  (*d)[RptPropInfo::g_get_count] = count;
  (*d)[RptPropInfo::g_get_count_total] = Total(true, itemType);
  (*d)[RptPropInfo::g_level_version] = LevelVersion();
  // Set last because it may add nothing, which leaves the order of the other parameters alone.
  LevelType(d);
  OnAnalyticEvent(RptPropInfo::eventNameGet, std::move(d));
}

void InfoReport::ReportPropUse(const std::string& itemType, const std::string& useType, int levelId,
                               const std::string& levelIdStr, int useStep, int useTime, int useCount,
                               int limitUseType) {
  (void)useCount;  // not sent
  // The total is worked out from itemType, so that text has to be the numeric item id, not a coin
  // code.
  Dic d = GetDicFromFactory();
  (*d)[RptPropInfo::g_item_type] = itemType;
  (*d)[RptPropInfo::g_use_type] = useType;
  (*d)[RptPropInfo::g_level_id] = levelId;
  (*d)[RptPropInfo::g_level_id_str] = levelIdStr;
  (*d)[RptPropInfo::g_use_step] = useStep;
  (*d)[RptPropInfo::g_use_time] = useTime;
  (*d)[RptPropInfo::g_limit_use_type] = limitUseType;
  (*d)[RptPropInfo::g_use_count_total] = Total(false, itemType);
  (*d)[RptPropInfo::g_level_version] = LevelVersion();
  LevelType(d);
  OnAnalyticEvent(RptPropInfo::eventNameUse, std::move(d));
}

void InfoReport::ReportSlotOpen(int slotId, int openType, int skinId) {
  Send(RptSlotInfo::eventNameOpen, {{RptSlotInfo::g_trace_id, slotId},
                                    {RptSlotInfo::g_trace_open_type, openType},
                                    {RptSlotInfo::g_trace_skin_id, skinId}});
}

namespace {
// Writes the map as JSON text with string keys. They keep the map's numeric order, so {2: 5, 10:
// 1} becomes {"2":5,"10":1}, with 2 ahead of 10, and an empty map becomes {}.
std::string MapText(const std::map<int, int>& m) {
  Json o = Json::object();
  for (const auto& [k, v] : m) o[std::to_string(k)] = v;
  return engine::json::Dump(o);
}
}  // namespace

void InfoReport::ReportSlotClose(int slotId, int closeType, int skinId, const std::map<int, int>& coins,
                                 const std::map<int, int>* selectTime) {
  // Both maps are sent as strings holding JSON, not as nested objects. A null selectTime is sent
  // as an empty string, which differs from the {} of an empty map.
  Send(RptSlotInfo::eventNameClose, {{RptSlotInfo::g_trace_id, slotId},
                          {RptSlotInfo::g_trace_close_type, closeType},
                          {RptSlotInfo::g_trace_skin_id, skinId},
                          {RptSlotInfo::g_coin_num_list, MapText(coins)},
                          {RptSlotInfo::g_skin_select_time, selectTime ? MapText(*selectTime) : std::string()}});
}

void InfoReport::ReportSlotGet(int slotId, int getType, int skinId) {
  Send(RptSlotInfo::eventNameGet, {{RptSlotInfo::g_trace_id, slotId},
                                   {RptSlotInfo::g_trace_get_type, getType},
                                   {RptSlotInfo::g_trace_skin_id, skinId}});
}

// Total is passed in ready-made, because coinType may be a short code such as "1" that the item
// model could not be asked for.
void InfoReport::ReportGameCoinGet(const std::string& coinType, const std::optional<std::string>& source, int count,
                                   int levelId, int total) {
  Send(RptGameCoinInfo::eventNameGet, {{RptGameCoinInfo::g_coin_type, coinType},
                      {RptGameCoinInfo::g_get_source, Text(source)},
                      {RptGameCoinInfo::g_get_count, count},
                      {RptGameCoinInfo::g_level_id, levelId},
                      {RptGameCoinInfo::g_get_count_total, total},
                      {RptGameCoinInfo::g_level_version, LevelVersion()}});
}

// The level comes before the count here, while the get report has it after; the dictionary keeps
// insertion order, so the order of these lines shows in the text sent.
void InfoReport::ReportGameCoinUse(const std::string& coinType, const std::optional<std::string>& useType, int count,
                                   int levelId, int total) {
  Send(RptGameCoinInfo::eventNameUse, {{RptGameCoinInfo::g_coin_type, coinType},
                      {RptGameCoinInfo::g_use_type, Text(useType)},
                      {RptGameCoinInfo::g_level_id, levelId},
                      {RptGameCoinInfo::g_use_count, count},
                      {RptGameCoinInfo::g_use_count_tatal, total},
                      {RptGameCoinInfo::g_level_version, LevelVersion()}});
}

void InfoReport::ReportExchagnePreviewOpen(int previewType, int levelId) {
  Send(RptExchangePreviewInfo::eventNameOpen,
       {{RptExchangePreviewInfo::g_preview_type, previewType}, {RptExchangePreviewInfo::g_level_id, levelId}});
}

void InfoReport::ReportExchagnePreviewClose(int previewType) {
  Send(RptExchangePreviewInfo::eventNameClose, {{RptExchangePreviewInfo::g_preview_type, previewType}});
}

void InfoReport::ReportAreaUnLock(int areaId, int prosperity) {
  Send(RptAreaLockInfo::eventNameUnLock,
       {{RptAreaLockInfo::unlock_area, areaId}, {RptAreaLockInfo::prosperity, prosperity}});
}

void InfoReport::ReportSwitchMapAccept(int source, const std::string& activityList) {
  Send(RptSwitchMapInfo::eventNameSwitchMapAccept,
       {{RptSwitchMapInfo::g_loading_switching_mode, source}, {RptSwitchMapInfo::g_activity, activityList}});
}

void InfoReport::ReportSwitchMapComplete(float dur) {
  // A plain float assigned to an nlohmann value is widened to double, and 0.1f would then print
  // with many digits; FloatNumber is used in place of that bare assignment.
  Send(RptSwitchMapInfo::eventNameSwitchMapComplete,
       {{RptSwitchMapInfo::g_loading_dur, engine::json::FloatNumber(dur)}});
}

namespace {
using Slot = RptSlotMachineInfo;
// Position decides the pairing: rewards[0] goes out under g_open_reward_1 and rewards[5] under
// g_open_reward_6.
constexpr const char* kOpenRewards[6] = {Slot::g_open_reward_1, Slot::g_open_reward_2, Slot::g_open_reward_3,
                                         Slot::g_open_reward_4, Slot::g_open_reward_5, Slot::g_open_reward_6};
constexpr const char* kCloseRewards[6] = {Slot::g_close_reward_1, Slot::g_close_reward_2, Slot::g_close_reward_3,
                                          Slot::g_close_reward_4, Slot::g_close_reward_5, Slot::g_close_reward_6};

// Shared by opening and closing, which differ only in the action value and the parameter names.
// The array references fix the length at six, so a shorter array fails to compile instead of being
// read past its end.
void SlotMachineRewards(const char* action, const char* freeName, const char* const (&rewardNames)[6], int free,
                        const int (&rewards)[6]) {
  InfoReport::Dic d = InfoReport::GetDicFromFactory();
  (*d)[Slot::action] = action;
  (*d)[freeName] = free;
  for (int i = 0; i < 6; ++i) (*d)[rewardNames[i]] = rewards[i];
  InfoReport::OnAnalyticEvent(RptSlotMachineInfo::eventNameSlotMachine, std::move(d));
}
}  // namespace

void InfoReport::OpenSlotMachine(int free, const int (&rewards)[6]) {
  SlotMachineRewards(Slot::g_open, Slot::g_open_free, kOpenRewards, free, rewards);
}
void InfoReport::CloseSlotMachine(int free, const int (&rewards)[6]) {
  SlotMachineRewards(Slot::g_close, Slot::g_close_free, kCloseRewards, free, rewards);
}

// Uses the same event name as the other slot machine reports; the action value is what marks it as
// a draw.
void InfoReport::DrawSlotMachine(int type, int serial, int cost, int num, const std::string& result, int gear,
                                 int costTotal, int rewardTotal) {
  Send(RptSlotMachineInfo::eventNameSlotMachine, {{RptSlotMachineInfo::action, RptSlotMachineInfo::g_draw},
                         {RptSlotMachineInfo::g_draw_type, type},
                         {RptSlotMachineInfo::g_draw_serial, serial},
                         {RptSlotMachineInfo::g_draw_cost, cost},
                         {RptSlotMachineInfo::g_draw_num, num},
                         {RptSlotMachineInfo::g_draw_result, result},
                         {RptSlotMachineInfo::g_draw_gear, gear},
                         {RptSlotMachineInfo::g_draw_cost_total, costTotal},
                         {RptSlotMachineInfo::g_draw_reward_total, rewardTotal}});
}

void InfoReport::PreviewSlotMachine(int slot, int skin, int npc, int cloth) {
  Send(RptSlotMachineInfo::eventNameSlotMachine, {{RptSlotMachineInfo::action, RptSlotMachineInfo::g_view},
                         {RptSlotMachineInfo::g_view_slot, slot},
                         {RptSlotMachineInfo::g_view_skin, skin},
                         {RptSlotMachineInfo::g_view_npc, npc},
                         {RptSlotMachineInfo::g_view_cloth, cloth}});
}

// Opening and closing the help differ only in the action value, and no other parameter is sent.
void InfoReport::HelpOpenSlotMachine(bool open) {
  Send(RptSlotMachineInfo::eventNameSlotMachine,
       {{RptSlotMachineInfo::action, open ? RptSlotMachineInfo::g_help_open : RptSlotMachineInfo::g_help_close}});
}

void InfoReport::ReportSceneUIToTask(int type) { Send("g_task_start", {{"g_task_start_type", type}}); }

// The flag is sent as the number 1 or 0, not as a JSON boolean.
void InfoReport::ReportAreaComplete(bool isOpen, int areaCompleteId, int taskId) {
  Send("g_region_popup", {{"g_popup_type", isOpen ? 1 : 0}, {"g_region_id", areaCompleteId}, {"g_task_id", taskId}});
}

// The type chooses the parameter name, not a value: 2 sends dotValue as the click parameter, and
// every other number sends it as the state parameter.
void InfoReport::ReportSuccessViewDot(int dotType, int dotValue) {
  Send("g_coin_IncentivesAD", {{dotType == 2 ? "g_IncentivesAD_click" : "g_IncentivesAD_State", dotValue}});
}
