#pragma once
// The desktop stand-in of com.tessel.gamebridge.AnalyticsBridge: every call of the Android analytics
// manager is appended as one JSON line to "analytics.jsonl" in the persistent data folder, in call
// order. Events are {"event": name, "params": {...}, "properties": {the public event properties in
// force}}; user properties {"userProperty": name, "value": value}; every other call
// {"call": method, "args": [...]}. Parameters whose names carry a token, key, cookie, secret or
// password are dropped before the line is written. The file is capped ("analytics_max_bytes", 8 MiB):
// a full file is rolled over to "analytics.jsonl.1" (replacing the older one). A file that cannot be
// written logs one warning per run; the line is dropped and play goes on.
//
// "getDeeplink" and "getOneLinkConversionData" answer `deeplink` and `conversionData` (tests), else the
// settings "attribution_deeplink" and "attribution_conversion_data" (none by default).
#include <string>
#include <vector>

#include "platform/NativeBridge.h"

class AnalyticsBridge {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static AnalyticsBridge& Instance();
  // The bridge's methods on the desktop stand-in.
  static void Install(Orv::NativeBridge& bridge);

  static void LogEvent(const std::string& eventName, const std::string& paramsJson);
  static void SetUserProperty(const std::string& name, const std::string& value);
  // The file's full path under the current persistent data folder.
  static std::string FilePath();

  std::string publicProperties = "{}";
  std::string deeplink;
  std::string conversionData;
  bool warned = false;
};
