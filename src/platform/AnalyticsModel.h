#pragma once
#include "core/BaseModel.h"
#include "core/CallTrace.h"
#include "platform/FirebaseEventType.h"

// The model of the analytics and attribution state. For now it holds nothing yet: it notes its start-up
// ("AnalyticsModel.InitModel") and every milestone it is handed ("AnalyticsModel.OnFirebaseEvent(<type>,<value>)")
// in Orv::CallTrace; the one-shot attribution events come with its feature.
class AnalyticsModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  void OnFirebaseEvent(FirebaseEventType type, int judgeValue);
  // The standard "level passed" event; noted ("AnalyticsModel.StandardEvent_PassStage").
  void StandardEvent_PassStage() { Orv::CallTrace::Record("AnalyticsModel.StandardEvent_PassStage"); }
};
