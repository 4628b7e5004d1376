/*
 * Loads the settings file and lays environment variables over it, then answers typed lookups,
 * giving the caller's fallback for what is absent or unusable. Everything lives in one State
 * behind a single mutex: the public calls that touch it take the lock, and all of them but Reset
 * load on first use. Getters go through Find, which tries the loaded entries and then the
 * environment. The mutex is not recursive, so code running under the lock may call only public
 * functions that leave the State alone, such as EnvName, FilePath and IsSecret.
 */
#include "engine/app/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

// A value may be a string whatever its meaning, so the typed getters accept both the JSON type and
// a string they can parse.
struct Entry {
  Json value;          // from the file, or a string from the environment or a test
  bool fromEnv = false;
};

struct State {
  std::mutex mutex;
  bool loaded = false;
  // Survives Reset(), so that loading again does not register the hook a second time.
  bool resetHookAdded = false;
  // Only the file's keys go in here; those found later in the environment or added by Set() are in
  // entries alone.
  std::vector<std::string> order;
  std::map<std::string, Entry> entries;
  std::map<std::string, bool> envChecked;  // keys outside the file looked up in the environment once
};

State& S() {
  static State s;  // read once per run (or per test after Reset)
  return s;
}

// The caller holds s.mutex.
void LoadLocked(State& s) {
  if (s.loaded) return;
  // Set before the read, so a missing or malformed file is logged once and not tried again on each
  // lookup.
  s.loaded = true;
  if (!s.resetHookAdded) {
    s.resetHookAdded = true;
    AddEngineResetHook("Settings", [] { Settings::Reset(); });
  }
  std::string path = Settings::FilePath();
  std::string text;
  Json doc;
  if (!Files::ReadAllText(path, text)) {
    Debug::LogError("Settings: cannot read " + path + "; using defaults and the environment");
  } else {
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // catches, instead of a throw.
    doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      // The text may hold secrets: say where it broke, not what it says.
      Debug::LogError("Settings: " + path + " is not a JSON object; using defaults and the environment");
      doc = Json::object();
    }
  }
  // After a failed read doc is still null, so the loop is skipped and entries stays empty.
  if (doc.is_object()) {
    for (auto& [key, value] : doc.items()) {
      s.order.push_back(key);
      Entry e{value, false};
      // A variable that is set but empty still replaces the file's value, as getenv gives null
      // only for an unset one. The environment is sampled here: a later change to it goes unseen
      // until Reset().
      if (const char* env = std::getenv(Settings::EnvName(key).c_str())) {
        e.value = std::string(env);
        e.fromEnv = true;
      }
      s.entries[key] = std::move(e);
    }
  }
}

// The entry for key, from the file, a test or the environment; null when there is none.
const Entry* Find(State& s, const std::string& key) {
  // The caller keeps the lock while it uses the result, because the pointer leads into entries,
  // which Set() changes and Reset() empties.
  LoadLocked(s);
  auto it = s.entries.find(key);
  if (it != s.entries.end()) return &it->second;
  // Marks the key even when the variable is unset, so repeated lookups of an absent key cost map
  // searches and no further getenv.
  if (!s.envChecked[key]) {
    s.envChecked[key] = true;
    if (const char* env = std::getenv(Settings::EnvName(key).c_str())) {
      s.entries[key] = Entry{std::string(env), true};
      return &s.entries[key];
    }
  }
  return nullptr;
}

// How an entry may be printed: a secret's value, or a value carrying credentials, as "***".
std::string Shown(const std::string& key, const Json& v) {
  const std::string text = v.is_string() ? v.get<std::string>() : json::Dump(v);
  return Settings::IsSecret(key) || Settings::CarriesCredentials(text) ? std::string("***") : text;
}

void TypeError(const std::string& key, const Json& v, const char* type) {
  const std::string shown = Shown(key, v);
  Debug::LogError("Settings: '" + key + "' is not " + type + " (" + shown + "); using the default");
}

// Floating-point types take any JSON number, integer types only JSON integers: 3.0 in the file is
// an error for GetInt. A null value is a type error here, while GetString quietly gives its
// fallback for it.
template <class T>
T GetNumber(const std::string& key, T fallback, const char* type) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  const Entry* e = Find(s, key);
  if (!e) return fallback;
  const Json& v = e->value;
  if constexpr (std::is_floating_point_v<T>) {
    if (v.is_number()) return static_cast<T>(v.get<double>());
    T out;
    if (v.is_string() && Strings::TryParse(v.get<std::string>(), out)) return out;
  } else {
    int64_t n = 0;
    bool ok = false;
    if (v.is_number_integer()) {
      // The parser stores non-negative integers as unsigned, and these may not fit int64_t:
      // 9223372036854775808 leaves ok false and ends as a type error.
      if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        ok = u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        n = static_cast<int64_t>(u);
      } else {
        n = v.get<int64_t>();
        ok = true;
      }
    } else if (v.is_string()) {
      ok = Strings::TryParse(v.get<std::string>(), n);
    }
    // Compared as int64_t before narrowing, so nothing wraps: 4294967295 passes for uint32_t but
    // is above 2147483647 for int32_t, and -1 fails for uint32_t.
    if (ok && n >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
        n <= static_cast<int64_t>(std::numeric_limits<T>::max())) {
      return static_cast<T>(n);
    }
  }
  TypeError(key, v, type);
  return fallback;
}
}  // namespace

// An entry whose JSON value is null counts as present.
bool Settings::Has(const std::string& key) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return Find(s, key) != nullptr;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  const Entry* e = Find(s, key);
  if (!e) return fallback;
  if (e->value.is_string()) return e->value.get<std::string>();
  if (e->value.is_null()) return fallback;
  return e->value.dump();
}

int32_t Settings::GetInt(const std::string& key, int32_t fallback) { return GetNumber(key, fallback, "an integer"); }
int64_t Settings::GetInt64(const std::string& key, int64_t fallback) {
  return GetNumber(key, fallback, "an integer");
}
uint32_t Settings::GetUInt32(const std::string& key, uint32_t fallback) {
  return GetNumber(key, fallback, "a 32-bit unsigned integer");
}
double Settings::GetDouble(const std::string& key, double fallback) { return GetNumber(key, fallback, "a number"); }
float Settings::GetFloat(const std::string& key, float fallback) { return GetNumber(key, fallback, "a number"); }

bool Settings::GetBool(const std::string& key, bool fallback) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  const Entry* e = Find(s, key);
  if (!e) return fallback;
  if (e->value.is_boolean()) return e->value.get<bool>();
  bool b;
  if (e->value.is_string() && Strings::TryParse(e->value.get<std::string>(), b)) return b;
  // Only the strings "1" and "0" count, as an environment variable would give them; a JSON number
  // 1 is a type error.
  if (e->value.is_string() && (e->value == "1" || e->value == "0")) return e->value == "1";
  TypeError(key, e->value, "a boolean");
  return fallback;
}

namespace {
std::string Lower(const std::string& text) {
  std::string out;
  for (char c : text) out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
  return out;
}
// Matches anywhere in the name, so "author" counts through "auth". The argument must already be in
// lower case.
bool NamesASecret(const std::string& lowered) {
  for (const char* word : {"key", "secret", "token", "password", "passwd", "credential", "auth", "signature"})
    if (lowered.find(word) != std::string::npos) return true;
  return false;
}
}  // namespace

bool Settings::IsSecret(const std::string& key) { return NamesASecret(Lower(key)); }

bool Settings::CarriesCredentials(const std::string& value) {
  // user[:password]@ between the scheme and the host, as the error-report address carries its client key.
  const size_t scheme = value.find("://");
  if (scheme != std::string::npos) {
    const size_t hostStart = scheme + 3;
    const size_t hostEnd = value.find_first_of("/?#", hostStart);
    const size_t at = value.find('@', hostStart);
    if (at != std::string::npos && (hostEnd == std::string::npos || at < hostEnd)) return true;
  }
  // A query or form parameter that names a secret ("?api_key=...", "&token=...").
  const std::string lowered = Lower(value);
  for (size_t start = lowered.find_first_of("?&"); start != std::string::npos; start = lowered.find_first_of("?&", start + 1)) {
    const size_t eq = lowered.find('=', start + 1);
    const size_t next = lowered.find_first_of("?&", start + 1);
    // A parameter without '=' is skipped, so it does not borrow the next one's. In "?flag&token=x"
    // the '&' at 5 precedes the '=' at 11; the next round starts at 5 and finds "token".
    if (eq == std::string::npos || (next != std::string::npos && next < eq)) continue;
    if (NamesASecret(lowered.substr(start + 1, eq - start - 1))) return true;
  }
  return false;
}

// Different keys can share a variable: "net.port" and "net-port" both give YELVO_NET_PORT.
std::string Settings::EnvName(const std::string& key) {
  std::string out = "YELVO_";
  for (char c : key) {
    if (c >= 'a' && c <= 'z') {
      out.push_back(static_cast<char>(c - 32));
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out.push_back(c);
    } else {
      out.push_back('_');
    }
  }
  return out;
}

std::string Settings::FilePath() { return Paths::DataDir() + "/settings.json"; }

std::vector<std::string> Settings::Keys() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  LoadLocked(s);
  return s.order;
}

std::string Settings::Describe() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  LoadLocked(s);
  std::string out;
  std::vector<std::string> keys = s.order;
  // Adds the keys that are not in the file, in the map's sorted order, after those in file order.
  for (const auto& [k, e] : s.entries) {
    if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
  }
  for (const auto& k : keys) {
    const Entry& e = s.entries[k];
    const std::string shown = Shown(k, e.value);
    out += k + " = " + shown + (e.fromEnv ? "  (environment)" : "") + "\n";
  }
  return out;
}

void Settings::Set(const std::string& key, const std::string& value) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Loading first matters: otherwise the first getter would read the file afterwards and could
  // overwrite this entry.
  LoadLocked(s);
  s.entries[key] = Entry{value, false};
}

void Settings::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
  s.order.clear();
  s.entries.clear();
  // Without this, a variable set since the last lookup would stay unseen for a key already marked
  // as checked.
  s.envChecked.clear();
}

}  // namespace engine
