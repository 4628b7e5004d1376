#pragma once
// Holds the connections of the server's listeners to a time limit. The listeners give each connection a
// worker thread of a fixed pool, and their read time-out bounds only the wait for the next byte: a client
// that sends its headers or its body one byte a second kept its worker for hours, and sixteen such clients
// kept every request (the health check included) waiting. The watch looks at the process's open sockets a
// few times a second and shuts down a connection to a watched port once it has been open longer than the
// limit, unless its answer is reaching the client at least at kMinAnswerBytesPerSecond since then (a long
// download the client reads goes on; one read a byte a second does not), or it is a whole request waiting
// for a worker (its bytes unread and no more arriving). The shut-down socket ends its
// worker's read or write at once and the worker goes back to the pool; a handler that is running goes on
// to its end (only its answer is lost).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gameserver {

class ConnectionWatch {
 public:
  // The rate the game itself asks of a download (DownLoadAsset's time-out: a KiB in a fifth of a second).
  static constexpr uint64_t kMinAnswerBytesPerSecond = 5 * 1024;

  using Log = std::function<void(const std::string&)>;
  ConnectionWatch() = default;
  ~ConnectionWatch() { Stop(); }
  ConnectionWatch(const ConnectionWatch&) = delete;
  ConnectionWatch& operator=(const ConnectionWatch&) = delete;

  // Watches the connections accepted on `ports` (127.0.0.1) until Stop; each closed connection is
  // logged through `log`.
  void Start(std::vector<int> ports, int limitSeconds, Log log);
  void Stop();

 private:
  void Loop();
  void Scan(std::chrono::steady_clock::time_point now);

  std::vector<int> ports_;
  std::chrono::seconds limit_{0};
  Log log_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  // A socket's inode (the same for every descriptor of it, never that of another open socket) → when
  // the watch first saw it, whether it was shut down and what of its request was unread.
  struct Seen {
    std::chrono::steady_clock::time_point since;
    bool cut = false;
    int unread = -1;  // the client's bytes no worker had read at the last look
  };
  std::map<uint64_t, Seen> seen_;
};

}  // namespace gameserver
