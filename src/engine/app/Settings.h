#pragma once
// The game's settings: data/settings.json (in Paths::DataDir()), one flat JSON object shared with
// tools/gameserver. Every entry can be overridden from the environment: key "server_url" is
// replaced by $YELVO_SERVER_URL when that is set (upper case, other characters as '_'). A key the
// file does not have can still come from the environment.
//
// The file is read once, on first use; Reset() forgets it (tests, and tests only, call Set()).
// Entries whose key names a secret ("key", "secret", "token", "password", "credential", "auth" …) are
// secrets, and so is any value carrying credentials (user[:password]@ in an address, or a query
// parameter naming a secret): no log line ever shows such a value (Describe() and the type errors
// print "***").
//
// A missing or malformed file, or a value of the wrong type, logs an error and the getter gives its
// fallback; nothing throws.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Settings {
 public:
  static bool Has(const std::string& key);
  // Strings as they are; numbers and booleans as their JSON text.
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int32_t GetInt(const std::string& key, int32_t fallback = 0);
  static int64_t GetInt64(const std::string& key, int64_t fallback = 0);
  // For constants such as the cipher delta that need all 32 bits.
  static uint32_t GetUInt32(const std::string& key, uint32_t fallback = 0);
  static double GetDouble(const std::string& key, double fallback = 0.0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static bool GetBool(const std::string& key, bool fallback = false);

  static bool IsSecret(const std::string& key);
  static bool CarriesCredentials(const std::string& value);
  static std::string EnvName(const std::string& key);
  static std::string FilePath();
  // The file's keys, in file order.
  static std::vector<std::string> Keys();
  // "key = value" per entry, secrets as "***", and where each came from (file or environment).
  static std::string Describe();

  // Tests: replaces an entry until the next Reset().
  static void Set(const std::string& key, const std::string& value);
  static void Reset();
};

}  // namespace engine
