#pragma once
// The preference store: string, int and float values by key, kept across runs.
//
// Backed by SQLite (one table; WAL with synchronous NORMAL; every set is its own committed
// transaction, so a value whose set returned survives a killed process). The file is
// Paths::PrefsFile(), opened on first use. Each clean open copies the store to "<file>.last-good"
// (online backup to a temporary file, then a rename). A file that is not a healthy database is
// renamed aside ("prefs.sqlite.corrupt-<unix time>", with its -wal/-shm files); the new store gets the
// last good copy, then every row still readable in the damaged file, and one error line says how many
// keys were kept and lost. A 0-byte store is restored from the last good copy with a warning. If no
// file can be opened at all the store lives in memory for the run.
//
// Each key has one type, that of its last set: reading it as another type gives the default (as the
// engine the game was written for does). Failures are logged and return false; nothing throws.
//
// Tests: UseMemory(true) makes the store opened on first use an in-memory one; Reset() closes the
// store so that the next use opens afresh (empty, in memory mode).
#include <cstdint>
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool SetString(const std::string& key, const std::string& value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static bool SetInt(const std::string& key, int32_t value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static bool SetFloat(const std::string& key, float value);
  static bool HasKey(const std::string& key);
  static bool DeleteKey(const std::string& key);
  static bool DeleteAll();
  // Every set is already committed; Save checkpoints the write-ahead log into the database file.
  static bool Save();

  // Opens `file` (":memory:" for an in-memory store) in place of the current store.
  static bool Open(const std::string& file);
  static void Close();
  static void UseMemory(bool on);
  static void Reset();
  // The open store's file, ":memory:", or "" when none is open.
  static std::string OpenFile();
};

}  // namespace engine
