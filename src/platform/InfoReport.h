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

// The event names of the ready-made reports, one record per feature.
struct RptPropInfo {
  static constexpr const char* eventNameGet = "g_item_get";
  static constexpr const char* eventNameUse = "g_item_use";
};
struct RptGameCoinInfo {
  static constexpr const char* eventNameGet = "g_coin_get";
  static constexpr const char* eventNameUse = "g_coin_use";
};
struct RptSignInfo {
  static constexpr const char* eventNameUse = "g_sign";
};
struct RptSlotInfo {
  static constexpr const char* eventNameOpen = "g_trace_open";
  static constexpr const char* eventNameClose = "g_trace_cancel";
  static constexpr const char* eventNameGet = "g_trace_get";
};
struct RptHotUIInfo {
  static constexpr const char* eventNameOpen = "g_update_open";
  static constexpr const char* eventNameClaim = "g_update_claim";
};
struct RptExchangePreviewInfo {
  static constexpr const char* eventNameOpen = "g_exchange_preview_open";
  static constexpr const char* eventNameClose = "g_exchange_preview_close";
};
struct RptSwitchMapInfo {
  static constexpr const char* eventNameSwitchMapAccept = "g_loading_map_accept";
  static constexpr const char* eventNameSwitchMapComplete = "g_loading_map_complete";
};
struct RptSlotMachineInfo {
  static constexpr const char* eventNameSlotMachine = "g_slotMachine";
};

// The names of the area-unlock report: its event and its two parameters (the second spelt so).
struct RptAreaLockInfo {
  static constexpr const char* eventNameUnLock = "g_area_unlock";
  static constexpr const char* unlock_area = "unlock_area";
  static constexpr const char* prosperity = "porsperity";
};

class InfoReport {
 public:
  static void ReportPropInfo(int itemId, int change, EItemChgReason reason, InfoReportSource source, bool isGet,
                             int limitUseType);
  // The four codes of a source row: coin source, coin use type, prop source, prop scene (none when absent).
  struct SourceCodes {
    std::optional<std::string> coinSource, coinUseType, propSource, propScene;
  };
  static SourceCodes CodesOf(InfoReportSource source, EItemChgReason reason);

  static void ReportHoutUIOpen(int type);
  static void ReportHotRewardClaim(int type, int levelId, int taskId);
  static void ReportSignIn(const std::string& day, const std::string& type);
  static void ReportPropGet(const std::string& itemType, const std::optional<std::string>& scene,
                            const std::optional<std::string>& source, int count);
  static void ReportPropUse(const std::string& itemType, const std::string& useType, int levelId,
                            const std::string& levelIdStr, int useStep, int useTime, int useCount, int limitUseType);
  static void ReportSlotOpen(int slotId, int openType, int skinId);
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
  static void OpenSlotMachine(int free, const int (&rewards)[6]);
  static void CloseSlotMachine(int free, const int (&rewards)[6]);
  static void DrawSlotMachine(int type, int serial, int cost, int num, const std::string& result, int gear,
                              int costTotal, int rewardTotal);
  static void PreviewSlotMachine(int slot, int skin, int npc, int cloth);
  static void HelpOpenSlotMachine(bool open);
  static void ReportSceneUIToTask(int type);
  static void ReportAreaComplete(bool isOpen, int areaCompleteId, int taskId);
  static void ReportSuccessViewDot(int dotType, int dotValue);

  // Reports run on every item change and many taps, so their parameter dictionaries are lent by the
  // shared collection pool (CollectionFactory) rather than made per report. OnAnalyticEvent writes the
  // dictionary compactly, hands it back emptied and sends the event; a failure is logged, never thrown.
  using Dic = std::shared_ptr<nlohmann::ordered_json>;
  static Dic GetDicFromFactory();
  static void OnAnalyticEvent(const std::string& key, Dic dic);
};
