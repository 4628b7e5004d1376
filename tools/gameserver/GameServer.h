#pragma once
// The stand-in server: the HTTP listeners on loopback (the game's and the store stand-in's, each on its
// own port), the database and the routes.
//
// Open, Bind, then Run blocks on the calling thread until Stop, which any thread (the signal
// watcher) may call, even before Run has started. Handlers run on the listeners' worker threads;
// long ones poll Stopping() so that a stop is not held up by them.
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "Database.h"
#include "Listener.h"
#include "ServerOptions.h"

namespace gameserver {

class GameServer {
 public:
  explicit GameServer(ServerOptions options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Opens the database and registers the routes. False (with the reason) when the database, the store's
  // key or the report key cannot be used: the server does not start then.
  bool Open(std::string& error);
  // Binds 127.0.0.1 on the configured ports (a free one for 0), the store's too unless --no-store; the
  // bound game port, or -1 (a port in use too).
  int Bind(std::string& error);
  // Serves until Stop; false when the listener failed.
  bool Run();
  void Stop();
  bool Stopping() const { return stopping_; }

  httplib::Server& Http() { return http_; }
  // The store stand-in's listener (nothing binds it with --no-store).
  httplib::Server& StoreHttp() { return storeHttp_; }
  int StorePort() const { return storePort_; }
  Database& Db() { return db_; }
  const ServerOptions& Options() const { return options_; }
  // The server's clock in Unix seconds and milliseconds: the wall's, or from --clock on.
  int64_t Now() const;
  int64_t NowMillis() const;
  int Port() const { return port_; }

  // One line on stdout, whole and flushed, from any thread.
  void LogLine(std::string_view line);

 private:
  bool RegisterRoutes(std::string& error);
  void Configure(httplib::Server& http);

  ServerOptions options_;
  int64_t clockOffsetMs_ = 0;  // --clock's moment less the wall's at the start
  Listener http_;
  Listener storeHttp_;
  Database db_;
  int port_ = -1;
  int storePort_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> stopIssued_{false};
  std::atomic<int> runState_{0};  // 0 before Run, 1 serving, 2 returned
};

// Route groups, one file each.
void RegisterHealthRoutes(GameServer& server);
// The engine's request-test endpoints (/echo, /stall, /bytes): only with --test-hooks.
void RegisterTestRoutes(GameServer& server);
void RegisterAssetRoutes(GameServer& server);
void RegisterDictionaryRoutes(GameServer& server);
// False when the report key cannot be read or made.
bool RegisterErrorRoutes(GameServer& server, std::string& error);
// The store stand-in, on its own listener (before the game routes: the verification reads the store's
// public key). False when its key cannot be used.
bool RegisterStoreRoutes(GameServer& server, std::string& error);

void RegisterGameRoutes(GameServer& server);

}  // namespace gameserver
