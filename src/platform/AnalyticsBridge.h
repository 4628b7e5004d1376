#pragma once
// The analytics bridge of the desktop stand-in: each event is appended as one JSON line
// {"event": name, "params": {...}} to "analytics.jsonl" in the persistent data folder, in the order
// sent; user properties go to the same file as {"userProperty": name, "value": text}. A file that
// cannot be written logs a warning once per run and the event is dropped (analytics never stops play).
#include <string>

class AnalyticsBridge {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static void LogEvent(const std::string& eventName, const std::string& paramsJson);
  static void SetUserProperty(const std::string& name, const std::string& value);
  // The file's full path under the current persistent data folder.
  static std::string FilePath();
};
