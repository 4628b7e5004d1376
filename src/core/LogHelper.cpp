/*
 * A gate in front of the engine log: each logging call first asks IslogEnable and does nothing
 * when it answers false. The two cache variants also append to one shared list, which logCache
 * exposes and Reset empties. CreateLogFile stands apart and touches only the file system.
 */
#include "core/LogHelper.h"

#include "core/Display.h"
#include "engine/base/Log.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"

namespace Orv {
namespace {
std::vector<std::string>& Cache() {
  // Created on first use, so logging from another file's static initialiser finds it ready.
  static std::vector<std::string> cache;  // emptied by the engine reset (RegisterCore)
  return cache;
}
}  // namespace

bool LogHelper::IslogEnable() { return Display::isDebug; }

void LogHelper::Log(const std::string& msg) {
  if (IslogEnable()) engine::Debug::Log(msg);
}
void LogHelper::LogWarning(const std::string& msg) {
  if (IslogEnable()) engine::Debug::LogWarning(msg);
}
void LogHelper::LogError(const std::string& msg) {
  if (IslogEnable()) engine::Debug::LogError(msg);
}
void LogHelper::LogFormat(const std::string& msg, Args args) {
  // The text is composed only after the check, so a disabled log costs no formatting.
  if (IslogEnable()) engine::Debug::Log(engine::NumberFormat::Compose(msg, args));
}
void LogHelper::LogWarningFormat(const std::string& msg, Args args) {
  if (IslogEnable()) engine::Debug::LogWarning(engine::NumberFormat::Compose(msg, args));
}
void LogHelper::LogErrorFormat(const std::string& msg, Args args) {
  if (IslogEnable()) engine::Debug::LogError(engine::NumberFormat::Compose(msg, args));
}

void LogHelper::LogToCache(const std::string& msg) {
  if (!IslogEnable()) return;
  Cache().push_back(msg + "\n");
  engine::Debug::Log(msg);
}

void LogHelper::LogToCahceFormat(const std::string& msg, Args args) {
  if (!IslogEnable()) return;
  std::string text = engine::NumberFormat::Compose(msg, args);
  // Stored without a line end, unlike LogToCache: "a" is cached there as "a\n", here as "a".
  Cache().push_back(text);
  engine::Debug::Log(text);
}

void LogHelper::LogToFile(const std::string& msg) { (void)msg; }

void LogHelper::CreateLogFile() {
  const std::string folder = engine::Paths::PersistentDataPath() + "/TesselLog";
  if (engine::Files::DirectoryExists(folder)) engine::Files::DeleteDirectory(folder, true);
  engine::Files::CreateDirectory(folder);
  const std::string file = folder + "/Log.txt";
  // If the old folder could not be removed, an existing file keeps its text.
  if (!engine::Files::Exists(file)) engine::Files::WriteAllText(file, "");
}

// Answers the live list, not a copy: later log calls and Reset change what the caller sees.
const std::vector<std::string>& LogHelper::logCache() { return Cache(); }

void LogHelper::Reset() { Cache().clear(); }

}  // namespace Orv
