/*
 * Works out each folder afresh on every call: a process-wide override first, then environment
 * variables, then a fixed fallback. The paths build on one another, so a new home also moves the
 * persistent, download and preference paths.
 */
#include "engine/store/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/store/Files.h"

#ifndef YELVO_DEFAULT_DATA_DIR
#define YELVO_DEFAULT_DATA_DIR "data"
#endif

namespace engine {
namespace {
struct PathState {
  std::string homeOverride;
  std::string dataOverride;
};
PathState& State() {
  static PathState s;  // process-wide folder overrides, set by tests
  return s;
}

// Unset and set-but-empty variables both give "", so callers fall through to their next choice.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Keeps the last character so the root survives: "/a//" becomes "/a", "//" becomes "/".
std::string StripSlash(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}
}  // namespace

std::string Paths::Home() {
  std::string home = State().homeOverride;
  if (home.empty()) home = Env("YELVO_HOME");
  if (home.empty()) {
    std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/') {  // the XDG rules ignore a relative value
      home = StripSlash(xdg) + "/yelvo";
    } else {
      // Without HOME the result is relative to the working directory: "./.local/share/yelvo".
      std::string user = Env("HOME");
      home = (user.empty() ? std::string(".") : StripSlash(user)) + "/.local/share/yelvo";
    }
  }
  home = StripSlash(home);
  Files::CreateDirectory(home);
  return home;
}

void Paths::SetHome(const std::string& dir) { State().homeOverride = StripSlash(dir); }

std::string Paths::PersistentDataPath() {
  std::string p = Home() + "/files";
  Files::CreateDirectory(p);
  return p;
}

// Creates the persistent folder on the way, but not DownLoad itself.
std::string Paths::DownloadPath() { return PersistentDataPath() + "/DownLoad"; }

std::string Paths::PrefsFile() { return Home() + "/prefs.sqlite"; }

std::string Paths::DataDir() {
  std::string d = State().dataOverride;
  if (d.empty()) d = Env("YELVO_DATA_DIR");
  if (d.empty()) d = YELVO_DEFAULT_DATA_DIR;
  return StripSlash(d);
}

// StripSlash leaves "" empty, which DataDir() reads as no override.
void Paths::SetDataDir(const std::string& dir) { State().dataOverride = StripSlash(dir); }

std::string Paths::StreamingAssetsPath() { return DataDir() + "/StreamingAssets"; }

}  // namespace engine
