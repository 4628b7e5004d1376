#include "platform/AnalyticInit.h"

#include "core/CallTrace.h"

void AnalyticInit::OnEvent(const std::string& eventName, const std::string& paramsJson) {
  Orv::CallTrace::Record("AnalyticInit.OnEvent(" + eventName + "," + paramsJson + ")");
}
