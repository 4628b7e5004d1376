#pragma once
// Reporters of single features to analytics. For now only the item report exists and it notes each
// call in Orv::CallTrace as "InfoReport.ReportPropInfo(<item>,<change>,<reason>,<source>,<True|False>,<limit>)";
// the level context and the events come with the platform services.
#include "player/EItemChgReason.h"
#include "platform/InfoReportSource.h"

class InfoReport {
 public:
  static void ReportPropInfo(int itemId, int change, EItemChgReason reason, InfoReportSource source, bool isGet,
                             int limitUseType);
  // "g_update_open" with "g_update_type" (1 the asset-update pop-up, 2 the app-update pop-up).
  static void ReportHoutUIOpen(int type);
  // "g_update_claim" with "g_update_type", "g_level_id" and "g_task_id".
  static void ReportHotRewardClaim(int type, int levelId, int taskId);
};
