#pragma once
// One HTTP listener of the stand-ins (the game's, the store's and the login stand-in's): cpp-httplib's
// routes behind connections that one thread reads and writes for all of them, under bounds a hostile
// client cannot stretch.
//
//   - The listener's own thread reads every connection as its bytes arrive (epoll) and hands a request to
//     the workers only once it is whole: a connection that is idle or trickles holds no worker. One
//     request per connection, read whole within kRequestSeconds of its acceptance (headers and body
//     together, not per byte): a request still incomplete then is dropped (408 once its request line is
//     in, otherwise closed unanswered).
//   - Whole requests wait in two lanes, each kept by client address and served address by address in
//     turn (FairQueue.h): the light lane holds the health check ("GET /health") and the requests the
//     listener refuses (their answers run no route), the other every route. kLightWorkers workers serve
//     the light lane alone, kListenerWorkers serve it first and then the routes' lane, where one address
//     holds at most kWorkersPerAddress of them at once. A queued request whose client closes its
//     connection leaves the queue unrun.
//   - The headers are read up to kMaxHeaderBytes (400 above), a body up to the listener's bound as it
//     arrives, chunked ones included (with their framing): a longer one is answered 413, unread, and
//     reaches no route; the rest of it is read and dropped until the client stops or its time is up.
//   - A worker's answer goes to the socket as far as the socket takes it at once (its send buffer is
//     kSocketSendBytes); the rest waits in memory up to kHeldAnswerBytes and beyond that in an unlinked
//     file of its own, and the listener's thread sends it as the client reads, within kAnswerSeconds: a
//     slow reader holds no worker and no answer in memory.
//   - At most MaxConnections() connections are held (4,096, fewer when the process's descriptor limit is
//     below about 16,600; the first listener raises the soft limit to the hard one), and one client
//     address holds at most a quarter of them. A new one beyond either bound takes the place of one of
//     the address holding the most (its own address at its share): a connection whose request was
//     refused (its refusal still queued, or the rest of it draining) first, then one that has sent
//     nothing, then one whose answer waits for its reader; one sending its request goes only for
//     another address's. Requests still arriving hold at most
//     kMaxArrivingBytes together; past that, of the address whose requests hold the most, the one
//     holding the most is closed.
//   - The port is the process's own (no SO_REUSEPORT): Bind fails while another listener holds it. The
//     kernel queues up to SOMAXCONN connections for it.
//
// The error handler is the Listener's (it names the refusals above); routes leave it alone.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace gameserver {

inline constexpr int kRequestSeconds = 5;
inline constexpr int kAnswerSeconds = 30;
inline constexpr size_t kMaxHeaderBytes = size_t{64} << 10;
inline constexpr size_t kHeldAnswerBytes = size_t{16} << 10;
inline constexpr size_t kSocketSendBytes = size_t{256} << 10;
inline constexpr size_t kMaxArrivingBytes = size_t{64} << 20;
inline constexpr size_t kListenerWorkers = 64;
inline constexpr size_t kLightWorkers = 4;
inline constexpr size_t kWorkersPerAddress = kListenerWorkers / 2;
inline constexpr size_t kMaxConnections = 4096;

class Listener : public httplib::Server {
 public:
  explicit Listener(size_t maxBodyBytes);

  // Binds `host` on `port` (a free one for 0): the bound port, or -1 with the reason ("cannot listen on
  // 127.0.0.1:8640: the port is in use").
  int Bind(const char* host, int port, std::string& error);
  // The connections held at most.
  size_t MaxConnections() const { return maxConnections_; }
  // On a worker: the client of the request it runs has closed its connection (or reset it), so that
  // its answer would reach nobody. Work that waited long for its turn asks before it starts.
  static bool ClientGone();

 private:
  class Loop;

  bool process_and_close_socket(socket_t sock) override;

  size_t maxBodyBytes_;
  size_t maxConnections_;
  std::atomic<Loop*> loop_{nullptr};
};

}  // namespace gameserver
