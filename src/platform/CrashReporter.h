#pragma once
// Feeds the native crash reporter. For now it only keeps the user id and the debug key it would set and
// listens to the engine log: every error, exception and assertion line is raised on the event bus
// (EVENT_SHOW_ERROR_POP with the text), so that the debug error pop-up can show it; forwarding to the
// native side comes with the platform services. One instance for the run.
#include <cstdint>
#include <string>

namespace Orv {

class CrashReporter {
 public:
  static CrashReporter& Instance();
  static CrashReporter& GetInstance() { return Instance(); }
  CrashReporter() = default;
  ~CrashReporter();

  // Sets the crash keys and starts listening to the log (once).
  void InitCrashReport();

  std::string userId;
  bool debugKey = false;
  int forwarded = 0;  // error lines seen

 private:
  uint64_t listener_ = 0;
  bool inside_ = false;
};

}  // namespace Orv
