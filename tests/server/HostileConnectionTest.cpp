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
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "server/ServerWire.h"
#include "support/GameServerProcess.h"
#include "support/LoginStandIn.h"
#include "support/TimedAlone.h"

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::GameServerProcess;

// A loopback connection of the test's own, closed when it goes.
class Connection {
 public:
  // `receiveBuffer`: the socket's receive buffer in bytes (0: the system's), set before it connects;
  // `from`: the loopback address it connects from (127.0.0.1 when 0: 127.0.0.2 for 1, and so on).
  explicit Connection(int port, int receiveBuffer = 0, int from = 0)
      : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (fd_ >= 0 && receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (fd_ >= 0 && from > 0) {
      sockaddr_in source{};
      source.sin_family = AF_INET;
      source.sin_addr.s_addr = htonl(INADDR_LOOPBACK + static_cast<uint32_t>(from));
      if (::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof(source)) != 0) {
        ::close(fd_);
        fd_ = -1;
      }
    }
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
  int Fd() const { return fd_; }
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

// The listener's answer to a plain GET from a fresh connection, within the client's generous time-out
// (while `meanwhile` runs); 0 when none came.
int Ask(const Listener& l, const std::function<void()>& meanwhile = {}) {
  Connection c(l.port);
  return c.Exchange(std::string("GET ") + l.getPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", {},
                    meanwhile, 30);
}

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
    const auto dropped = [&] { return std::any_of(idle.begin(), idle.end(), [](auto& c) { return c->Closed(); }); };
    while (Clock::now() < until && !dropped()) ::poll(nullptr, 0, 50);
    EXPECT_TRUE(dropped()) << "an idle connection is dropped at the end of its time";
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


// ---- One client from many addresses against everyone else ----------------------------------------------
//
// The servers here start with a descriptor limit of 1,280, so that a listener holds 256 connections and
// an address 64 of them: a hostile client from eight loopback addresses (127.0.0.2 to 127.0.0.9) fills
// them many times over. Another player, from 127.0.0.1, logs in, uploads and asks for the health check
// meanwhile; each must be answered, within bounds for a loaded machine (wider under the sanitizer).

#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlower = 4.0;
#else
constexpr double kSlower = 1.0;
#endif

// A hostile client: `step(address)` runs again and again for each of its addresses, each on a thread of
// its own, until it goes.
class Attack {
 public:
  Attack(int addresses, std::function<void(int address)> step) {
    for (int a = 1; a <= addresses; ++a)
      threads_.emplace_back([this, a, step] {
        while (!stop_) step(a);
      });
  }
  ~Attack() {
    stop_ = true;
    for (auto& t : threads_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

// Connections of one address that each send `start`, then a byte every 100 ms while the server reads
// them: one that the server closes or that is 5 s old is opened again.
class HeldConnections {
 public:
  HeldConnections(int port, int from, size_t count, std::string start)
      : port_(port), from_(from), count_(count), start_(std::move(start)) {}
  void Step() {
    const auto now = Clock::now();
    for (auto& [c, rest, at] : held_) {
      if (rest.empty() && now - at < std::chrono::seconds(5)) {
        std::string byte = "x";
        if (c->SendSome(byte) && (c->ReadSome(4096), true)) continue;
      } else if (!rest.empty() && c->SendSome(rest)) {
        continue;
      }
      c.reset();
    }
    std::erase_if(held_, [](const auto& h) { return !std::get<0>(h); });
    while (held_.size() < count_) {
      auto c = std::make_unique<Connection>(port_, 0, from_);
      if (!c->Open()) break;
      std::string rest = start_;
      c->SendSome(rest);
      held_.emplace_back(std::move(c), std::move(rest), Clock::now());
    }
    ::poll(nullptr, 0, 100);
  }

 private:
  int port_, from_;
  size_t count_;
  std::string start_;
  std::vector<std::tuple<std::unique_ptr<Connection>, std::string, Clock::time_point>> held_;
};

// What another player got of one call, and how long it took.
struct Timed {
  bool ok = false;
  double seconds = 0;
};
template <class F>
Timed Time(const F& call) {
  const auto start = Clock::now();
  const bool ok = call();
  return {ok, std::chrono::duration<double>(Clock::now() - start).count()};
}

// `json` enciphered and sent to the game's `path` in ten pieces over about `seconds`: the answer's code.
int PacedGameCall(int port, const std::string& path, const std::string& json, const std::string& cookie,
                  double seconds) {
  Connection c(port);
  std::string request = GameRequest(path, json, cookie);
  const size_t piece = request.size() / 10 + 1;
  std::string answer;
  for (size_t at = 0; at < request.size(); at += piece) {
    std::string part = request.substr(at, piece);
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (!part.empty() && Clock::now() < until && c.SendSome(part)) ::poll(nullptr, 0, 5);
    if (!part.empty()) return 0;
    if (at + piece < request.size()) ::poll(nullptr, 0, static_cast<int>(seconds * 100));
  }
  answer = c.Whole("", 60);
  const size_t bodyAt = answer.find("\r\n\r\n");
  if (bodyAt == std::string::npos) return 0;
  const auto plain = ServerWire::DecipherBase64(answer.substr(bodyAt + 4));
  const auto doc = plain ? nlohmann::json::parse(*plain, nullptr, false) : nlohmann::json();
  return doc.is_object() ? doc.value("code", 0) : 0;
}

// Another player, from 127.0.0.1, while `attack` runs: five rounds of the game's and the login
// stand-in's health checks, a login of a new device on each, the store's order list and an upload of
// 600 KB sent over a second. Every one answers, each within a bound for a loaded machine; the slowest
// of each kind is recorded as `<name>_<kind>_ms`.
void ExpectAnswered(const GameServerProcess& game, const GameServerProcess& login, const std::string& name) {
  std::map<std::string, double> slowest;
  const auto note = [&](const char* kind, const Timed& t, int round) {
    EXPECT_TRUE(t.ok) << kind << " in round " << round;
    slowest[kind] = std::max(slowest[kind], t.seconds);
  };
  const std::string value(600 << 10, 'v');
  for (int round = 0; round < 5; ++round) {
    const std::string device = name + "-device-" + std::to_string(round);
    std::string cookie;
    note("game_login", Time([&] {
           const GameAnswer a = GameCall(game.Port(), "/api/user/login", nlohmann::json{{"device", device}}.dump());
           cookie = a.cookie;
           return a.code == 200;
         }), round);
    note("game_health", Time([&] { return Ask({"game", game.Port(), game.Pid(), "", "/health"}) == 200; }), round);
    note("store_orders", Time([&] { return Ask({"store", game.StorePort(), game.Pid(), "", "/store/orders"}) > 0; }), round);
    note("login_health", Time([&] { return Ask({"login", login.Port(), login.Pid(), "", "/health"}) == 200; }), round);
    note("login_token", Time([&] {
           Connection c(login.Port());
           const std::string body = nlohmann::json{{"name", device}, {"password", "another-players-pass"},
                                                   {"kind", "facebook"}, {"device", device}}.dump();
           return c.Exchange("POST /login/token HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body) == 200;
         }), round);
    const nlohmann::json upload = {{1, 6, 0, {{"tasks", {{"x", value}}}}}};
    note("game_upload", Time([&] { return PacedGameCall(game.Port(), "/api/user", upload.dump(), cookie, 1.0) == 200; }),
         round);
  }
  for (const auto& [kind, seconds] : slowest) {
    ::testing::Test::RecordProperty(name + "_" + kind + "_ms", static_cast<int>(seconds * 1000));
    // The upload is sent over a second of its own.
    EXPECT_LT(seconds, (kind == "game_upload" ? 4.0 : 3.0) * kSlower) << kind;
  }
}

class HostileCrowdTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = std::make_unique<GameServerProcess>();
    login_ = std::make_unique<GameServerProcess>();
    GameServerProcess::Options options;
    options.descriptorLimit = 1280;
    game_->Start(options);
    options.program = "loginserver";
    login_->Start(options);
  }
  static void TearDownTestSuite() {
    game_.reset();
    login_.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(game_->Running()) << game_->LastError();
    ASSERT_TRUE(login_->Running()) << login_->LastError();
  }

  static std::vector<std::pair<int, const char*>> Ports() {
    return {{game_->Port(), "/api/user"}, {game_->StorePort(), "/store/purchase"}, {login_->Port(), "/login/token"}};
  }

  static inline std::unique_ptr<GameServerProcess> game_;
  static inline std::unique_ptr<GameServerProcess> login_;
  testsupport::TimedAlone alone_;
};

// Each address keeps 64 connections on every listener that announce a body far above its bound: each is
// answered 413 and then drained while its client sends on. A refused connection gives its slot back
// when another needs one. (Before, draining connections held every slot and the listener closed every
// new connection at once.)
TEST_F(HostileCrowdTest, RefusedRequestsDoNotHoldTheSlots) {
  std::vector<std::unique_ptr<HeldConnections>> held;
  for (int a = 1; a <= 8; ++a)
    for (const auto& [port, path] : Ports())
      held.push_back(std::make_unique<HeldConnections>(
          port, a, 64, std::string("POST ") + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n\r\n"));
  Attack attack(8, [&](int a) {
    for (size_t i = (a - 1) * 3; i < static_cast<size_t>(a) * 3; ++i) held[i]->Step();
  });
  ::poll(nullptr, 0, 2000);
  ExpectAnswered(*game_, *login_, "refused");
}

// Each address opens connections without end (holding its newest 64 on each listener), sending
// nothing: a slot lasts a moment, but a connection that is sending its request is not closed to make
// room for them, and room comes from the address holding the most. (Before, the listener closed the
// oldest connection still arriving, the other player's upload among them.)
TEST_F(HostileCrowdTest, ChurningConnectionsDoNotCloseARequestBeingSent) {
  Attack attack(8, [&](int a) {
    static thread_local std::deque<std::unique_ptr<Connection>> mine;
    for (int i = 0; i < 50; ++i) {
      for (const auto& [port, path] : Ports()) mine.push_back(std::make_unique<Connection>(port, 0, a));
      while (mine.size() > 3 * 64) mine.pop_front();
    }
  });
  ::poll(nullptr, 0, 1000);
  ExpectAnswered(*game_, *login_, "churn");
}

// Each address keeps 32 connections on the game's listener, each with 300 KB of a 1 MB body: together
// past the 64 MiB that requests still arriving may hold. Room comes from the address holding the most,
// not from the other player's upload, the single largest. (Before, the largest connection was closed.)
TEST_F(HostileCrowdTest, TheArrivingBoundTakesRoomFromTheAddressHoldingTheMost) {
  std::vector<std::unique_ptr<HeldConnections>> held;
  for (int a = 1; a <= 8; ++a)
    held.push_back(std::make_unique<HeldConnections>(
        game_->Port(), a, 32,
        "POST /api/user HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000000\r\n\r\n" + std::string(300 << 10, 'b')));
  Attack attack(8, [&](int a) { held[a - 1]->Step(); });
  ::poll(nullptr, 0, 2000);
  ExpectAnswered(*game_, *login_, "arriving");
}


// A save of about 1.8 MB for `device` (two values of 900,000 characters): its login answers it whole.
// The login's request.
std::string LargeSave(int port, const std::string& device) {
  const std::string login = nlohmann::json{{"device", device}}.dump();
  const std::string cookie = GameCall(port, "/api/user/login", login).cookie;
  EXPECT_FALSE(cookie.empty());
  const std::string text(900000, 'a');
  int id = 0;
  for (const char* key : {"tasks", "menu"}) {
    const nlohmann::json upload = {{++id, 6, 0, {{key, {{"x", text}}}}}};
    EXPECT_EQ(GameCall(port, "/api/user", upload.dump(), cookie).code, 200) << key;
  }
  return GameRequest("/api/user/login", login, "");
}

// Connections of one address that each send `request`, read its answer and are opened again.
class RepeatedRequests {
 public:
  RepeatedRequests(int port, int from, size_t count, std::string request)
      : port_(port), from_(from), count_(count), request_(std::move(request)) {}
  void Step() {
    for (auto& [c, rest] : open_) {
      if (!rest.empty() && !c->SendSome(rest)) c.reset();
      if (!c) continue;
      char buf[1 << 16];
      ssize_t n = 0;
      while ((n = ::recv(c->Fd(), buf, sizeof buf, 0)) > 0) {
      }
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) c.reset();
    }
    std::erase_if(open_, [](const auto& o) { return !o.first; });
    while (open_.size() < count_) {
      auto c = std::make_unique<Connection>(port_, 0, from_);
      if (!c->Open()) break;
      open_.emplace_back(std::move(c), request_);
    }
    ::poll(nullptr, 0, 10);
  }

 private:
  int port_, from_;
  size_t count_;
  std::string request_;
  std::vector<std::pair<std::unique_ptr<Connection>, std::string>> open_;
};

// One player keeps 256 connections asking the game for its own 1.8 MB save (each answer is made in one
// of the game routes' few turns), and 256 logging into its own account on the login stand-in (each a
// deliberately slow digest): another player's requests are served in turn with theirs, and the health
// checks wait behind none of them. (Before, every request waited in one queue before the workers, and
// a game request held its worker while it waited for a turn: the other player's login and the health
// check waited behind all of them.)
TEST_F(HostileConnectionTest, OneClientsCostlyRequestsTakeTurnsWithEveryoneElses) {
  const testsupport::TimedAlone alone;
  const std::string saveLogin = LargeSave(game_->Port(), "costly-device");
  const std::string body = nlohmann::json{{"name", "costly-player"}, {"password", "costly-password"},
                                          {"kind", "facebook"}, {"device", "costly-device"}}.dump();
  const std::string tokenLogin = "POST /login/token HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  {
    Connection first(login_->Port());
    ASSERT_EQ(first.Exchange(tokenLogin), 200);
  }
  RepeatedRequests saves(game_->Port(), 1, 256, saveLogin), tokens(login_->Port(), 1, 256, tokenLogin);
  Attack attack(2, [&](int a) { (a == 1 ? saves : tokens).Step(); });
  ::poll(nullptr, 0, 2000);
  ExpectAnswered(*game_, *login_, "costly");
}

// 400 requests for a 1.8 MB save, each from a client that goes as soon as it has sent it: their work
// is dropped, so the same address's next login is answered at once. (Before, every one of them was
// still made, the next login waiting behind them.)
TEST_F(HostileConnectionTest, QueuedRequestsOfClientsThatWentAreNotRun) {
  const testsupport::TimedAlone alone;
  const std::string saveLogin = LargeSave(game_->Port(), "gone-device");
  for (int i = 0; i < 400; ++i) {
    Connection c(game_->Port());
    std::string request = saveLogin;
    while (!request.empty() && c.SendSome(request)) ::poll(nullptr, 0, 1);
  }
  const Timed login = Time([&] {
    return GameCall(game_->Port(), "/api/user/login", nlohmann::json{{"device", "gone-next-device"}}.dump()).code == 200;
  });
  RecordProperty("login_ms", static_cast<int>(login.seconds * 1000));
  EXPECT_TRUE(login.ok);
  EXPECT_LT(login.seconds, 2.0 * kSlower);
}

// A request not whole within its time (5 s from its acceptance) is dropped: with 408 once its request
// line has come, closed unanswered before that.
TEST_F(HostileConnectionTest, ARequestNotWholeInItsTimeIsDropped) {
  struct Case {
    std::string name;
    std::string sent;
    int status;  // 0: closed unanswered
    std::unique_ptr<Connection> connection;
  };
  std::vector<Case> cases;
  for (const Listener& l : Listeners()) {
    const std::string post = std::string("POST ") + l.bodyPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string name = std::string(l.name) + ": ";
    cases.push_back({name + "nothing", "", 0, nullptr});
    cases.push_back({name + "half a request line", "GET /hea", 0, nullptr});
    cases.push_back({name + "the request line", std::string("GET ") + l.getPath + " HTTP/1.1\r\n", 408, nullptr});
    cases.push_back({name + "headers without their end", post + "Content-Length: 10\r\n", 408, nullptr});
    cases.push_back({name + "half the body", post + "Content-Length: 10\r\n\r\n12345", 408, nullptr});
    for (size_t i = cases.size() - 5; i < cases.size(); ++i) {
      cases[i].connection = std::make_unique<Connection>(l.port);
      std::string sent = cases[i].sent;
      ASSERT_TRUE(cases[i].connection->SendSome(sent) && sent.empty()) << cases[i].name;
    }
  }
  const auto start = Clock::now();
  for (Case& c : cases) {
    // Everything the server sends up to its close; the close must come.
    std::string answer;
    bool closed = false;
    for (const auto until = Clock::now() + std::chrono::seconds(30); !closed && Clock::now() < until;) {
      pollfd p{c.connection->Fd(), POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buf[4096];
      const ssize_t n = ::recv(c.connection->Fd(), buf, sizeof buf, 0);
      if (n > 0) answer.append(buf, static_cast<size_t>(n));
      closed = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }
    EXPECT_TRUE(closed) << c.name << ": not dropped";
    int status = 0;
    std::sscanf(answer.c_str(), "HTTP/1.%*d %d", &status);
    EXPECT_EQ(status, c.status) << c.name << ": " << answer.substr(0, 40);
  }
  EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), 4.0) << "dropped before its time";
}

// A path of 4,000 bytes 0x80 to 0xff (each logged as \xNN) is logged cut to a short length, and with
// --log-bytes 65536 the log file, sent requests without end, is moved to <file>.1 whenever it holds that
// much: the disk holds at most twice the bound. (Before, each such request wrote a 16 KB line, and the
// log grew without bound.)
TEST(RequestLogBound, ALongPathIsCutAndTheLogFileBounded) {
  std::string path = "/";
  for (int i = 0; i < 4000; ++i) path.push_back(static_cast<char>(0x80 + i % 0x80));
  for (const char* program : {"gameserver", "loginserver"}) {
    SCOPED_TRACE(program);
    GameServerProcess server;
    GameServerProcess::Options options;
    options.program = program;
    options.extraArgs = {"--log-bytes", "65536"};
    ASSERT_TRUE(server.Start(options)) << server.LastError();
    for (int i = 0; i < 300; ++i) {
      Connection c(server.Port());
      EXPECT_GT(c.Exchange("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"), 0);
    }
    const std::string logPath = server.ScratchDir() + "/server.log";
    std::ifstream older(logPath + ".1");
    ASSERT_TRUE(older.good()) << "the log was not moved";
    std::string line;
    size_t lines = 0;
    while (std::getline(older, line)) {
      ++lines;
      EXPECT_LT(line.size(), 1000u) << line.substr(0, 80);
    }
    EXPECT_GT(lines, 50u);
    EXPECT_LE(std::filesystem::file_size(logPath + ".1"), 65536u);
    EXPECT_LE(std::filesystem::file_size(logPath), 65536u);
  }
}
}  // namespace
