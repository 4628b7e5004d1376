#pragma once
// The analytics account. For now it notes the call in Orv::CallTrace ("AnalyticManager.SetAccount(<id>)")
// and keeps the id; the analytics services come with the platform services. One instance for the run;
// the engine reset discards it.
#include <string>

class AnalyticManager {
 public:
  static AnalyticManager& Instance();
  static void SetAccount(const std::string& userId);

  std::string account;
};
