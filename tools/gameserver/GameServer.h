#pragma once
// The stand-in server: the HTTP listener on loopback, the database and the routes.
//
// Open, Bind, then Run blocks on the calling thread until Stop, which any thread (the signal
// watcher) may call, even before Run has started. Handlers run on the listener's worker threads;
// long ones poll Stopping() so that a stop is not held up by them.
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "Database.h"
#include "ServerOptions.h"

namespace gameserver {

class GameServer {
 public:
  explicit GameServer(ServerOptions options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Opens the database and registers the routes.
  bool Open(std::string& error);
  // Binds 127.0.0.1 on the configured port (a free one for 0); the bound port, or -1.
  int Bind(std::string& error);
  // Serves until Stop; false when the listener failed.
  bool Run();
  void Stop();
  bool Stopping() const { return stopping_; }

  httplib::Server& Http() { return http_; }
  Database& Db() { return db_; }
  const ServerOptions& Options() const { return options_; }
  int Port() const { return port_; }

  // One line on stdout, whole and flushed, from any thread.
  void LogLine(std::string_view line);

 private:
  void RegisterRoutes();

  ServerOptions options_;
  httplib::Server http_;
  Database db_;
  int port_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> stopIssued_{false};
  std::atomic<int> runState_{0};  // 0 before Run, 1 serving, 2 returned
  std::mutex logMutex_;
};

// Route groups, one file each.
void RegisterHealthRoutes(GameServer& server);
void RegisterTestRoutes(GameServer& server);
void RegisterAssetRoutes(GameServer& server);
void RegisterDictionaryRoutes(GameServer& server);
void RegisterErrorRoutes(GameServer& server);
// The store stand-in (before the game routes: the verification reads the store's public key).
void RegisterStoreRoutes(GameServer& server);

void RegisterGameRoutes(GameServer& server);

}  // namespace gameserver
