#include "platform/InfoReport.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"
#include "platform/AnalyticInit.h"

void InfoReport::ReportPropInfo(int itemId, int change, EItemChgReason reason, InfoReportSource source, bool isGet,
                                int limitUseType) {
  using engine::NumberFormat;
  Orv::CallTrace::Record("InfoReport.ReportPropInfo(" + NumberFormat::ToString(itemId) + "," +
                         NumberFormat::ToString(change) + "," + NumberFormat::ToString(static_cast<int>(reason)) +
                         "," + NumberFormat::ToString(static_cast<int>(source)) + "," + NumberFormat::ToString(isGet) +
                         "," + NumberFormat::ToString(limitUseType) + ")");
}

void InfoReport::ReportHoutUIOpen(int type) {
  AnalyticInit::OnEvent("g_update_open", "{\"g_update_type\":" + engine::NumberFormat::ToString(type) + "}");
}

void InfoReport::ReportHotRewardClaim(int type, int levelId, int taskId) {
  using engine::NumberFormat;
  AnalyticInit::OnEvent("g_update_claim", "{\"g_update_type\":" + NumberFormat::ToString(type) + ",\"g_level_id\":" +
                                              NumberFormat::ToString(levelId) + ",\"g_task_id\":" +
                                              NumberFormat::ToString(taskId) + "}");
}
