/*
 * Declares the static entry points for analytics reports and the string constants that become
 * event names and JSON keys. Callers use a feature's own function, or ReportPropInfo when an item
 * amount changes; the functions read level and total figures from the game models when called, so
 * call them once the change they describe has been booked if the totals should include it. The
 * constants are the wire format: renaming one is harmless to the receiver, but changing its text
 * changes the data sent.
 */
#pragma once
// Ready-made analytics reports of single features; each fills its parameters in a fixed order and
// sends one event through AnalyticInit::OnEvent (which adds the common parameters). ReportPropInfo
// turns an item change into the item or currency report with numeric source codes; it also notes each
// call in Orv::CallTrace as "InfoReport.ReportPropInfo(<item>,<change>,<reason>,<source>,<True|False>,<limit>)".
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "player/EItemChgReason.h"
#include "platform/InfoReportSource.h"

// The names of the ready-made reports, one record per feature: its event names, then its parameter
// names (each constant holds its own name; the coin-use total is spelt so on the wire).
struct RptPropInfo {
  // Gains and uses are separate events that share this record; only some parameters appear in
  // both.
  static constexpr const char* eventNameGet = "g_item_get";
  static constexpr const char* eventNameUse = "g_item_use";
  static constexpr const char* g_item_type = "g_item_type";
  // The scene and source are sent as null when the source row has no code for them.
  static constexpr const char* g_get_scene = "g_get_scene";
  static constexpr const char* g_get_source = "g_get_source";
  static constexpr const char* g_get_count = "g_get_count";
  // A figure from the item model for this item, beside the amount of this single change in
  // g_get_count.
  static constexpr const char* g_get_count_total = "g_get_count_total";
  // From ReportPropInfo this is the number of the EItemChgReason, as text, not a code from the
  // source table.
  static constexpr const char* g_use_type = "g_use_type";
  static constexpr const char* g_level_id = "g_level_id";
  static constexpr const char* g_level_version = "g_level_version";
  // Carries the same level as g_level_id in text form when the report comes from ReportPropInfo.
  static constexpr const char* g_level_id_str = "g_level_id_str";
  static constexpr const char* g_use_step = "g_use_step";
  // Whole seconds, with the fraction cut off.
  static constexpr const char* g_use_time = "g_use_time";
  static constexpr const char* g_limit_use_type = "g_limit_use_type";
  static constexpr const char* g_use_count_total = "g_use_count_total";
  // Present only on the main line (0) and the challenge line (3); receivers must cope with its
  // absence.
  static constexpr const char* g_level_type = "g_level_type";
};
struct RptGameCoinInfo {
  static constexpr const char* eventNameGet = "g_coin_get";
  static constexpr const char* eventNameUse = "g_coin_use";
  // A short code for four currencies, "1020" for exchange items, otherwise the item id as text.
  static constexpr const char* g_coin_type = "g_coin_type";
  // Same key text as in RptPropInfo, but filled from the coin column of the source table, so equal
  // numbers in the two events need not mean the same source.
  static constexpr const char* g_get_source = "g_get_source";
  static constexpr const char* g_get_count = "g_get_count";
  static constexpr const char* g_level_id = "g_level_id";
  static constexpr const char* g_level_version = "g_level_version";
  static constexpr const char* g_get_count_total = "g_get_count_total";
  static constexpr const char* g_use_type = "g_use_type";
  static constexpr const char* g_use_count = "g_use_count";
  // The constant is misspelt like its text; the prop event's total has the regular spelling, so
  // the two keys differ.
  static constexpr const char* g_use_count_tatal = "g_use_count_tatal";
  static constexpr const char* g_level_type = "g_level_type";
};
struct RptSignInfo {
  static constexpr const char* eventNameUse = "g_sign";
  static constexpr const char* g_sign_day = "g_sign_day";
  static constexpr const char* g_sign_type = "g_sign_type";
  // Not passed in by the caller: ReportSignIn reads it from the item model.
  static constexpr const char* g_sign_tip = "g_sign_tip";
};
struct RptSlotInfo {
  static constexpr const char* eventNameOpen = "g_trace_open";
  // The text says "cancel" although the constant and the function say close, so search the event
  // data for g_trace_cancel.
  static constexpr const char* eventNameClose = "g_trace_cancel";
  static constexpr const char* eventNameGet = "g_trace_get";
  static constexpr const char* g_trace_id = "g_trace_id";
  static constexpr const char* g_trace_open_type = "g_trace_open_type";
  static constexpr const char* g_trace_skin_id = "g_trace_skin_id";
  static constexpr const char* g_trace_close_type = "g_trace_close_type";
  // A string with a JSON object inside, which the receiver has to parse a second time. The same
  // goes for g_skin_select_time, unless that one is empty.
  static constexpr const char* g_coin_num_list = "g_coin_num_list";
  static constexpr const char* g_skin_select_time = "g_skin_select_time";
  static constexpr const char* g_trace_get_type = "g_trace_get_type";
};
struct RptHotUIInfo {
  static constexpr const char* eventNameOpen = "g_update_open";
  static constexpr const char* eventNameClaim = "g_update_claim";
  // The one parameter common to both events; the claim adds the level and the task.
  static constexpr const char* g_update_type = "g_update_type";
  static constexpr const char* g_level_id = "g_level_id";
  static constexpr const char* g_task_id = "g_task_id";
};
struct RptExchangePreviewInfo {
  static constexpr const char* eventNameOpen = "g_exchange_preview_open";
  static constexpr const char* eventNameClose = "g_exchange_preview_close";
  static constexpr const char* g_preview_type = "g_preview_type";
  static constexpr const char* g_level_id = "g_level_id";
};
struct RptSwitchMapInfo {
  static constexpr const char* eventNameSwitchMapAccept = "g_loading_map_accept";
  static constexpr const char* eventNameSwitchMapComplete = "g_loading_map_complete";
  // Filled from the source argument of ReportSwitchMapAccept.
  static constexpr const char* g_loading_switching_mode = "g_loading_switching_mode";
  static constexpr const char* g_activity = "g_activity";
  static constexpr const char* g_loading_dur = "g_loading_dur";
};
struct RptSlotMachineInfo {
  // The single event name for opening, closing, drawing, viewing and help; the receiver tells them
  // apart by the action parameter.
  static constexpr const char* eventNameSlotMachine = "g_slotMachine";
  static constexpr const char* action = "action";
  // From here to g_view the constants are values of action, not parameter names.
  static constexpr const char* g_open = "g_open";
  static constexpr const char* g_close = "g_close";
  static constexpr const char* g_draw = "g_draw";
  static constexpr const char* g_help_open = "g_help_open";
  static constexpr const char* g_help_close = "g_help_close";
  static constexpr const char* g_view = "g_view";
  static constexpr const char* g_open_free = "g_open_free";
  // The names count from 1 while the reward arrays count from 0, so reward 1 is element 0.
  static constexpr const char* g_open_reward_1 = "g_open_reward_1";
  static constexpr const char* g_open_reward_2 = "g_open_reward_2";
  static constexpr const char* g_open_reward_3 = "g_open_reward_3";
  static constexpr const char* g_open_reward_4 = "g_open_reward_4";
  static constexpr const char* g_open_reward_5 = "g_open_reward_5";
  static constexpr const char* g_open_reward_6 = "g_open_reward_6";
  static constexpr const char* g_close_free = "g_close_free";
  static constexpr const char* g_close_reward_1 = "g_close_reward_1";
  static constexpr const char* g_close_reward_2 = "g_close_reward_2";
  static constexpr const char* g_close_reward_3 = "g_close_reward_3";
  static constexpr const char* g_close_reward_4 = "g_close_reward_4";
  static constexpr const char* g_close_reward_5 = "g_close_reward_5";
  static constexpr const char* g_close_reward_6 = "g_close_reward_6";
  static constexpr const char* g_draw_type = "g_draw_type";
  static constexpr const char* g_draw_serial = "g_draw_serial";
  static constexpr const char* g_draw_cost = "g_draw_cost";
  static constexpr const char* g_draw_num = "g_draw_num";
  static constexpr const char* g_draw_result = "g_draw_result";
  static constexpr const char* g_draw_gear = "g_draw_gear";
  static constexpr const char* g_draw_cost_total = "g_draw_cost_total";
  static constexpr const char* g_draw_reward_total = "g_draw_reward_total";
  static constexpr const char* g_view_slot = "g_view_slot";
  static constexpr const char* g_view_skin = "g_view_skin";
  static constexpr const char* g_view_npc = "g_view_npc";
  static constexpr const char* g_view_cloth = "g_view_cloth";
};

// The names of the area-unlock report: its event and its two parameters (the second spelt so).
struct RptAreaLockInfo {
  static constexpr const char* eventNameUnLock = "g_area_unlock";
  static constexpr const char* unlock_area = "unlock_area";
  static constexpr const char* prosperity = "porsperity";
};

class InfoReport {
 public:
  // Main entry for item changes. The sign of change is not looked at: isGet alone decides between
  // a gain and a use, and change is passed on as it is. Nothing is sent without a level model or a
  // positive stage number.
  static void ReportPropInfo(int itemId, int change, EItemChgReason reason, InfoReportSource source, bool isGet,
                             int limitUseType);
  // The four codes of a source row: coin source, coin use type, prop source, prop scene (none when absent).
  struct SourceCodes {
    // An empty optional means the source has no such code and is sent as null. The order matches
    // the columns of the source table, which fills this struct by position.
    std::optional<std::string> coinSource, coinUseType, propSource, propScene;
  };
  // Accepts any number cast to the enum; one outside the table gets the codes of Notice. The
  // reason matters only for cells that depend on it.
  static SourceCodes CodesOf(InfoReportSource source, EItemChgReason reason);

  static void ReportHoutUIOpen(int type);
  static void ReportHotRewardClaim(int type, int levelId, int taskId);
  static void ReportSignIn(const std::string& day, const std::string& type);
  // The itemType must be a numeric id in text form, since the total is looked up with it; the coin
  // reports below take their total from the caller instead.
  static void ReportPropGet(const std::string& itemType, const std::optional<std::string>& scene,
                            const std::optional<std::string>& source, int count);
  // useCount is accepted but does not reach the event.
  static void ReportPropUse(const std::string& itemType, const std::string& useType, int levelId,
                            const std::string& levelIdStr, int useStep, int useTime, int useCount, int limitUseType);
  static void ReportSlotOpen(int slotId, int openType, int skinId);
  // selectTime may be null; the map is read during the call and no pointer to it is kept.
  static void ReportSlotClose(int slotId, int closeType, int skinId, const std::map<int, int>& coins,
                              const std::map<int, int>* selectTime);
  static void ReportSlotGet(int slotId, int getType, int skinId);
  static void ReportGameCoinGet(const std::string& coinType, const std::optional<std::string>& source, int count,
                                int levelId, int total);
  static void ReportGameCoinUse(const std::string& coinType, const std::optional<std::string>& useType, int count,
                                int levelId, int total);
  static void ReportExchagnePreviewOpen(int previewType, int levelId);
  static void ReportExchagnePreviewClose(int previewType);
  static void ReportAreaUnLock(int areaId, int prosperity);
  static void ReportSwitchMapAccept(int source, const std::string& activityList);
  static void ReportSwitchMapComplete(float dur);
  // Takes exactly six rewards, checked by the compiler through the array reference.
  static void OpenSlotMachine(int free, const int (&rewards)[6]);
  static void CloseSlotMachine(int free, const int (&rewards)[6]);
  static void DrawSlotMachine(int type, int serial, int cost, int num, const std::string& result, int gear,
                              int costTotal, int rewardTotal);
  static void PreviewSlotMachine(int slot, int skin, int npc, int cloth);
  static void HelpOpenSlotMachine(bool open);
  static void ReportSceneUIToTask(int type);
  static void ReportAreaComplete(bool isOpen, int areaCompleteId, int taskId);
  // Only dotType 2 counts as a click; other values are reported as a state.
  static void ReportSuccessViewDot(int dotType, int dotValue);

  // Reports run on every item change and many taps, so their parameter dictionaries are lent by the
  // shared collection pool (CollectionFactory) rather than made per report. OnAnalyticEvent writes the
  // dictionary compactly, hands it back emptied and sends the event; a failure is logged, never thrown.
  using Dic = std::shared_ptr<nlohmann::ordered_json>;
  // Always yields a JSON object, so keys can be set at once.
  static Dic GetDicFromFactory();
  // Pass the pointer with std::move and drop it: the dictionary may be lent to another report as
  // soon as this has written it.
  static void OnAnalyticEvent(const std::string& key, Dic dic);
};
