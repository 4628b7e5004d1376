#pragma once
// The static front for analytics events. For now it only notes each event in Orv::CallTrace as
// "AnalyticInit.OnEvent(<name>,<parameters>)"; the analytics service comes with the platform services.
#include <string>

class AnalyticInit {
 public:
  // One event with its parameters as the compact JSON text of an object.
  static void OnEvent(const std::string& eventName, const std::string& paramsJson);
};
