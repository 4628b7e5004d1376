#pragma once
// The server's SQLite database: one connection shared by the request threads, so every use
// holds Lock() for as long as it touches the handle.
#include <cstdint>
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
  // Runs statements without results; the caller holds Lock(). A failure counts as a failed write.
  bool Exec(const std::string& sql, std::string& error);

  // Whether what is written now is kept: the file the connection writes is still the one at Path(). A
  // file (or its folder) removed or replaced while the server runs takes every later write with it, the
  // answers of those requests claiming what a restart no longer finds. The caller holds Lock().
  bool Kept();
  // The bytes the database takes, its pages in the write-ahead log counted where they will go (the log
  // itself is emptied at each checkpoint); the caller holds Lock().
  int64_t Bytes();
  // Statements that did not run to their end (a full disk, an I/O error, a refused row): a transaction
  // during which the count grew is not committed. The caller holds Lock().
  void CountFailedWrite() { ++failedWrites_; }
  uint64_t FailedWrites() const { return failedWrites_; }

  // One transaction: rolled back when it leaves scope uncommitted, whichever way it leaves (an early
  // answer, a throw), so that nothing of a refused or failed request stays behind. It is committed only
  // when every write in it ran and the file is still the one opened (Kept): a request whose writes were
  // not kept is not answered as if they were. The caller holds Lock() for its whole life.
  class Transaction {
   public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // False when the transaction did not begin, a write in it failed, the file is gone or its commit
    // failed (it is rolled back then).
    bool Commit();

   private:
    Database& db_;
    uint64_t failedBefore_;
    bool open_;
  };

 private:
  sqlite3* db_ = nullptr;
  std::string path_;
  std::mutex mutex_;
  uint64_t failedWrites_ = 0;
};

}  // namespace gameserver
