#include "platform/AnalyticsBridge.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"

namespace {
bool& Warned() {
  static bool warned = false;  // one warning per process: a broken folder stays broken
  return warned;
}

void Append(const engine::json::Value& line) {
  const std::string path = AnalyticsBridge::FilePath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!engine::Files::AppendAllText(path, engine::json::Dump(line) + "\n") && !Warned()) {
    Warned() = true;
    engine::Debug::LogWarning("AnalyticsBridge: cannot write '" + path + "'; analytics events are dropped");
  }
}
}  // namespace

std::string AnalyticsBridge::FilePath() {
  return (std::filesystem::path(engine::Paths::PersistentDataPath()) / kFileName).string();
}

void AnalyticsBridge::LogEvent(const std::string& eventName, const std::string& paramsJson) {
  engine::json::Value params;
  if (paramsJson.empty() || !engine::json::TryParseQuiet(paramsJson, params) || !params.is_object())
    params = engine::json::Value::object();
  engine::json::Value line = engine::json::Value::object();
  line["event"] = eventName;
  line["params"] = std::move(params);
  Append(line);
}

void AnalyticsBridge::SetUserProperty(const std::string& name, const std::string& value) {
  engine::json::Value line = engine::json::Value::object();
  line["userProperty"] = name;
  line["value"] = value;
  Append(line);
}
