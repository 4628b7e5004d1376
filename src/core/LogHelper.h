#pragma once
// The framework's logging front: writes to the engine log at the info, warning or error level, but
// only while Display::isDebug is set (nothing in the game sets it, so in play it stays silent). A line
// is the message alone: no prefix, level tag or time. The engine log's own switch (the build mode)
// applies on top.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/text/NumberFormat.h"

namespace Orv {

class LogHelper {
 public:
  // Composite formats: "{0}", "{1:D2}", "{0,5}", with "{{" and "}}" for braces.
  using Args = std::initializer_list<engine::FormatArg>;

  static bool IslogEnable();
  static void Log(const std::string& msg);
  static void LogWarning(const std::string& msg);
  static void LogError(const std::string& msg);
  static void LogFormat(const std::string& msg, Args args);
  static void LogWarningFormat(const std::string& msg, Args args);
  static void LogErrorFormat(const std::string& msg, Args args);
  // Appends msg and a line end to the cache, then logs msg.
  static void LogToCache(const std::string& msg);
  // Appends the formatted text (no line end) to the cache, then logs it.
  static void LogToCahceFormat(const std::string& msg, Args args);
  // Takes a message and does nothing: no part of the game writes the log file.
  static void LogToFile(const std::string& msg);
  // Recreates the folder "TesselLog" in the persistent data folder, empty but for an empty "Log.txt".
  // Acts whether logging is enabled or not.
  static void CreateLogFile();

  // The cached lines, in the order written; grows for the whole run.
  static const std::vector<std::string>& logCache();
  static void Reset();
};

}  // namespace Orv
