#pragma once
// The error-report manager: VigiloInit starts the error-reporting client (ErrorReportClient) with the
// endpoint setting "error_report_url", the debug switch (on in the debug build mode only) and the
// release name "<version code>_<platform>". It notes itself in Orv::CallTrace ("VigiloManager.VigiloInit").
#include <string>

class VigiloManager {
 public:
  virtual ~VigiloManager() = default;
  // The endpoint setting (it carries the public client key): read from the settings, never written in code.
  static std::string vigiloDsn();
  virtual void VigiloInit();
  bool initialized = false;
};

// Opens com.tessel.gamebridge.VigiloBridge and makes no call on it.
class VigiloManager_Android : public VigiloManager {};

namespace Orv {
class VigiloManager_iOS : public VigiloManager {};
}  // namespace Orv
