// gameserver: the stand-in for the game's servers on 127.0.0.1.
//
// Prints "store on 127.0.0.1:<port>" (unless --no-store), then "listening on 127.0.0.1:<port>" (flushed)
// once it accepts connections, one line per request after that, and exits with 0 after SIGTERM or SIGINT.
#include <malloc.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>

#include "GameServer.h"
#include "Limits.h"
#include "RequestLog.h"
#include "ServerOptions.h"

namespace {

// Signals are taken by a watcher thread (blocked everywhere else), so the stop runs as ordinary
// code rather than inside a handler.
void WatchSignals(const sigset_t& signals, std::atomic<bool>& done, gameserver::GameServer& server) {
  const timespec tick{0, 100 * 1000 * 1000};
  while (!done) {
    int sig = sigtimedwait(&signals, nullptr, &tick);
    if (sig == SIGTERM || sig == SIGINT) {
      server.LogLine(std::string("stopping on ") + (sig == SIGTERM ? "SIGTERM" : "SIGINT"));
      server.Stop();
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The workers share a few allocation arenas: with one arena each, every worker kept the peak of the
  // largest body it ever read.
  mallopt(M_ARENA_MAX, gameserver::kParallelGameBodies);
  // Large blocks (a save document's text, its enciphered and Base64 copies) are mapped on their own and
  // given back when freed; the library's default raises this bound after the first such block is freed,
  // and the blocks then came from the arenas, which kept them.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  gameserver::ServerOptions options;
  std::string error;
  if (!gameserver::ServerOptions::Parse(argc, argv, options, error)) {
    std::fprintf(stderr, "gameserver: %s\n%s", error.c_str(), gameserver::ServerOptions::Usage());
    return 2;
  }
  if (options.help) {
    std::fputs(gameserver::ServerOptions::Usage(), stdout);
    return 0;
  }
  gameserver::RequestLog::SetFileBound(options.logBytes);
  std::string warning;
  options.LoadSettings(warning);
  if (!warning.empty()) std::fprintf(stderr, "gameserver: %s\n", warning.c_str());

  // Before any thread starts, so that every thread inherits the mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // A client that hangs up mid-answer must not end the server.
  signal(SIGPIPE, SIG_IGN);

  gameserver::GameServer server(options);
  if (!server.Open(error) || server.Bind(error) < 0) {
    std::fprintf(stderr, "gameserver: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "gameserver: data %s, assets %s, database %s, %zu settings\n", options.dataDir.c_str(),
               options.assetsDir.empty() ? "(none)" : options.assetsDir.c_str(), server.Db().Path().c_str(),
               options.settings.size());
  // The store's line first: a client that waits for "listening on" then knows both ports.
  if (server.StorePort() > 0)
    server.LogLine("store on " + std::string(gameserver::ServerOptions::kHost) + ":" + std::to_string(server.StorePort()));
  if (options.acceptTestReceipts) server.LogLine("test purchases are paid (--accept-test-receipts)");
  server.LogLine("listening on " + std::string(gameserver::ServerOptions::kHost) + ":" + std::to_string(server.Port()));

  std::atomic<bool> done{false};
  std::thread watcher(WatchSignals, std::cref(signals), std::ref(done), std::ref(server));
  const bool ok = server.Run();
  done = true;
  watcher.join();
  server.LogLine(ok ? "stopped" : "listener failed");
  return ok ? 0 : 1;
}
