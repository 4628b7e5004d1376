#include "platform/AnalyticsModel.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"

void AnalyticsModel::InitModel() { Orv::CallTrace::Record("AnalyticsModel.InitModel"); }

void AnalyticsModel::OnFirebaseEvent(FirebaseEventType type, int judgeValue) {
  Orv::CallTrace::Record("AnalyticsModel.OnFirebaseEvent(" + engine::NumberFormat::ToString(static_cast<int>(type)) +
                         "," + engine::NumberFormat::ToString(judgeValue) + ")");
}
