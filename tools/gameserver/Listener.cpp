#include "Listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace gameserver {
namespace {

using Clock = std::chrono::steady_clock;

class ConnectionStream;

// What the worker running a connection knows of it: when it was accepted, whether the listener stops,
// and the stream being read (for the error handler, which runs on the same thread).
thread_local Clock::time_point tAcceptedAt;
thread_local const std::atomic<bool>* tStopping = nullptr;
thread_local const ConnectionStream* tConnection = nullptr;

// Waits until `sock` is ready for `events` or `until` passes (in slices, so that a stop ends the wait); a
// socket that is ready already is ready even after `until`.
bool WaitReady(int sock, short events, Clock::time_point until) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd pfd{sock, events, 0};
    const int r = ::poll(&pfd, 1, static_cast<int>(std::clamp<long long>(left, 0, 100)));
    if (r > 0) return true;
    if (r < 0 && errno != EINTR) return false;
    if (left <= 0 || (tStopping && *tStopping)) return false;
  }
}

// One connection's socket as cpp-httplib reads and writes it: reads end at the request's deadline and at
// the bytes its current part (headers, then body) may have; each write waits at most `writeSeconds`.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(int sock, Clock::time_point deadline, time_t writeSeconds)
      : sock_(sock), deadline_(deadline), writeSeconds_(writeSeconds) {}

  // The headers are read: from here on the body's own bound holds.
  void StartBody(size_t maxBodyBytes) {
    delivered_ = 0;
    allowed_ = maxBodyBytes;
    inBody_ = true;
  }
  bool BodyRefused() const { return bodyRefused_; }
  // Headers or a body were cut at their bound: the client may still be sending.
  bool Refused() const { return headersRefused_ || bodyRefused_; }
  bool TimedOut() const { return timedOut_; }
  Clock::time_point Deadline() const { return deadline_; }

  bool is_readable() const override {
    return bufferAt_ < buffered_ || WaitReady(sock_, POLLIN, deadline_);
  }
  bool is_writable() const override {
    return WaitReady(sock_, POLLOUT, Clock::now() + std::chrono::seconds(writeSeconds_));
  }

  ssize_t read(char* ptr, size_t size) override {
    if (delivered_ >= allowed_) {
      (inBody_ ? bodyRefused_ : headersRefused_) = true;
      return -1;
    }
    size = std::min(size, allowed_ - delivered_);
    if (bufferAt_ == buffered_) {
      if (!WaitReady(sock_, POLLIN, deadline_)) {
        timedOut_ = !(tStopping && *tStopping);
        return -1;
      }
      ssize_t n = 0;
      do n = ::recv(sock_, buffer_, sizeof(buffer_), MSG_DONTWAIT);
      while (n < 0 && errno == EINTR);
      if (n <= 0) return n;
      bufferAt_ = 0;
      buffered_ = static_cast<size_t>(n);
    }
    const size_t n = std::min(size, buffered_ - bufferAt_);
    std::memcpy(ptr, buffer_ + bufferAt_, n);
    bufferAt_ += n;
    delivered_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t n = 0;
    do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  void Address(bool remote, std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof(addr);
    auto* sa = reinterpret_cast<sockaddr*>(&addr);
    if ((remote ? ::getpeername(sock_, sa, &len) : ::getsockname(sock_, sa, &len)) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
      ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text));
      port = ntohs(in->sin_port);
    } else if (addr.ss_family == AF_INET6) {
      const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&addr);
      ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof(text));
      port = ntohs(in6->sin6_port);
    }
    ip = text;
  }

  int sock_;
  Clock::time_point deadline_;
  time_t writeSeconds_;
  char buffer_[4096];
  size_t bufferAt_ = 0;
  size_t buffered_ = 0;
  size_t delivered_ = 0;
  size_t allowed_ = kMaxHeaderBytes;
  bool inBody_ = false;
  bool headersRefused_ = false;
  bool bodyRefused_ = false;
  bool timedOut_ = false;
};

// The workers: connections in the order they were accepted, each with the time it was accepted.
class ListenerQueue final : public httplib::TaskQueue {
 public:
  explicit ListenerQueue(size_t workers) {
    for (size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
  }

  void enqueue(std::function<void()> fn) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back({std::move(fn), Clock::now()});
    }
    ready_.notify_one();
  }

  // The connections still queued are closed (their waits end at once), then the workers are joined.
  void shutdown() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    ready_.notify_all();
    for (auto& t : threads_) t.join();
  }

 private:
  struct Job {
    std::function<void()> run;
    Clock::time_point acceptedAt;
  };

  void Work() {
    tStopping = &stopping_;
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      tAcceptedAt = job.acceptedAt;
      job.run();
    }
  }

  std::vector<std::thread> threads_;
  std::deque<Job> jobs_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable ready_;
};

}  // namespace

Listener::Listener(size_t maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {
  new_task_queue = [] { return new ListenerQueue(kListenerWorkers); };
  // One request per connection: an idle kept-alive connection would hold its worker, and with it a
  // SIGTERM. On loopback a new connection costs nothing.
  set_keep_alive_max_count(1);
  // A body declared longer is answered 413 and not read; a chunked one is cut at the bound as it comes.
  set_payload_max_length(maxBodyBytes);
  // SO_REUSEADDR alone (the library's default adds SO_REUSEPORT, which lets a second server share the
  // port and take some of its connections).
  set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  // The library answers a body it could not read 400 and a request it could not finish reading 400; say
  // why.
  set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    if (tConnection && tConnection->BodyRefused())
      res.status = 413;
    else if (tConnection && tConnection->TimedOut())
      res.status = 408;
    return HandlerResponse::Unhandled;
  }));
}

int Listener::Bind(const char* host, int port, std::string& error) {
  errno = 0;
  const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
  if (bound > 0) {
    // The library listens with a backlog of 5: a burst of connections would have the kernel drop the
    // connection attempts after them, and their clients retry only after a second or more.
    ::listen(svr_sock_, SOMAXCONN);
    return bound;
  }
  const int reason = errno;
  error = "cannot listen on " + std::string(host) + ":" + std::to_string(port);
  if (reason == EADDRINUSE)
    error += ": the port is in use";
  else if (reason != 0)
    error += std::string(": ") + std::strerror(reason);
  return -1;
}

bool Listener::process_and_close_socket(socket_t sock) {
  ConnectionStream stream(sock, tAcceptedAt + std::chrono::seconds(kRequestSeconds), write_timeout_sec_);
  bool answered = false;
  if (!(tStopping && *tStopping)) {
    tConnection = &stream;
    bool closed = false;
    answered = process_request(stream, true, closed, [&](httplib::Request&) { stream.StartBody(maxBodyBytes_); });
    tConnection = nullptr;
  }
  if (stream.Refused()) {
    // The rest of a refused request is read and dropped (until the client ends or the request's time is
    // up), so that closing does not reset the connection before the client has the 413.
    ::shutdown(sock, SHUT_WR);
    char sink[4096];
    while (WaitReady(sock, POLLIN, stream.Deadline()) && ::recv(sock, sink, sizeof(sink), MSG_DONTWAIT) > 0) {
    }
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return answered;
}

}  // namespace gameserver
