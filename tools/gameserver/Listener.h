#pragma once
// One HTTP listener of the stand-ins (the game's, the store's and the login stand-in's): cpp-httplib's
// server with its connections read under bounds a hostile client cannot stretch.
//
//   - One request per connection, read whole within kRequestSeconds of its acceptance (headers and
//     body together, not per byte): a client that trickles or sends nothing is dropped (408 once its
//     request line is in, otherwise closed unanswered) and its worker is free again. A connection that
//     waited in the queue is still served when its request is all there.
//   - The headers are read up to kMaxHeaderBytes (400 above), a body up to the listener's bound as it
//     arrives, chunked ones included (with their framing): a longer one is answered 413, unread, and
//     reaches no route.
//   - kListenerWorkers workers take the connections in the order they came.
//   - The port is the process's own (no SO_REUSEPORT): Bind fails while another listener holds it. The
//     kernel queues up to SOMAXCONN connections for it.
//
// The error handler is the Listener's (it names the refusals above); routes leave it alone.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace gameserver {

inline constexpr int kRequestSeconds = 5;
inline constexpr size_t kMaxHeaderBytes = size_t{64} << 10;
inline constexpr size_t kListenerWorkers = 64;

class Listener : public httplib::Server {
 public:
  explicit Listener(size_t maxBodyBytes);

  // Binds `host` on `port` (a free one for 0): the bound port, or -1 with the reason ("cannot listen on
  // 127.0.0.1:8640: the port is in use").
  int Bind(const char* host, int port, std::string& error);

 private:
  bool process_and_close_socket(socket_t sock) override;

  size_t maxBodyBytes_;
};

}  // namespace gameserver
