#pragma once
// The server's SQLite database: one connection shared by the request threads, so every use
// holds Lock() for as long as it touches the handle.
#include <mutex>
#include <string>

struct sqlite3;

namespace gameserver {

class Database {
 public:
  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Creates the file and its folder when missing, turns on WAL and makes the tables every
  // version of the server has. False with a message when the file cannot be used. The file (and the
  // folders made for it) are the owner's alone; `ownFolder` makes the folder owner-only even when it
  // was there before (the server's own folder, not one the caller named).
  bool Open(const std::string& path, bool ownFolder, std::string& error);
  bool Open(const std::string& path, std::string& error) { return Open(path, false, error); }
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  const std::string& Path() const { return path_; }

  std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(mutex_); }
  // The raw handle; only while holding Lock().
  sqlite3* Handle() { return db_; }
  // Runs statements without results; the caller holds Lock().
  bool Exec(const std::string& sql, std::string& error);

 private:
  sqlite3* db_ = nullptr;
  std::string path_;
  std::mutex mutex_;
};

}  // namespace gameserver
