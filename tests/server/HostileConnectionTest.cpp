// The stand-ins' listeners (the game's, the store's and the login stand-in's) against connections a
// hostile client opens: a chunked body far above the listener's bound, headers without end, connections
// that trickle their request a byte at a time or send nothing at all (a thousand of them, opened again as
// soon as they are dropped), clients that read a large answer a few bytes at a time, and a second server
// started on a port already served. Each listener refuses the body (413) or headers (400) without holding
// them, keeps answering others at once while the slow connections are open, holds no slow reader's answer
// in memory, and a second server exits instead of sharing the port.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "server/ServerWire.h"
#include "support/GameServerProcess.h"
#include "support/LoginStandIn.h"

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::GameServerProcess;

// A loopback connection of the test's own, closed when it goes.
class Connection {
 public:
  // `receiveBuffer`: the socket's receive buffer in bytes (0: the system's), set before it connects.
  explicit Connection(int port, int receiveBuffer = 0) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (fd_ >= 0 && receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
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
  // The server has closed a connection that was sent nothing.
  bool Closed() const {
    pollfd p{fd_, POLLIN, 0};
    char byte = 0;
    return ::poll(&p, 1, 0) > 0 && ::recv(fd_, &byte, 1, MSG_PEEK) <= 0;
  }
  // Up to `n` bytes of what has arrived, without waiting; empty for none.
  std::string ReadSome(size_t n) {
    std::string out(n, '\0');
    const ssize_t got = ::recv(fd_, out.data(), n, 0);
    out.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return out;
  }
  // Sends `request` and reads the whole answer (until the server closes); empty when none came in time.
  std::string Whole(std::string request, double seconds = 60) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    std::string answer;
    while (Clock::now() < until) {
      pollfd p{fd_, static_cast<short>(POLLIN | (request.empty() ? 0 : POLLOUT)), 0};
      ::poll(&p, 1, 100);
      if (!request.empty() && (p.revents & POLLOUT) && !SendSome(request)) break;
      if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
        char buf[1 << 16];
        const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n > 0) answer.append(buf, static_cast<size_t>(n));
        if (n == 0 || (n < 0 && errno != EAGAIN)) return answer;
      }
    }
    return {};
  }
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

// The memory a process holds now (VmRSS), in bytes; -1 when it cannot be read.
long long ResidentMemoryOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;
  return -1;
}

// One call of the game API on a connection of its own (`json` enciphered as the game does): the answer's
// code (0 when it is not the wire's) and the session cookie it sets.
struct GameAnswer {
  int code = 0;
  std::string cookie;
};
std::string GameRequest(const std::string& path, const std::string& json, const std::string& cookie) {
  const std::string body = ServerWire::Encipher(json);
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n" +
         (cookie.empty() ? "" : "Cookie: " + cookie + "\r\n") + "Content-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}
GameAnswer GameCall(int port, const std::string& path, const std::string& json, const std::string& cookie = "") {
  Connection c(port);
  const std::string answer = c.Whole(GameRequest(path, json, cookie));
  GameAnswer a;
  const size_t bodyAt = answer.find("\r\n\r\n");
  if (bodyAt == std::string::npos) return a;
  const size_t set = answer.find("Set-Cookie: ");
  if (set != std::string::npos && set < bodyAt) a.cookie = answer.substr(set + 12, answer.find_first_of(";\r", set) - set - 12);
  if (const auto plain = ServerWire::DecipherBase64(answer.substr(bodyAt + 4))) {
    const auto doc = nlohmann::json::parse(*plain, nullptr, false);
    if (doc.is_object()) a.code = doc.value("code", 0);
  }
  return a;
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
    // The servers start with a soft descriptor limit of 1024 (a common default): holding a thousand
    // connections takes them raising it to the hard limit themselves.
    rlimit saved{};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    rlimit low = saved;
    low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 1024);
    ::setrlimit(RLIMIT_NOFILE, &low);
    game_->Start();
    testsupport::StartLoginStandIn(*login_);
    ::setrlimit(RLIMIT_NOFILE, &saved);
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

// A thousand connections that send nothing, each opened again once the listener drops it at the end of
// its time: an idle connection holds no worker, so every answer comes at once. (With 64 workers each
// waiting out an idle connection, the answers of the game's, the store's and the login listener came 5 s
// late and later.)
TEST_F(HostileConnectionTest, AThousandIdleConnectionsHoldNoWorker) {
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < 2300) GTEST_SKIP() << "the descriptor limit is below 2300";
  for (const Listener& l : Listeners()) {
    SCOPED_TRACE(l.name);
    std::vector<std::unique_ptr<Connection>> idle;
    for (int i = 0; i < 1000; ++i) {
      idle.push_back(std::make_unique<Connection>(l.port));
      ASSERT_TRUE(idle.back()->Open()) << i;
    }
    const auto renew = [&] {
      for (auto& c : idle)
        if (c->Closed()) c = std::make_unique<Connection>(l.port);
    };
    std::vector<double> seconds;
    const auto timedAsk = [&] {
      const auto start = Clock::now();
      EXPECT_GT(Ask(l, renew), 0);
      seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    };
    timedAsk();
    timedAsk();
    // Once the listener drops the first of them (their time is up), they are all opened again.
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < until && std::none_of(idle.begin(), idle.end(), [](auto& c) { return c->Closed(); }))
      ::poll(nullptr, 0, 50);
    renew();
    for (int i = 0; i < 3; ++i) timedAsk();
    std::sort(seconds.begin(), seconds.end());
    RecordProperty(std::string(l.name) + "_median_ms", static_cast<int>(seconds[seconds.size() / 2] * 1000));
    RecordProperty(std::string(l.name) + "_slowest_ms", static_cast<int>(seconds.back() * 1000));
    // Bounds for a loaded machine; the fault made every answer wait 5 s or more.
    EXPECT_LT(seconds[seconds.size() / 2], 0.5) << "the median answer";
    EXPECT_LT(seconds.back(), 2.5) << "the slowest answer";
  }
}

// A save as large as uploads make it, then 70 clients asking for it (a login answers it) and reading
// 64 bytes every 3 s: the save stops at its bound, and a slow reader holds no worker and no answer in
// memory, so the health check answers at once, the server's memory stays near where it was and comes
// back when the readers go. (Before, the save grew past 6 MB, and its readers kept the health check 11 s
// and took the server 690 MB higher, 500 MB of it kept after they went.)
TEST_F(HostileConnectionTest, SlowReadersOfALargeSaveHoldNoWorkerAndNoMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps what is freed a while and pads what is held";
#endif
  const int port = game_->Port();
  const std::string login = nlohmann::json{{"device", "slow-reader-device"}}.dump();
  const std::string cookie = GameCall(port, "/api/user/login", login).cookie;
  ASSERT_FALSE(cookie.empty());
  // Values of 900,000 characters, each of its key's form, one upload each, until one is refused.
  const std::string text(900000, 'a');
  const std::vector<std::pair<std::string, nlohmann::json>> values = {
      {"tasks", {{"x", text}}}, {"menu", {{"x", text}}},  {"openarea", {{"x", text}}}, {"prefs", {{"x", text}}},
      {"name", text},           {"labels", {text}},      {"rewards", {text}},         {"tasks", {{"y", text}}},
      {"menu", {{"y", text}}},
  };
  std::vector<int> codes;
  for (const auto& [key, value] : values) {
    const nlohmann::json upload = {{static_cast<int>(codes.size()) + 1, 6, 0, {{key, value}}}};
    codes.push_back(GameCall(port, "/api/user", upload.dump(), cookie).code);
    if (codes.back() != 200) break;
  }
  ASSERT_GE(codes.size(), 3u);
  EXPECT_EQ(codes[0], 200);
  EXPECT_EQ(codes[1], 200);
  EXPECT_EQ(codes.back(), 634) << "the save stops at its bound";

  const long long peakBefore = game_->PeakMemory(), residentBefore = ResidentMemoryOf(game_->Pid());
  ASSERT_GT(peakBefore, 0);
  // Small receive buffers: the answers cannot pass into the readers' sockets whole.
  std::vector<std::unique_ptr<Connection>> readers;
  for (int i = 0; i < 70; ++i) {
    readers.push_back(std::make_unique<Connection>(port, 4096));
    std::string request = GameRequest("/api/user/login", login, "");
    ASSERT_TRUE(readers.back()->SendSome(request) && request.empty());
  }
  std::vector<Clock::time_point> lastRead(readers.size());
  std::vector<bool> started(readers.size(), false);
  const auto read = [&] {
    for (size_t i = 0; i < readers.size(); ++i)
      if (Clock::now() - lastRead[i] >= std::chrono::seconds(3) && !readers[i]->ReadSome(64).empty()) {
        lastRead[i] = Clock::now();
        started[i] = true;
      }
  };
  const auto waitFor = [&](size_t readers) {
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < until && static_cast<size_t>(std::count(started.begin(), started.end(), true)) < readers) {
      read();
      ::poll(nullptr, 0, 20);
    }
  };
  // Once the server answers the readers, the health check (the workers all writing to slow readers kept it).
  waitFor(1);
  const Listener health{"game", port, game_->Pid(), "/api/user", "/health"};
  const auto asked = Clock::now();
  EXPECT_EQ(Ask(health, read), 200);
  const double healthSeconds = std::chrono::duration<double>(Clock::now() - asked).count();
  // A bound for a loaded machine (the answers are still being made meanwhile); the fault kept it 11 s.
  EXPECT_LT(healthSeconds, 2.0) << "the health check";
  // Every reader has the start of its answer: every answer is made.
  waitFor(readers.size());
  EXPECT_EQ(std::count(started.begin(), started.end(), true), 70);
  const long long grown = game_->PeakMemory() - peakBefore;
  RecordProperty("health_ms", static_cast<int>(healthSeconds * 1000));
  RecordProperty("peak_growth_kb", static_cast<int>(grown >> 10));
  EXPECT_LT(grown, 120LL << 20) << "the answers were held in memory: " << grown;
  readers.clear();
  // What the answers took comes back once their readers are gone.
  long long resident = ResidentMemoryOf(game_->Pid());
  for (const auto back = Clock::now() + std::chrono::seconds(10);
       Clock::now() < back && resident > residentBefore + (48LL << 20);
       resident = ResidentMemoryOf(game_->Pid()))
    ::poll(nullptr, 0, 50);
  RecordProperty("resident_after_kb", static_cast<int>((resident - residentBefore) >> 10));
  EXPECT_LT(resident - residentBefore, 48LL << 20);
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
