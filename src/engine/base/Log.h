#pragma once
// The engine log: every line the game or the engine writes goes through here, and listeners
// (the game's log helper, error reporting, tests) see each line with its kind.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

using LogListener = std::function<void(const std::string& message, const std::string& stack, LogType type)>;

namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(std::string_view message, std::string_view stack = {});
void Write(LogType type, std::string_view message, std::string_view stack = {});

// Listeners are called in the order they were added; the id removes one again.
uint64_t AddListener(LogListener listener);
void RemoveListener(uint64_t id);
void ClearListeners();
// Console echo (stderr) is on by default; tests that expect errors may quieten it.
void SetConsoleEcho(bool on);
// Counts since the last reset, for tests that check "an error was logged".
int ErrorCount();
int WarningCount();
const std::string& LastError();
void ResetCounts();
}  // namespace Debug

}  // namespace engine
