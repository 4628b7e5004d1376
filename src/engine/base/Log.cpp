/*
 * Funnels the logging calls into Write, which updates the counts, echoes the line to stderr and
 * then hands it to the listeners, in that order. The calls share one process-wide state, created
 * on first use.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <vector>

namespace engine::Debug {
namespace {
struct Entry {
  uint64_t id;
  LogListener fn;
};
struct LogState {
  std::vector<Entry> listeners;
  uint64_t nextId = 1;
  bool echo = true;
  int errors = 0;
  int warnings = 0;
  std::string lastError;
  bool inListener = false;
};
LogState& State() {
  static LogState s;  // engine-wide log sink; reset through ClearListeners/ResetCounts
  return s;
}
const char* Prefix(LogType t) {
  switch (t) {
    case LogType::Error: return "[error] ";
    case LogType::Assert: return "[assert] ";
    case LogType::Warning: return "[warn] ";
    case LogType::Exception: return "[exception] ";
    default: return "";
  }
}
}  // namespace

void Write(LogType type, std::string_view message, std::string_view stack) {
  LogState& s = State();
  // Counting comes before the listener guard below, so an error logged from inside a listener is
  // still counted and echoed.
  if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert) {
    ++s.errors;
    s.lastError.assign(message);
  } else if (type == LogType::Warning) {
    ++s.warnings;
  }
  if (s.echo) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
  }
  if (s.inListener || s.listeners.empty()) return;  // a listener that logs must not recurse into the listeners
  s.inListener = true;
  std::string msg(message), st(stack);
  // Works on a copy, so a listener may add or remove listeners while it runs. Such a change takes
  // effect from the next line; a listener removed meanwhile can still get this one.
  auto copy = s.listeners;
  for (auto& e : copy) {
    // An exception from one listener is dropped, so that the others still get the line and
    // inListener is cleared afterwards.
    try {
      e.fn(msg, st, type);
    } catch (...) {
    }
  }
  s.inListener = false;
}

void Log(std::string_view m) { Write(LogType::Log, m); }
void LogWarning(std::string_view m) { Write(LogType::Warning, m); }
void LogError(std::string_view m) { Write(LogType::Error, m); }
void LogException(std::string_view m, std::string_view stack) { Write(LogType::Exception, m, stack); }

uint64_t AddListener(LogListener listener) {
  auto& s = State();
  // Ids start at 1 and keep rising, even after ClearListeners, so an old id cannot remove a newer
  // listener.
  s.listeners.push_back({s.nextId, std::move(listener)});
  return s.nextId++;
}
void RemoveListener(uint64_t id) {
  auto& v = State().listeners;
  std::erase_if(v, [id](const Entry& e) { return e.id == id; });
}
void ClearListeners() { State().listeners.clear(); }
void SetConsoleEcho(bool on) { State().echo = on; }
int ErrorCount() { return State().errors; }
int WarningCount() { return State().warnings; }
const std::string& LastError() { return State().lastError; }
void ResetCounts() {
  State().errors = 0;
  State().warnings = 0;
  State().lastError.clear();
}

}  // namespace engine::Debug
