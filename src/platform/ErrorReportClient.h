#pragma once
// The error-reporting client of the desktop build. Started with the endpoint setting (a web address
// whose user part is the public client key: "http://<key>@host:port/<path>/<project>"), a debug switch
// and a release name; from then on it collects every error and exception logged on the main thread
// and posts each as one JSON report to the endpoint without blocking a frame. The native crash
// reporter's reportCrash posts through the same client (source "native").
//
// One fault is one report: the log line of an error and the native reporter's copy of it (which the
// crash reporter forwards for every logged error) are the same fault, and so is the same error logged
// again later in the run (a missing clip played at every word): only the first is posted; the rest are
// counted in `repeated`. The first kRememberedFaults distinct faults are remembered; later ones are
// posted each time, as a client without the memory would.
//
// The key travels only in the request header "X-Report-Key" and is never written to a log. A report
// that cannot be posted is dropped with one warning per run; the client's own warnings are not errors,
// so they never become reports themselves.
#include <cstdint>
#include <string>
#include <unordered_set>

namespace Orv {

class ErrorReportClient {
 public:
  static ErrorReportClient& Instance();
  ErrorReportClient() = default;
  ~ErrorReportClient();

  // False (with an error line that leaves the key out) when the endpoint is not of the form above.
  bool Init(const std::string& endpoint, bool debug, const std::string& release);
  // One report; "source" is "client" or "native", "level" "error", "exception" or "crash".
  void Capture(const std::string& source, const std::string& level, const std::string& message,
               const std::string& stack);

  bool started = false;
  bool debug = false;
  std::string release;
  std::string postUrl;  // the endpoint without its key
  int posted = 0;       // reports handed to the network
  int failed = 0;       // reports that could not be delivered
  int repeated = 0;     // reports not posted: their fault was already reported in this run

  static constexpr size_t kRememberedFaults = 4096;
  // The fault a report's message names: the crash reporter's copy "Tarnel Err: <m>\nStack: <s>" names <m>.
  static std::string FaultOf(const std::string& message);

 private:
  bool Parse(const std::string& endpoint);
  // True the first time a fault is met in this run.
  bool FirstReportOf(const std::string& message);
  std::unordered_set<std::string> reported_;
  std::string key_;
  uint64_t listener_ = 0;
  bool inside_ = false;
  bool warned_ = false;
};

}  // namespace Orv
