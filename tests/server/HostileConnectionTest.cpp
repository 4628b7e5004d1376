// The stand-ins' listeners (the game's, the store's and the login stand-in's) against connections a
// hostile client opens: a chunked body far above the listener's bound, headers without end, connections
// that trickle their request a byte at a time or send nothing at all, and a second server started on a
// port already served. Each listener refuses the body (413) or headers (400) without holding them, keeps
// answering others while the slow connections are open, and a second server exits instead of sharing
// the port.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/GameServerProcess.h"
#include "support/LoginStandIn.h"

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::GameServerProcess;

// A loopback connection of the test's own, closed when it goes.
class Connection {
 public:
  explicit Connection(int port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
    if (fd_ >= 0) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  }
  ~Connection() {
    if (fd_ >= 0) ::close(fd_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool Open() const { return fd_ >= 0; }
  // Whatever of `bytes` the socket takes now; false once the server closed its side.
  bool SendSome(std::string& bytes) {
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n > 0) bytes.erase(0, static_cast<size_t>(n));
    return n >= 0 || errno == EAGAIN || errno == EWOULDBLOCK;
  }

  // Sends `request`, then what `more` gives (an empty text when it has no more) for as long as the
  // server reads, until the server answers or closes; calls `meanwhile` every 100 ms. The answer's HTTP
  // status, 0 when none came within `seconds`.
  int Exchange(std::string request, const std::function<std::string()>& more = {},
               const std::function<void()>& meanwhile = {}, double seconds = 30) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    bool sending = true;
    std::string answer;
    while (Clock::now() < until) {
      if (sending && request.empty() && more) request = more();
      sending = sending && !request.empty();
      pollfd p{fd_, static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0};
      ::poll(&p, 1, 100);
      if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
        char buf[4096];
        const ssize_t n = ::recv(fd_, buf, sizeof(buf), 0);
        if (n > 0) answer.append(buf, static_cast<size_t>(n));
        if (answer.find("\r\n") != std::string::npos || n == 0 || (n < 0 && errno != EAGAIN)) break;
      }
      if (sending && (p.revents & POLLOUT)) sending = SendSome(request);
      if (meanwhile) meanwhile();
    }
    int status = 0;
    return std::sscanf(answer.c_str(), "HTTP/1.%*d %d", &status) == 1 ? status : 0;
  }

 private:
  int fd_;
};

std::string Chunk(const std::string& data) {
  char size[16];
  std::snprintf(size, sizeof(size), "%zx\r\n", data.size());
  return size + data + "\r\n";
}

// `piece` again and again until `total` bytes are given, then `end` once, then nothing.
std::function<std::string()> Repeat(std::string piece, size_t total, std::string end) {
  return [piece = std::move(piece), total, end = std::move(end), given = size_t{0}]() mutable {
    if (given >= total) return std::exchange(end, std::string());
    given += piece.size();
    return piece;
  };
}

// One listener of the stand-ins: its port, the process behind it and a GET every listener answers.
struct Listener {
  const char* name;
  int port;
  pid_t pid;
  const char* bodyPath;  // a POST route that reads a body
  const char* getPath;   // answered (its status does not matter here)
};

class HostileConnectionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = std::make_unique<GameServerProcess>();
    login_ = std::make_unique<GameServerProcess>();
    game_->Start();
    testsupport::StartLoginStandIn(*login_);
  }
  static void TearDownTestSuite() {
    game_.reset();
    login_.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(game_->Running()) << game_->LastError();
    ASSERT_TRUE(login_->Running()) << login_->LastError();
  }

  static std::vector<Listener> Listeners() {
    return {{"game", game_->Port(), game_->Pid(), "/api/user", "/health"},
            {"store", game_->StorePort(), game_->Pid(), "/store/purchase", "/store/orders"},
            {"login", login_->Port(), login_->Pid(), "/login/token", "/health"}};
  }

  // The listener's answer to a plain GET from a fresh connection, within the client's generous time-out
  // (while `meanwhile` runs); 0 when none came.
  static int Ask(const Listener& l, const std::function<void()>& meanwhile = {}) {
    Connection c(l.port);
    return c.Exchange(std::string("GET ") + l.getPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", {},
                      meanwhile, 30);
  }

  static inline std::unique_ptr<GameServerProcess> game_;
  static inline std::unique_ptr<GameServerProcess> login_;
};

// A chunked body of 64 MiB (the largest bound is 2 MiB) is cut where it passes the bound: 413, read no
// further into memory, no route reached; the listener answers on.
TEST_F(HostileConnectionTest, AChunkedBodyAboveTheBoundIsRefusedAsItArrives) {
  const std::string piece = Chunk(std::string(64 << 10, 'a'));
  for (const Listener& l : Listeners()) {
    SCOPED_TRACE(l.name);
    const long long before = GameServerProcess::PeakMemoryOf(l.pid);
    Connection c(l.port);
    ASSERT_TRUE(c.Open());
    const int status = c.Exchange(
        std::string("POST ") + l.bodyPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n",
        Repeat(piece, size_t{64} << 20, "0\r\n\r\n"));
    EXPECT_EQ(status, 413);
    EXPECT_LT(GameServerProcess::PeakMemoryOf(l.pid) - before, 16LL << 20) << "the body was held in memory";
    EXPECT_GT(Ask(l), 0) << "the listener answers on";
  }
}

// A chunked body within the bound is read as ever.
TEST_F(HostileConnectionTest, AChunkedBodyWithinTheBoundIsRead) {
  const std::string body = R"({"name":"chunked-player","password":"chunked-pass","kind":"facebook","device":"d1"})";
  Connection c(login_->Port());
  std::string request =
      "POST /login/token HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
      Chunk(body.substr(0, 20)) + Chunk(body.substr(20)) + "0\r\n\r\n";
  EXPECT_EQ(c.Exchange(request), 200);
}

// Headers without end (a request line, then header lines for as long as the listener takes them): 400
// once they pass the bound, not held in memory.
TEST_F(HostileConnectionTest, EndlessHeadersAreRefused) {
  std::string lines;
  for (int i = 0; i < 4096; ++i) lines += "X-Filler-" + std::to_string(i) + ": y\r\n";
  for (const Listener& l : Listeners()) {
    SCOPED_TRACE(l.name);
    const long long before = GameServerProcess::PeakMemoryOf(l.pid);
    Connection c(l.port);
    ASSERT_TRUE(c.Open());
    const int status = c.Exchange(std::string("GET ") + l.getPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n",
                                  Repeat(lines, size_t{64} << 20, "\r\n"));
    EXPECT_EQ(status, 400);
    EXPECT_LT(GameServerProcess::PeakMemoryOf(l.pid) - before, 16LL << 20) << "the headers were held in memory";
    EXPECT_GT(Ask(l), 0) << "the listener answers on";
  }
}

// More connections than a listener has workers, each sending its request a byte a second (well within
// any per-read time-out), for as long as the test asks: the listener still answers a fresh request.
TEST_F(HostileConnectionTest, TricklingConnectionsLeaveTheListenerAnswering) {
  for (const Listener& l : Listeners()) {
    SCOPED_TRACE(l.name);
    std::vector<std::unique_ptr<Connection>> slow;
    for (int i = 0; i < 150; ++i) {
      slow.push_back(std::make_unique<Connection>(l.port));
      std::string start = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n";
      slow.back()->SendSome(start);
    }
    auto lastDrip = Clock::now();
    const auto drip = [&] {
      if (Clock::now() - lastDrip < std::chrono::seconds(1)) return;
      lastDrip = Clock::now();
      for (auto& s : slow) {
        std::string byte = "X";
        s->SendSome(byte);
      }
    };
    EXPECT_GT(Ask(l, drip), 0) << "no answer while slow connections were open";
  }
}

// A burst of connections that send nothing: the listener answers a fresh request after them.
TEST_F(HostileConnectionTest, IdleConnectionsLeaveTheListenerAnswering) {
  for (const Listener& l : Listeners()) {
    SCOPED_TRACE(l.name);
    std::vector<std::unique_ptr<Connection>> idle;
    for (int i = 0; i < 300; ++i) idle.push_back(std::make_unique<Connection>(l.port));
    EXPECT_GT(Ask(l), 0) << "no answer behind idle connections";
  }
}

// A second server on a port that one already serves exits with 1 and says why; the first one keeps
// the port and answers.
TEST_F(HostileConnectionTest, ASecondServerOnATakenPortExits) {
  struct Case {
    const char* name;
    std::string program;
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {"game port", "gameserver", {"--port", std::to_string(game_->Port())}},
      {"store port", "gameserver", {"--store-port", std::to_string(game_->StorePort())}},
      {"login port", "loginserver", {"--port", std::to_string(login_->Port())}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameServerProcess second;
    GameServerProcess::Options options;
    options.program = c.program;
    options.extraArgs = c.args;
    EXPECT_FALSE(second.Start(options)) << second.Log();
    EXPECT_EQ(second.ExitCode(), 1);
    EXPECT_NE(second.Log().find("the port is in use"), std::string::npos) << second.Log();
  }
  for (const Listener& l : Listeners()) EXPECT_GT(Ask(l), 0) << l.name;
}

}  // namespace
