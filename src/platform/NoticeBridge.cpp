/*
 * Keeps the pending notices and the push permission in two JSON files and defines the native
 * methods that work on them. The schedule has no copy in memory: a handler that changes it reads
 * the whole file, edits the list and writes it back. The permission lives in the singleton, loaded
 * by the constructor and saved by SetGranted. Install connects the handlers to a bridge, which
 * some of them capture by reference, so that bridge has to outlive them.
 */
#include "platform/NoticeBridge.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/text/Strings.h"

namespace {
using Orv::BridgeValue;
using Orv::NativeBridge;
}  // namespace

NoticeBridge& NoticeBridge::Instance() { return engine::Singleton<NoticeBridge>::Instance(); }

NoticeBridge::NoticeBridge() {
  std::string text;
  // A file that cannot be read, as on a first run, is no error: pushGranted quietly stays false.
  // Only content that is not a JSON object is logged.
  if (!engine::Files::ReadAllText(PermissionPath(), text)) return;
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(text, v) || !v.is_object()) {
    engine::Debug::LogError("NoticeBridge: the permission file '" + PermissionPath() + "' is broken; notifications count as not allowed");
    return;
  }
  pushGranted = engine::json::GetBool(v, "granted");
}

std::string NoticeBridge::PermissionPath() {
  return (std::filesystem::path(engine::Paths::PersistentDataPath()) / kPermissionFileName).string();
}

void NoticeBridge::SetGranted(bool granted) {
  // Memory is set first, so the answer holds for this run even if the file cannot be written.
  pushGranted = granted;
  // With an error code a failed folder creation does not throw; it shows up as the warning about
  // the write below.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(PermissionPath()).parent_path(), ec);
  if (!engine::Files::WriteAllText(PermissionPath(), engine::json::DumpPretty(engine::json::Value{{"granted", granted}})))
    engine::Debug::LogWarning("NoticeBridge: the permission file could not be written");
}

std::string NoticeBridge::FilePath() {
  return (std::filesystem::path(engine::Paths::PersistentDataPath()) / kFileName).string();
}

std::vector<NoticeBridge::Entry> NoticeBridge::Read() {
  std::vector<Entry> out;
  std::string text;
  if (!engine::Files::ReadAllText(FilePath(), text)) return out;
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(text, v) || !v.is_array()) {
    engine::Debug::LogError("NoticeBridge: the schedule file '" + FilePath() + "' is broken; it counts as empty");
    return out;
  }
  // Elements that are not objects are skipped, and the next Write leaves them out of the file.
  for (const auto& e : v)
    if (e.is_object())
      out.push_back({engine::json::GetString(e, "tag"), engine::json::GetInt64(e, "fireAt"), engine::json::GetString(e, "text")});
  return out;
}

void NoticeBridge::Write(const std::vector<Entry>& entries) {
  engine::json::Value list = engine::json::Value::array();
  for (const Entry& e : entries) list.push_back({{"tag", e.tag}, {"fireAt", e.fireAt}, {"text", e.text}});
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(FilePath()).parent_path(), ec);
  // Written through a temporary file and a rename: a kill leaves the old schedule or the new one.
  if (!engine::Files::WriteAllText(FilePath(), engine::json::DumpPretty(list)))
    engine::Debug::LogWarning("NoticeBridge: the schedule file could not be written");
}

void NoticeBridge::Install(NativeBridge& bridge) {
  const std::string n = NativeBridge::kNotification;
  const std::string f = NativeBridge::kFirebaseNotification;
  bridge.Define(n, "setNotice", [](const NativeBridge::Args& a) {
    std::vector<Entry> entries = Read();
    const std::string tag = Orv::ArgText(a, 1);
    // Removing the old entry first keeps one entry per tag; a replaced notice moves to the end of
    // the list.
    std::erase_if(entries, [&](const Entry& e) { return e.tag == tag; });
    // The first argument is a delay in seconds and is stored as an absolute time: "3600" at Unix
    // time 1000 is kept as 4600. Text that does not parse counts as 0, so the notice is due at
    // once.
    entries.push_back({tag, engine::Clock::UnixSeconds() + engine::Strings::ToLong(Orv::ArgText(a, 0), 0), Orv::ArgText(a, 2)});
    Write(entries);
    return BridgeValue{};
  });
  bridge.Define(n, "closeNotic", [](const NativeBridge::Args& a) {
    std::vector<Entry> entries = Read();
    const std::string tag = Orv::ArgText(a, 0);
    // An unknown tag leaves an existing file untouched. If there is no file, one holding an empty
    // array is created.
    if (std::erase_if(entries, [&](const Entry& e) { return e.tag == tag; }) > 0 || !engine::Files::Exists(FilePath()))
      Write(entries);
    return BridgeValue{};
  });
  bridge.Define(n, "setPushStatus", [&bridge](const NativeBridge::Args& a) {
    // Switching off needs no dialog, so it is saved at once, while asking for the permission is
    // put off with RunLater.
    if (!Orv::ArgBool(a, 0)) {
      Instance().SetGranted(false);
      return BridgeValue{};
    }
    // The player answers the system dialog while the game is away: the game goes to the background,
    // the answer is set, and the game comes back, all at the start of the next frame.
    bridge.RunLater([] {
      engine::Application& app = engine::Application::Get();
      // An application that is already paused is neither paused again nor resumed here.
      const bool away = !app.paused();
      if (away) app.Pause(true);
      const std::string& scripted = Instance().pushAnswer;
      // The answer is looked up when the deferred call runs, so a pushAnswer set after the request
      // still counts. Any text other than "granted" is a refusal.
      const std::string answer = scripted.empty() ? engine::Settings::GetString("push_permission", "granted") : scripted;
      // Saved before the resume, so that resume hooks asking getPushStatus see the new answer.
      Instance().SetGranted(answer == "granted");
      if (away) app.Pause(false);
    });
    return BridgeValue{};
  });
  bridge.Define(n, "getPushStatus", [](const NativeBridge::Args&) { return BridgeValue(Instance().pushGranted); });
  bridge.Define(n, "getPushOpenValue", [&bridge](const NativeBridge::Args&) { return BridgeValue(bridge.pushOpenTag); });
  bridge.Define(f, "GetFCMTokenID", [](const NativeBridge::Args&) { return BridgeValue(std::string("desktop-no-push-token")); });
  for (const char* m : {"subscribeToTopic", "unsubscribeFromTopic"}) {
    // Each handler captures its own copy of the name, which lets one body serve both methods.
    const std::string name = m;
    bridge.Define(f, m, [name](const NativeBridge::Args& a) {
      engine::Debug::Log("NoticeBridge: " + name + " " + Orv::ArgText(a, 0) + " " + Orv::ArgText(a, 1));
      return BridgeValue{};
    });
  }
}
