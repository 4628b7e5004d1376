#include "Listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FairQueue.h"

namespace gameserver {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kAcceptedAhead = 256;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// The soft limit of open descriptors raised to the hard one, once per process (every connection holds a
// descriptor, one whose answer waits in a file two): the limit the process then has.
size_t RaiseDescriptorLimit() {
  static const size_t limit = [] {
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) != 0) return size_t{1024};
    if (r.rlim_cur < r.rlim_max) {
      rlimit raised = r;
      raised.rlim_cur = r.rlim_max == RLIM_INFINITY ? rlim_t{1} << 20 : r.rlim_max;
      if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) r = raised;
    }
    return r.rlim_cur == RLIM_INFINITY ? size_t{1} << 20 : static_cast<size_t>(r.rlim_cur);
  }();
  return limit;
}

// How the bytes a worker reads end: where the client stopped or the request was whole (reads give 0
// past them), or cut (reads give -1: the library fails the request and the error handler names why).
enum class End { Whole, TimedOut, HeadersRefused, BodyRefused };

// Where a request's bytes end, worked out as they arrive: the request line, the headers up to the first
// empty line, then the body of a request that has one (POST, PUT, PATCH, PRI and DELETE: the library reads
// no other's): its Content-Length, its chunks (to the line after the last one) or, with neither, up to
// the client's end of sending. The library reads the request again from these bytes; where the two could
// read a broken request differently (a chunk line that is not a number), the request goes to the library
// at once and it answers 400.
class RequestFrame {
 public:
  enum class Status { More, Whole, HeadersTooLong, BodyTooLong };

  Status Advance(const std::string& in, size_t maxBody) {
    if (headerEnd_ == 0) {
      for (;;) {
        const size_t nl = in.find('\n', lineStart_);
        if (nl == std::string::npos || nl >= kMaxHeaderBytes) break;
        if (requestLine_ && nl == lineStart_ + 1 && in[lineStart_] == '\r') {
          headerEnd_ = nl + 1;
          break;
        }
        requestLine_ = true;
        lineStart_ = nl + 1;
      }
      if (headerEnd_ == 0) return in.size() >= kMaxHeaderBytes ? Status::HeadersTooLong : Status::More;
      ReadHeaders(in);
      if (body_ == Body::Length && length_ > maxBody) return Status::BodyTooLong;
    }
    const size_t arrived = in.size() - headerEnd_;
    switch (body_) {
      case Body::None:
        return Status::Whole;
      case Body::Length:
        return arrived >= length_ ? Status::Whole : Status::More;
      case Body::UntilClose:
        return arrived > maxBody ? Status::BodyTooLong : Status::More;
      case Body::Chunked:
        break;
    }
    if (!Chunks(in)) return arrived > maxBody ? Status::BodyTooLong : Status::More;
    return at_ > maxBody ? Status::BodyTooLong : Status::Whole;
  }

  // The bytes the library may read of a request refused for its length.
  size_t Cut(size_t maxBody) const { return headerEnd_ == 0 ? kMaxHeaderBytes : headerEnd_ + maxBody; }
  // The most bytes worth holding while the request is not whole: one past its bound.
  size_t Wanted(size_t maxBody) const {
    return headerEnd_ == 0 ? kMaxHeaderBytes : headerEnd_ + (body_ == Body::Length ? length_ : maxBody + 1);
  }
  bool HeadersIn() const { return headerEnd_ != 0; }
  // A line has come: a request that times out now is answered 408.
  bool RequestLineIn() const { return requestLine_; }
  // "Expect: 100-continue": the library writes "100 Continue" first.
  bool ExpectsContinue() const { return continue_; }
  bool HasBody() const { return body_ != Body::None; }

 private:
  enum class Body { None, Length, Chunked, UntilClose };
  enum class Chunk { Size, Data, DataEnd, Trailer };

  // The header lines the library would keep (ending in CRLF, with a colon and a value; the first of a
  // name counts), names compared without case.
  void ReadHeaders(const std::string& in) {
    const std::string_view method(in.data(), std::min(in.find(' '), in.find('\n')));
    const bool hasBody = method == "POST" || method == "PUT" || method == "PATCH" || method == "PRI" ||
                         method == "DELETE";
    std::optional<std::string> encoding, length, expect;
    for (size_t pos = in.find('\n') + 1; pos + 2 < headerEnd_;) {
      const size_t nl = in.find('\n', pos);
      if (nl > pos && in[nl - 1] == '\r') {
        std::string_view line(in.data() + pos, nl - 1 - pos);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
          const std::string_view name = line.substr(0, colon);
          std::string_view value = line.substr(colon + 1);
          while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
          const auto is = [&name](const char* header) {
            return name.size() == std::strlen(header) && ::strncasecmp(name.data(), header, name.size()) == 0;
          };
          if (!value.empty()) {
            if (is("Transfer-Encoding") && !encoding) encoding = std::string(value);
            if (is("Content-Length") && !length) length = std::string(value);
            if (is("Expect") && !expect) expect = std::string(value);
          }
        }
      }
      pos = nl + 1;
    }
    continue_ = expect == "100-continue";
    if (!hasBody) {
      body_ = Body::None;
    } else if (encoding && ::strcasecmp(encoding->c_str(), "chunked") == 0) {
      body_ = Body::Chunked;
    } else if (length) {
      body_ = Body::Length;
      length_ = std::strtoull(length->c_str(), nullptr, 10);
    } else {
      body_ = Body::UntilClose;
    }
  }

  // Follows the chunks that have arrived; true once the body is whole (at_ then counts its bytes).
  bool Chunks(const std::string& in) {
    for (;;) {
      const size_t pos = headerEnd_ + at_;
      if (chunk_ == Chunk::Data) {
        if (in.size() - pos < left_) return false;
        at_ += left_;
        chunk_ = Chunk::DataEnd;
        continue;
      }
      const size_t nl = in.find('\n', pos);
      if (nl == std::string::npos) return false;
      at_ = nl + 1 - headerEnd_;
      if (chunk_ == Chunk::Trailer) return true;
      if (chunk_ == Chunk::DataEnd) {
        // The library ends the body at a chunk not followed by its CRLF.
        if (nl != pos + 1 || in[pos] != '\r') return true;
        chunk_ = Chunk::Size;
        continue;
      }
      const std::string line = in.substr(pos, nl + 1 - pos);
      char* end = nullptr;
      const unsigned long size = std::strtoul(line.c_str(), &end, 16);
      if (end == line.c_str() || size == ULONG_MAX) return true;  // not a size: the library answers 400
      if (size == 0) {
        chunk_ = Chunk::Trailer;
      } else {
        chunk_ = Chunk::Data;
        left_ = size;
      }
    }
  }

  size_t lineStart_ = 0;
  bool requestLine_ = false;
  size_t headerEnd_ = 0;
  Body body_ = Body::None;
  uint64_t length_ = 0;
  Chunk chunk_ = Chunk::Size;
  size_t at_ = 0;      // chunked: the body's bytes followed so far
  uint64_t left_ = 0;  // chunked: the current chunk's data bytes
  bool continue_ = false;
};

// An unlinked file of the owner's in $TMPDIR (or /tmp): an answer's bytes that wait for its reader.
int OpenAnswerFile() {
  const char* dir = std::getenv("TMPDIR");
  if (!dir || !*dir) dir = "/tmp";
  int fd = ::open(dir, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string path = std::string(dir) + "/gameserver-answer-XXXXXX";
  fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(path.c_str());
  return fd;
}

// The part of an answer the socket has not taken yet: in memory up to kHeldAnswerBytes, the rest in an
// unlinked file of its own (sent from there), so that an answer waiting for a slow reader holds no memory.
class PendingAnswer {
 public:
  PendingAnswer() = default;
  ~PendingAnswer() { Release(); }
  PendingAnswer(PendingAnswer&& o) noexcept { *this = std::move(o); }
  PendingAnswer& operator=(PendingAnswer&& o) noexcept {
    if (this != &o) {
      Release();
      memory_ = std::move(o.memory_);
      memoryAt_ = std::exchange(o.memoryAt_, 0);
      file_ = std::exchange(o.file_, -1);
      fileSize_ = std::exchange(o.fileSize_, 0);
      fileAt_ = std::exchange(o.fileAt_, 0);
      o.memory_.clear();
    }
    return *this;
  }

  bool Empty() const { return memoryAt_ == memory_.size() && fileAt_ == fileSize_; }

  // Keeps bytes for later; false when they could not be kept.
  bool Keep(const char* p, size_t n) {
    if (file_ < 0 && memory_.size() - memoryAt_ + n <= kHeldAnswerBytes) {
      memory_.append(p, n);
      return true;
    }
    if (file_ < 0) file_ = OpenAnswerFile();
    if (file_ < 0) {
      memory_.append(p, n);  // no file to be had: memory it is
      return true;
    }
    while (n > 0) {
      const ssize_t w = ::pwrite(file_, p, n, fileSize_);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      p += w;
      n -= static_cast<size_t>(w);
      fileSize_ += w;
    }
    return true;
  }

  // Sends what `sock` takes now, without waiting; false when the connection failed.
  bool Send(int sock) {
    while (memoryAt_ < memory_.size()) {
      const ssize_t n = ::send(sock, memory_.data() + memoryAt_, memory_.size() - memoryAt_, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        memoryAt_ += static_cast<size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
      }
    }
    std::string().swap(memory_);
    memoryAt_ = 0;
    while (fileAt_ < fileSize_) {
      const ssize_t n = ::sendfile(sock, file_, &fileAt_, static_cast<size_t>(fileSize_ - fileAt_));
      if (n > 0 || (n < 0 && errno == EINTR)) continue;
      return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    Release();
    return true;
  }

 private:
  void Release() {
    if (file_ >= 0) ::close(file_);
    file_ = -1;
    fileSize_ = fileAt_ = 0;
  }

  std::string memory_;
  size_t memoryAt_ = 0;
  int file_ = -1;
  off_t fileSize_ = 0;
  off_t fileAt_ = 0;
};

// A whole request as the library reads it (the bytes the listener's thread gathered, then their End) and
// its answer as the library writes it: to the socket as far as the socket takes it at once, the rest kept
// in a PendingAnswer for the listener's thread to send.
class RequestStream final : public httplib::Stream {
 public:
  RequestStream(int sock, std::string request, End end, bool dropContinue, bool senderEnded)
      : sock_(sock), request_(std::move(request)), end_(end), dropContinue_(dropContinue), senderEnded_(senderEnded) {}

  // The client closed or reset the connection (a client whose end of sending ended its request may
  // still read its answer).
  bool ClientGone() const {
    if (senderEnded_) return false;
    pollfd p{sock_, POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR));
  }

  bool TimedOut() const { return end_ == End::TimedOut; }
  bool BodyRefused() const { return end_ == End::BodyRefused; }
  // The client may still be sending the rest of a refused request.
  bool Refused() const { return end_ == End::HeadersRefused || end_ == End::BodyRefused; }
  bool Failed() const { return failed_; }
  PendingAnswer& Pending() { return pending_; }

  bool is_readable() const override { return true; }
  bool is_writable() const override { return !failed_; }

  ssize_t read(char* ptr, size_t size) override {
    if (at_ == request_.size()) return end_ == End::Whole ? 0 : -1;
    const size_t n = std::min(size, request_.size() - at_);
    std::memcpy(ptr, request_.data() + at_, n);
    at_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (failed_) return -1;
    // The listener's thread said "100 Continue" when the body was still to come: the library's own goes.
    if (std::exchange(dropContinue_, false) && std::string_view(ptr, size) == kContinue)
      return static_cast<ssize_t>(size);
    size_t sent = 0;
    while (pending_.Empty() && sent < size) {
      const ssize_t n = ::send(sock_, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        sent += static_cast<size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        break;
      } else {
        failed_ = true;
        return -1;
      }
    }
    if (sent < size && !pending_.Keep(ptr + sent, size - sent)) {
      failed_ = true;
      return -1;
    }
    return static_cast<ssize_t>(size);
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
  std::string request_;
  size_t at_ = 0;
  End end_;
  bool dropContinue_;
  bool senderEnded_;
  bool failed_ = false;
  PendingAnswer pending_;
};

// The request a worker runs, for the error handler (which runs on the same thread).
thread_local const RequestStream* tRequest = nullptr;

}  // namespace

// The listener's thread and its workers, made by the library's accept loop as its task queue: each
// accepted connection arrives through enqueue (process_and_close_socket) and is read here; a whole
// request goes to a worker, whose answer comes back to be sent. Only this thread closes a connection's
// socket (a worker's connection stays listed while the worker has it, so its number is not reused).
class Listener::Loop final : public httplib::TaskQueue {
 public:
  explicit Loop(Listener& listener) : listener_(listener) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = wake_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
    thread_ = std::thread([this] { Run(); });
    for (size_t i = 0; i < kListenerWorkers; ++i) workers_.emplace_back([this] { Work(false); });
    for (size_t i = 0; i < kLightWorkers; ++i) workers_.emplace_back([this] { Work(true); });
  }
  ~Loop() override {
    ::close(epoll_);
    ::close(wake_);
  }

  // The library's accept loop: the connection is handed over at once (process_and_close_socket).
  void enqueue(std::function<void()> fn) override { fn(); }

  // Every connection is closed (a queued request unanswered); a worker's request ends first.
  void shutdown() override {
    listener_.loop_ = nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    takenIn_.notify_all();
    Wake();
    thread_.join();
    // No request is queued after the listener's thread has ended.
    {
      std::lock_guard<std::mutex> lock(mutex_);
      workersStopping_ = true;
    }
    ready_.notify_all();
    lightReady_.notify_all();
    for (auto& t : workers_) t.join();
  }

  // The library's accept loop waits while kAcceptedAhead connections it accepted are not yet taken in:
  // the rest wait in the kernel's queue, holding no descriptor, so that connections opened faster
  // than this thread takes them cannot use up the process's descriptors.
  void Add(int sock) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      takenIn_.wait(lock, [this] { return accepted_.size() < kAcceptedAhead || stopping_; });
      if (loopDone_) {
        ::close(sock);
        return;
      }
      accepted_.push_back({sock, Clock::now()});
    }
    Wake();
  }

 private:
  struct Peer;
  struct Connection {
    enum class State { Reading, Working, Sending, Draining };
    int sock;
    Clock::time_point acceptedAt;
    Peer* peer = nullptr;
    size_t heldAt = 0;  // its place in peer->held
    State state = State::Reading;
    bool watched = false;
    std::string in;
    RequestFrame frame;
    bool continueSent = false;
    bool senderEnded = false;  // the client's end of sending ended the request
    bool light = false;        // its request went to the light lane
    bool refused = false;      // the listener refused its request (its answer runs no route)
    PendingAnswer answer;
    bool drain = false;
    Clock::time_point answerBy;
  };
  // One client address: its connections and the bytes of its requests still arriving.
  struct Peer {
    std::string address;
    std::vector<Connection*> held;
    size_t arriving = 0;
  };
  struct Job {
    int sock;
    std::string request;
    End end;
    bool dropContinue;
    bool senderEnded;
    std::string address;
    bool light;
  };
  struct Finished {
    int sock;
    PendingAnswer answer;
    bool drain;
    bool failed;
  };

  void Wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
  }

  void Watch(Connection& c, uint32_t events) {
    epoll_event ev{};
    ev.events = events;
    ev.data.fd = c.sock;
    ::epoll_ctl(epoll_, c.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, c.sock, &ev);
    c.watched = true;
  }
  void Unwatch(Connection& c) {
    if (c.watched) ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c.sock, nullptr);
    c.watched = false;
  }

  void Run() {
    epoll_event events[256];
    auto swept = Clock::now();
    for (;;) {
      const int n = ::epoll_wait(epoll_, events, 256, 50);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) break;
      }
      for (int i = 0; i < n; ++i) {
        const int fd = events[i].data.fd;
        if (fd == wake_) {
          uint64_t count = 0;
          [[maybe_unused]] const ssize_t r = ::read(wake_, &count, sizeof count);
          continue;
        }
        const auto it = connections_.find(fd);
        if (it == connections_.end()) continue;
        Connection& c = *it->second;
        if (c.state == Connection::State::Reading) Read(c);
        else if (c.state == Connection::State::Sending) Send(c);
        else if (c.state == Connection::State::Draining) Drain(c);
        else if (c.state == Connection::State::Working) Gone(c);
      }
      TakeAccepted();
      TakeFinished();
      if (Clock::now() - swept >= std::chrono::milliseconds(50)) {
        Sweep();
        swept = Clock::now();
      }
    }
    // The workers close the connections they hold from here on.
    std::vector<Finished> finished;
    std::vector<std::pair<int, Clock::time_point>> accepted;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      loopDone_ = true;
      finished.swap(finished_);
      accepted.swap(accepted_);
    }
    for (const auto& f : finished) ::close(f.sock);
    for (const auto& a : accepted) ::close(a.first);
    for (auto& [fd, c] : connections_)
      if (c->state != Connection::State::Working) CloseSocket(fd);
    connections_.clear();
  }

  static void CloseSocket(int sock) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
  }

  void Close(Connection& c) {
    if (c.state == Connection::State::Reading) {
      arriving_ -= c.in.size();
      c.peer->arriving -= c.in.size();
    }
    Peer& peer = *c.peer;
    peer.held.back()->heldAt = c.heldAt;
    peer.held[c.heldAt] = peer.held.back();
    peer.held.pop_back();
    if (peer.held.empty()) peers_.erase(std::string(peer.address));
    const int sock = c.sock;
    Unwatch(c);
    CloseSocket(sock);
    connections_.erase(sock);
  }

  static std::string PeerAddress(int sock) {
    sockaddr_storage addr{};
    socklen_t len = sizeof(addr);
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET)
      ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&addr)->sin_addr, text, sizeof(text));
    else if (addr.ss_family == AF_INET6)
      ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&addr)->sin6_addr, text, sizeof(text));
    return text;
  }

  void TakeAccepted() {
    std::vector<std::pair<int, Clock::time_point>> accepted;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      accepted.swap(accepted_);
    }
    takenIn_.notify_all();
    for (const auto& [sock, at] : accepted) {
      std::string address = PeerAddress(sock);
      if (!MakeRoom(address)) {
        CloseSocket(sock);
        continue;
      }
      ::fcntl(sock, F_SETFL, ::fcntl(sock, F_GETFL) | O_NONBLOCK);
      // The kernel holds at most kSocketSendBytes of an answer for its reader (its own buffers grow to
      // megabytes a connection for a reader that does not read); the rest waits in the answer's file.
      const int sendBytes = static_cast<int>(kSocketSendBytes);
      ::setsockopt(sock, SOL_SOCKET, SO_SNDBUF, &sendBytes, sizeof sendBytes);
      auto c = std::make_unique<Connection>();
      c->sock = sock;
      c->acceptedAt = at;
      Peer& peer = peers_[address];
      if (peer.held.empty()) peer.address = std::move(address);
      c->peer = &peer;
      c->heldAt = peer.held.size();
      peer.held.push_back(c.get());
      Watch(*c, EPOLLIN | EPOLLRDHUP);
      connections_[sock] = std::move(c);
    }
  }

  // The connections one client address may hold: a quarter of the listener's.
  size_t PeerShare() const { return std::max<size_t>(listener_.maxConnections_ / 4, 16); }

  // Room for a new connection from `address`: a connection of the address that holds the most, the new
  // one counted (its own when it is at its share), goes: one whose refused request is being drained or
  // still waits for its refusal to be answered first, then one that has sent nothing, then one whose
  // reader has not taken its answer, the oldest of them first; a connection sending its request goes
  // only to make room for another address's. When every connection of that address is in a worker's
  // hands, the address holding the most after it gives one, and so on; when none may go, the answers
  // the workers have finished are taken in and the search runs once more. False when none may go even
  // then (the new connection is then closed).
  bool MakeRoom(const std::string& address) {
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) TakeFinished();
      const auto own = peers_.find(address);
      const size_t ownHeld = own == peers_.end() ? 0 : own->second.held.size();
      if (connections_.size() < listener_.maxConnections_ && ownHeld < PeerShare()) return true;
      std::vector<Peer*> givers;
      if (ownHeld < PeerShare()) {
        for (auto& [key, peer] : peers_)
          if (peer.held.size() > ownHeld + 1) givers.push_back(&peer);
        std::stable_sort(givers.begin(), givers.end(),
                         [](const Peer* a, const Peer* b) { return a->held.size() > b->held.size(); });
      }
      if (own != peers_.end()) givers.push_back(&own->second);
      for (Peer* giver : givers)
        if (CloseOneOf(*giver, own == peers_.end() || giver != &own->second)) return true;
    }
    return false;
  }

  // Closes the connection of `peer` that most readily gives up its slot (`sendingToo`: one sending its
  // request may go); false when none may.
  bool CloseOneOf(Peer& peer, bool sendingToo) {
    std::vector<std::pair<int, Connection*>> candidates;
    for (Connection* c : peer.held) {
      const int rank = YieldRank(*c, sendingToo);
      if (rank >= 0) candidates.emplace_back(rank, c);
    }
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first : a.second->acceptedAt < b.second->acceptedAt;
    });
    for (const auto& [rank, c] : candidates) {
      // A refusal a worker has already taken is answered as ever; the next one goes instead.
      if (c->state == Connection::State::Working && !Unqueue(*c)) continue;
      Close(*c);
      return true;
    }
    return false;
  }

  // How readily a connection gives up its slot, lowest first; -1 for not at all (its request is the
  // workers').
  static int YieldRank(const Connection& c, bool sendingToo) {
    switch (c.state) {
      case Connection::State::Draining: return 0;
      case Connection::State::Reading: return c.in.empty() ? 1 : (sendingToo ? 3 : -1);
      case Connection::State::Sending: return 2;
      case Connection::State::Working: return c.refused ? 0 : -1;
    }
    return -1;
  }

  void Read(Connection& c) {
    if (arriving_ >= kMaxArrivingBytes) {
      // The requests arriving hold all they may: of the address whose requests hold the most, the one
      // holding the most goes.
      Peer* top = c.peer;
      for (auto& [key, peer] : peers_)
        if (peer.arriving > top->arriving) top = &peer;
      Connection* largest = nullptr;
      for (Connection* other : top->held)
        if (other->state == Connection::State::Reading && (!largest || other->in.size() > largest->in.size()))
          largest = other;
      if (!largest) largest = &c;
      const bool self = largest == &c;
      Close(*largest);
      if (self) return;
    }
    const size_t maxBody = listener_.maxBodyBytes_;
    char buf[64 << 10];
    const size_t want = std::min(sizeof buf, c.frame.Wanted(maxBody) - c.in.size());
    const ssize_t n = ::recv(c.sock, buf, want, MSG_DONTWAIT);
    if (n < 0) {
      if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) Close(c);
      return;
    }
    if (n == 0) {
      // The client's end: the library reads what came.
      if (c.in.empty()) return Close(c);
      c.senderEnded = true;
      return Dispatch(c, End::Whole);
    }
    c.in.append(buf, static_cast<size_t>(n));
    arriving_ += static_cast<size_t>(n);
    c.peer->arriving += static_cast<size_t>(n);
    switch (c.frame.Advance(c.in, maxBody)) {
      case RequestFrame::Status::More:
        if (c.frame.HeadersIn() && c.frame.HasBody() && c.frame.ExpectsContinue() && !c.continueSent) {
          c.continueSent = true;
          [[maybe_unused]] const ssize_t w = ::send(c.sock, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        return;
      case RequestFrame::Status::Whole:
        return Dispatch(c, End::Whole);
      case RequestFrame::Status::HeadersTooLong:
        return Dispatch(c, End::HeadersRefused);
      case RequestFrame::Status::BodyTooLong:
        return Dispatch(c, End::BodyRefused);
    }
  }

  // A whole request (or one refused or out of time) goes to the workers' queue: the light lane for a
  // refusal and the health check, the other for every route. Until a worker takes it, a client that
  // goes takes its request out of the queue (Gone).
  void Dispatch(Connection& c, End end) {
    arriving_ -= c.in.size();
    c.peer->arriving -= c.in.size();
    if (end == End::HeadersRefused || end == End::BodyRefused)
      c.in.resize(std::min(c.in.size(), c.frame.Cut(listener_.maxBodyBytes_)));
    c.refused = end == End::HeadersRefused || end == End::BodyRefused;
    c.light = end != End::Whole || IsHealthCheck(c.in);
    if (c.senderEnded)
      Unwatch(c);
    else
      Watch(c, EPOLLRDHUP);
    c.state = Connection::State::Working;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      (c.light ? light_ : heavy_).Push(c.peer->address, {c.sock, std::move(c.in), end, c.continueSent, c.senderEnded, c.peer->address, c.light});
    }
    std::string().swap(c.in);
    if (c.light) lightReady_.notify_one();
    ready_.notify_one();
  }

  // "GET /health" (or HEAD), whatever its query: the light lane's route.
  static bool IsHealthCheck(std::string_view request) {
    const size_t line = std::min(request.find('\r'), request.find('\n'));
    const std::string_view first = request.substr(0, line);
    const size_t space = first.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view method = first.substr(0, space);
    std::string_view target = first.substr(space + 1);
    target = target.substr(0, std::min(target.find(' '), target.find('?')));
    return (method == "GET" || method == "HEAD") && target == "/health";
  }

  // The client of a queued request has closed or reset its connection: the request leaves the queue
  // unrun and the connection closes. A request a worker already has is answered (or fails) as ever.
  void Gone(Connection& c) {
    if (Unqueue(c))
      Close(c);
    else
      Unwatch(c);
  }

  // Takes the request of a working connection out of its lane; false when a worker already has it.
  bool Unqueue(const Connection& c) {
    std::lock_guard<std::mutex> lock(mutex_);
    return (c.light ? light_ : heavy_).Remove(c.peer->address, [&c](const Job& j) { return j.sock == c.sock; });
  }

  void TakeFinished() {
    std::vector<Finished> finished;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished.swap(finished_);
    }
    for (Finished& f : finished) {
      const auto it = connections_.find(f.sock);
      if (it == connections_.end()) {
        CloseSocket(f.sock);
        continue;
      }
      Connection& c = *it->second;
      if (f.failed) {
        Close(c);
        continue;
      }
      c.answer = std::move(f.answer);
      c.drain = f.drain;
      if (c.answer.Empty()) {
        Answered(c);
      } else {
        c.state = Connection::State::Sending;
        c.answerBy = Clock::now() + std::chrono::seconds(kAnswerSeconds);
        Watch(c, EPOLLOUT);
      }
    }
  }

  void Send(Connection& c) {
    if (!c.answer.Send(c.sock)) return Close(c);
    if (c.answer.Empty()) Answered(c);
  }

  // The answer is all sent. The rest of a refused request is read and dropped (until the client ends or
  // the request's time is up), so that closing does not reset the connection before the client has it.
  void Answered(Connection& c) {
    if (c.drain && Clock::now() < c.acceptedAt + std::chrono::seconds(kRequestSeconds)) {
      ::shutdown(c.sock, SHUT_WR);
      c.state = Connection::State::Draining;
      Watch(c, EPOLLIN | EPOLLRDHUP);
      return;
    }
    Close(c);
  }

  void Drain(Connection& c) {
    char sink[16 << 10];
    const ssize_t n = ::recv(c.sock, sink, sizeof sink, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) Close(c);
  }

  // A request not whole within its time is answered 408 once a line of it came, otherwise closed; an
  // answer not taken within its time, or a refused request still arriving at the end of its time, is
  // dropped.
  void Sweep() {
    const auto now = Clock::now();
    std::vector<Connection*> late;
    for (auto& [fd, c] : connections_) {
      const bool requestLate = now >= c->acceptedAt + std::chrono::seconds(kRequestSeconds);
      if ((c->state == Connection::State::Reading && requestLate) ||
          (c->state == Connection::State::Draining && requestLate) ||
          (c->state == Connection::State::Sending && now >= c->answerBy))
        late.push_back(c.get());
    }
    for (Connection* c : late)
      if (c->state == Connection::State::Reading && c->frame.RequestLineIn())
        Dispatch(*c, End::TimedOut);
      else
        Close(*c);
  }

  // A worker: a light one takes only the light lane's requests, the others that lane's first, then the
  // routes' lane, where each client address is served in turn and holds at most kWorkersPerAddress of
  // the workers at once.
  void Work(bool lightOnly) {
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        std::optional<std::pair<std::string, Job>> next;
        (lightOnly ? lightReady_ : ready_).wait(lock, [&] {
          if (workersStopping_) return true;
          next = light_.Pop([](const std::string&) { return true; });
          if (!next && !lightOnly)
            next = heavy_.Pop([this](const std::string& who) {
              const auto it = working_.find(who);
              return it == working_.end() || it->second < kWorkersPerAddress;
            });
          return next.has_value();
        });
        if (workersStopping_) {
          // The requests still queued are not run: their connections close.
          const auto close = [](const Job& j) { CloseSocket(j.sock); };
          light_.Drain(close);
          heavy_.Drain(close);
          return;
        }
        job = std::move(next->second);
        if (!job.light) ++working_[job.address];
      }
      Serve(job);
      if (!job.light) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (--working_[job.address] == 0) working_.erase(job.address);
      }
    }
  }

  void Serve(Job& job) {
    RequestStream stream(job.sock, std::move(job.request), job.end, job.dropContinue, job.senderEnded);
    tRequest = &stream;
    bool closed = false;
    listener_.process_request(stream, true, closed, {});
    tRequest = nullptr;
    Finished f{job.sock, std::move(stream.Pending()), stream.Refused(), stream.Failed()};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!loopDone_) {
        finished_.push_back(std::move(f));
        f.sock = -1;
      }
    }
    if (f.sock >= 0)
      CloseSocket(f.sock);
    else
      Wake();
  }

  Listener& listener_;
  int epoll_ = -1;
  int wake_ = -1;
  std::thread thread_;
  std::vector<std::thread> workers_;
  // The listener's thread's own.
  std::unordered_map<int, std::unique_ptr<Connection>> connections_;
  std::unordered_map<std::string, Peer> peers_;  // every address with a connection
  size_t arriving_ = 0;  // the bytes of the requests still arriving
  // Shared, under mutex_.
  std::mutex mutex_;
  std::condition_variable ready_;       // the workers of both lanes
  std::condition_variable lightReady_;  // the light lane's own
  std::condition_variable takenIn_;     // accepted_ was taken in
  bool stopping_ = false;         // the listener's thread ends
  bool workersStopping_ = false;  // then the workers
  bool loopDone_ = false;
  std::vector<std::pair<int, Clock::time_point>> accepted_;
  FairQueue<Job> light_;
  FairQueue<Job> heavy_;
  std::unordered_map<std::string, size_t> working_;  // the routes' lane's requests in a worker, by address
  std::vector<Finished> finished_;
};

Listener::Listener(size_t maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {
  // Two listeners a process (the game's and the store's), each connection with up to two descriptors,
  // and some left for the database, the logs and the files served.
  const size_t limit = RaiseDescriptorLimit();
  maxConnections_ = std::clamp<size_t>(limit > 256 ? (limit - 256) / 4 : 16, 16, kMaxConnections);
  new_task_queue = [this] {
    auto* loop = new Loop(*this);
    loop_ = loop;
    return loop;
  };
  // A body declared longer is answered 413 and not read.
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
    if (tRequest && tRequest->BodyRefused())
      res.status = 413;
    else if (tRequest && tRequest->TimedOut())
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

bool Listener::ClientGone() { return tRequest && tRequest->ClientGone(); }

bool Listener::process_and_close_socket(socket_t sock) {
  if (Loop* loop = loop_.load())
    loop->Add(sock);
  else
    ::close(sock);
  return true;
}

}  // namespace gameserver
