/*
 * Answers the analytics bridge calls by turning them into JSON lines in a local file. Install
 * registers a handler for each method name; the handlers that record something build a line object
 * and pass it to Append, the one place that filters, rolls and writes the file. The singleton
 * holds the public event properties, which setPublicEventProperties replaces and LogEvent copies
 * into later events, so a change affects only events logged after it.
 */
#include "platform/AnalyticsBridge.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/text/Utf8.h"

namespace {
using Orv::BridgeValue;
using Orv::NativeBridge;

// Matches a word anywhere in the name, ignoring case, so "userToken" and "keyboard" both count.
bool Secret(const std::string& name) {
  const std::string n = engine::Utf8::ToLower(name);
  for (const char* word : {"token", "key", "cookie", "secret", "password"})
    if (n.find(word) != std::string::npos) return true;
  return false;
}

// Works on member names, not on values, and goes down through nested objects and arrays.
void Scrub(engine::json::Value& v) {
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end();) {
      if (Secret(it.key())) {
        // erase returns the iterator to the next member, so the loop must not advance again here;
        // the increment belongs to the other branch only.
        it = v.erase(it);
      } else {
        Scrub(it.value());
        ++it;
      }
    }
  } else if (v.is_array()) {
    for (auto& e : v) Scrub(e);
  }
}

// Empty text, broken JSON and JSON that is not an object all become {}, so a bad parameter text
// still leaves a well-formed line.
engine::json::Value ObjectOf(const std::string& text) {
  engine::json::Value v;
  if (text.empty() || !engine::json::TryParseQuiet(text, v) || !v.is_object()) return engine::json::Value::object();
  return v;
}

void Append(engine::json::Value line) {
  Scrub(line);
  AnalyticsBridge& self = AnalyticsBridge::Instance();
  const std::string path = AnalyticsBridge::FilePath();
  const std::string text = engine::json::Dump(line) + "\n";
  std::error_code ec;
  // The error code is not looked at, since a folder that could not be made shows up as a failed
  // append below.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const int64_t cap = engine::Settings::GetInt64("analytics_max_bytes", 8 << 20);
  const int64_t size = engine::Files::Size(path);
  // The check counts the new line too: with a cap of 8388608, a file of 8388600 bytes and a line
  // of 20, the file is moved first. An empty file is never moved, so a line larger than the cap is
  // still written.
  if (size > 0 && size + static_cast<int64_t>(text.size()) > cap) engine::Files::Move(path, path + ".1", true);
  if (!engine::Files::AppendAllText(path, text) && !self.warned) {
    // The flag is set at the first failure, so a lasting write error does not fill the log with
    // one warning per event.
    self.warned = true;
    engine::Debug::LogWarning("AnalyticsBridge: cannot write '" + path + "'; analytics events are dropped");
  }
}

// Builds the generic line for calls without a shape of their own, keeping the arguments as texts
// in their order.
engine::json::Value Call(const std::string& method, const NativeBridge::Args& args) {
  engine::json::Value line = engine::json::Value::object();
  line["call"] = method;
  engine::json::Value list = engine::json::Value::array();
  for (size_t i = 0; i < args.size(); ++i) list.push_back(Orv::ArgText(args, i));
  line["args"] = std::move(list);
  return line;
}
}  // namespace

AnalyticsBridge& AnalyticsBridge::Instance() { return engine::Singleton<AnalyticsBridge>::Instance(); }

std::string AnalyticsBridge::FilePath() {
  return (std::filesystem::path(engine::Paths::PersistentDataPath()) / kFileName).string();
}

void AnalyticsBridge::LogEvent(const std::string& eventName, const std::string& paramsJson) {
  engine::json::Value line = engine::json::Value::object();
  line["event"] = eventName;
  line["params"] = ObjectOf(paramsJson);
  line["properties"] = ObjectOf(Instance().publicProperties);
  Append(std::move(line));
}

void AnalyticsBridge::SetUserProperty(const std::string& name, const std::string& value) {
  engine::json::Value line = engine::json::Value::object();
  line["userProperty"] = name;
  line["value"] = value;
  Append(std::move(line));
}

void AnalyticsBridge::Install(NativeBridge& bridge) {
  const std::string c = NativeBridge::kAnalyticsBridge;
  auto on = [&](const char* method, NativeBridge::Handler h) { bridge.Define(c, method, std::move(h)); };
  on("onEvent", [](const NativeBridge::Args& a) {
    LogEvent(Orv::ArgText(a, 0), Orv::ArgText(a, 1));
    return BridgeValue{};
  });
  on("setUserProperties", [](const NativeBridge::Args& a) {
    const engine::json::Value v = ObjectOf(Orv::ArgText(a, 0));
    // Each member becomes its own line and keeps its JSON type: {"level" : 5 } gives userProperty
    // "level" with the number 5. Text that is no object writes no line.
    for (auto it = v.begin(); it != v.end(); ++it) {
      engine::json::Value line = engine::json::Value::object();
      line["userProperty"] = it.key();
      line["value"] = it.value();
      Append(std::move(line));
    }
    return BridgeValue{};
  });
  on("setPublicEventProperties", [](const NativeBridge::Args& a) {
    // Kept as raw text and parsed for each event by LogEvent; a text that is not an object
    // therefore shows as {} there.
    Instance().publicProperties = Orv::ArgText(a, 0);
    Append(Call("setPublicEventProperties", a));
    return BridgeValue{};
  });
  for (const char* m : {"setOnceProperty", "setAddedProperty", "setAccount", "logPurchaseEvent", "sendFirebaseEvent",
                        "sendAppsFlyerEvent", "sendFacebookEvent", "FacebookStandardEvent", "setFirebaseUserProperty"}) {
    // The name is copied into the handler, which needs it long after this loop has ended.
    const std::string name = m;
    on(m, [name](const NativeBridge::Args& a) {
      Append(Call(name, a));
      return BridgeValue{};
    });
  }
  on("getDeeplink", [](const NativeBridge::Args&) {
    const std::string& set = Instance().deeplink;
    return BridgeValue(set.empty() ? engine::Settings::GetString("attribution_deeplink") : set);
  });
  on("getOneLinkConversionData", [](const NativeBridge::Args&) {
    const std::string& set = Instance().conversionData;
    return BridgeValue(set.empty() ? engine::Settings::GetString("attribution_conversion_data") : set);
  });
}
