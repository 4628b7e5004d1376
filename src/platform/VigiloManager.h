#pragma once
// The error-reporting manager of the platform facade. For now its start only notes itself in
// Orv::CallTrace ("VigiloManager.VigiloInit"); the client that posts reports to the error-report
// endpoint comes with the platform services.
class VigiloManager {
 public:
  virtual ~VigiloManager() = default;
  virtual void VigiloInit();
  bool initialized = false;
};
