#pragma once
// Feeds the native crash reporter: sets its user id (the device id) and the key "DEBUG", then listens
// to every log message of the main thread. Errors and exceptions are reported through the native bridge
// ("Tarnel Err: <message>\nStack: <stack>") and raised on the event bus (EVENT_SHOW_ERROR_POP) for the
// debug error pop-up; failed assertions are only raised; the tweening library's callback errors
// (warnings beginning "GLIMMERIX :: An error inside") are reported as they are. One instance for the run.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"

namespace Orv {

class CrashReporter {
 public:
  static constexpr const char* kTweenErrorPrefix = "GLIMMERIX :: An error inside";
  // How an error reached the native reporter: kErrorPrefix + message + kStackSeparator + stack.
  static constexpr const char* kErrorPrefix = "Tarnel Err: ";
  static constexpr const char* kStackSeparator = "\nStack: ";

  static CrashReporter& Instance();
  static CrashReporter& GetInstance() { return Instance(); }
  CrashReporter() = default;
  ~CrashReporter();

  // Sets the crash keys and starts listening to the log (once).
  void InitCrashReport();
  void HandleMessage(const std::string& logString, const std::string& logStackTrace, engine::LogType logType);

 private:
  uint64_t listener_ = 0;
  bool inside_ = false;
};

}  // namespace Orv
