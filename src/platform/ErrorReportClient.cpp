/*
 * Turns logged errors and native crash reports into JSON posts, one per distinct fault. Init
 * stores the settings and adds the log listener; the listener and outside callers meet in Capture,
 * which drops nested calls, makes sure of an endpoint, filters repeats and sends. The answer comes
 * back later and only updates the failure count and the single warning.
 */
#include "platform/ErrorReportClient.h"

#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/crypto/Md5.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "platform/CrashReporter.h"
#include "platform/NativeBridge.h"

namespace Orv {

namespace {
bool IsLowerHex32(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
}  // namespace

ErrorReportClient& ErrorReportClient::Instance() { return engine::Singleton<ErrorReportClient>::Instance(); }

ErrorReportClient::~ErrorReportClient() {
  if (listener_) engine::Debug::RemoveListener(listener_);
}

// Splits the endpoint into key_ and postUrl. With "http" the scheme mark is at 4, so the key
// starts at 7 and a 32-digit key puts the '@' at 39. A slash before the '@' means there is no user
// part, and something must follow the slash after the host. Both members are assigned only after
// every check, so a refused endpoint leaves the earlier ones in place.
bool ErrorReportClient::Parse(const std::string& endpoint) {
  const size_t scheme = endpoint.find("://");
  const size_t at = scheme == std::string::npos ? std::string::npos : endpoint.find('@', scheme + 3);
  const size_t slash = scheme == std::string::npos ? std::string::npos : endpoint.find('/', scheme + 3);
  if (scheme == std::string::npos || at == std::string::npos || (slash != std::string::npos && slash < at) ||
      slash == std::string::npos || slash + 1 >= endpoint.size()) {
    return false;
  }
  const std::string key = endpoint.substr(scheme + 3, at - scheme - 3);
  if (!IsLowerHex32(key)) return false;
  key_ = key;
  postUrl = endpoint.substr(0, scheme + 3) + endpoint.substr(at + 1);
  return true;
}

bool ErrorReportClient::Init(const std::string& endpoint, bool debugSwitch, const std::string& releaseName) {
  if (!Parse(endpoint)) {
    // The endpoint carries the key: name only that it is wrong, never its text.
    engine::Debug::LogError("ErrorReportClient: the endpoint setting is not \"scheme://<32 hex digits>@host/<project>\"; "
                            "errors are not reported");
    // A listener from an earlier successful Init stays registered; this flag silences it.
    started = false;
    return false;
  }
  started = true;
  debug = debugSwitch;
  release = releaseName;
  // A repeated Init renews the switch and the release name but must not add a second listener.
  if (!listener_) {
    listener_ = engine::Debug::AddListener([this](const std::string& message, const std::string& stack, engine::LogType type) {
      if (!started) return;
      if (type == engine::LogType::Error) Capture("client", "error", message, stack);
      if (type == engine::LogType::Exception) Capture("client", "exception", message, stack);
    });
  }
  return true;
}

std::string ErrorReportClient::FaultOf(const std::string& message) {
  const std::string prefix = CrashReporter::kErrorPrefix;
  if (message.rfind(prefix, 0) != 0) return message;
  // For "Tarnel Err: m\nStack: s" the prefix is 12 long and the separator is found at 13, so one
  // character, "m", is returned. Without a separator the rest of the message is the fault.
  const size_t stack = message.find(CrashReporter::kStackSeparator, prefix.size());
  return message.substr(prefix.size(), stack == std::string::npos ? std::string::npos : stack - prefix.size());
}

bool ErrorReportClient::FirstReportOf(const std::string& message) {
  std::string fault = FaultOf(message);
  if (reported_.count(fault)) return false;
  // Once the set is full, a new fault is not stored and returns true each time it is met.
  if (reported_.size() < kRememberedFaults) reported_.insert(std::move(fault));
  return true;
}

void ErrorReportClient::Capture(const std::string& source, const std::string& level, const std::string& message,
                                const std::string& stack) {
  // Whatever the posting itself logs must not come back here as a new report.
  if (inside_) return;
  inside_ = true;
  // Lets a native report go out even if Init never ran. It comes before FirstReportOf so that a
  // fault met without a usable endpoint is not remembered as reported.
  if (postUrl.empty() && !Parse(engine::Settings::GetString("error_report_url"))) {
    inside_ = false;
    return;
  }
  // The fault counts as reported from here on, even if its post fails later; a repeat does not
  // send it again.
  if (!FirstReportOf(message)) {
    ++repeated;
    inside_ = false;
    return;
  }
  engine::json::Value body = engine::json::Value::object();
  body["source"] = source;
  body["level"] = level;
  body["message"] = message;
  body["stack"] = stack;
  body["release"] = release;
  // The reports of one home group by a digest of its device id; the id itself holds the guest account
  // and never leaves for anywhere but the game server's login.
  body["device"] = engine::Md5::Hex("error-report|" + DesktopDeviceId());
  body["debug"] = debug;
  body["time"] = engine::Clock::UnixSeconds();
  auto request = engine::net::WebRequest::Post(postUrl, engine::json::Dump(body), "application/json");
  request->SetRequestHeader("X-Report-Key", key_);
  request->SetTimeout(10);
  // Counted before the outcome is known, so a failed report is in both posted and failed.
  ++posted;
  request->Send([this](engine::net::WebRequest& r) {
    // The answer may arrive after the client is gone. Exists is asked first, and no member is
    // touched until both tests pass.
    if (!engine::Singleton<ErrorReportClient>::Exists() || &Instance() != this) return;
    if (!r.IsNetworkError() && !r.IsHttpError()) return;
    ++failed;
    if (warned_) return;
    warned_ = true;
    // Capture has long cleared the guard when this answer arrives, so it is raised again around
    // the warning.
    inside_ = true;
    engine::Debug::LogWarning("ErrorReportClient: a report could not be posted (" + r.Error() +
                              "); reports that fail are dropped");
    inside_ = false;
  });
  inside_ = false;
}

}  // namespace Orv
