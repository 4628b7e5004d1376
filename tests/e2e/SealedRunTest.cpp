// The whole-game tests keep off a server a developer left running: a listener on the shipped default
// address answers every request with a recognisable garbage reply while whole-game tests run beside
// it, and must never hear from them.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/json/Json.h"
#include "engine/net/Net.h"
#include "engine/store/Files.h"
#include "support/ProgramRun.h"
#include "support/SealedMachine.h"

namespace {

// The shipped server address, read from the settings file itself (the test main has pointed the
// settings elsewhere).
std::string ShippedServerUrl() {
  std::string text;
  engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/settings.json", text);
  engine::json::Value v;
  if (!engine::json::TryParse(text, v, "settings.json")) return {};
  return engine::json::GetString(v, "server_url");
}

bool FromThisProcessTree(int peerPort);

// Accepts on 127.0.0.1:port, counts the connections from this test's own processes and answers each
// with garbage.
class CanaryListener {
 public:
  bool Listen(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) return false;
    const int yes = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0) return false;
    thread_ = std::thread([this] { Serve(); });
    return true;
  }
  ~CanaryListener() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  int Connections() const { return connections_; }
  // Nothing waits in the listen queue and no connection is being answered.
  bool Idle() const {
    if (busy_) return false;
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
  }

 private:
  void Serve() {
    static const std::string kReply =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 25\r\nConnection: close\r\n\r\n"
        "{\"canary\": [garbage,,, ]";
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      busy_ = true;
      sockaddr_in peer{};
      socklen_t peerSize = sizeof peer;
      const int client = ::accept(fd_, reinterpret_cast<sockaddr*>(&peer), &peerSize);
      if (client < 0) {
        busy_ = false;
        continue;
      }
      if (FromThisProcessTree(ntohs(peer.sin_port))) ++connections_;
      char buf[4096];
      pollfd c{client, POLLIN, 0};
      if (::poll(&c, 1, 500) > 0) (void)::recv(client, buf, sizeof buf, 0);
      (void)::send(client, kReply.data(), kReply.size(), MSG_NOSIGNAL);
      ::close(client);
      busy_ = false;
    }
  }

  int fd_ = -1;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<bool> busy_{false};
};

// Whether the process holding the local end of a loopback connection from `peerPort` is this process
// or one of its descendants. A connection from elsewhere (a developer's own game) does not count
// against the tests.
bool FromThisProcessTree(int peerPort) {
  std::string inode;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);
    while (inode.empty() && std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, node;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> node;
      const size_t colon = local.rfind(':');
      if (colon != std::string::npos && std::stoi(local.substr(colon + 1), nullptr, 16) == peerPort) inode = node;
    }
  }
  if (inode.empty()) return true;  // gone already: count it, to be safe
  const std::string target = "socket:[" + inode + "]";
  const pid_t self = ::getpid();
  std::error_code ec;
  for (const auto& proc : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = proc.path().filename().string();
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
    bool holds = false;
    for (const auto& fd : std::filesystem::directory_iterator(proc.path() / "fd", ec)) {
      if (std::filesystem::read_symlink(fd.path(), ec).string() == target) holds = true;
      if (holds) break;
    }
    if (!holds) continue;
    for (pid_t pid = std::atoi(name.c_str()); pid > 1;) {
      if (pid == self) return true;
      std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
      std::string statLine;
      std::getline(stat, statLine);
      const size_t close = statLine.rfind(')');
      if (close == std::string::npos) break;
      std::istringstream rest(statLine.substr(close + 2));
      char state = 0;
      pid_t parent = 0;
      rest >> state >> parent;
      pid = parent;
    }
    return false;
  }
  return true;
}

int PortOf(const std::string& url) {
  const std::string authority = engine::net::Net::Authority(url);
  return std::atoi(authority.substr(authority.rfind(':') + 1).c_str());
}

TEST(SealedRun, WholeGameTestsNeverContactTheShippedServerAddress) {
  const std::string shipped = ShippedServerUrl();
  ASSERT_FALSE(shipped.empty()) << "data/settings.json names no server_url";
  CanaryListener canary;
  if (!canary.Listen(PortOf(shipped))) {
    GTEST_SKIP() << "something already listens on " << shipped << " (a developer's server?); the canary needs it free";
  }

  // The canary hears a game that is pointed at it and not told to refuse it, so silence below means
  // something.
  std::string control;
  testsupport::FreshHome("canary-control")
      .Run("--headless --frames 240", &control, "YELVO_REFUSED_HOSTS= YELVO_SERVER_URL='" + shipped + "'");
  // Its connections may still wait in the listen queue (a loaded machine is slow to run the listener).
  for (int waited = 0; canary.Connections() == 0 && waited < 100; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_GT(canary.Connections(), 0) << "the control run never reached the canary:\n" << control;
  // Taken when the queue has stayed empty and the listener idle for a while (looking a connection's
  // process up is slow on a loaded machine).
  for (int quiet = 0, waited = 0; quiet < 5 && waited < 400; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    quiet = canary.Idle() ? quiet + 1 : 0;
  }
  const int heardBefore = canary.Connections();

  // Whole-game tests in and out of process, in a test program of their own as ctest runs them.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string filter =
      "HeadlessRun.RunsTheRequestedFramesAndExitsCleanly:StartUpRunTest.AFreshHomeReachesTheTitleScreenAndKeepsItsRecords:"
      "LevelPlayTest.LevelOneIsPlayedFromThePlayButtonToTheResultsAndTheProgressIsStored:"
      "TownRunTest.AFreshHomeEntersTownTwoAndAReturnShowsTheSameLooks";
  FILE* p = ::popen(("'" + self + "' --gtest_filter='" + filter + "' 2>&1").c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int status = ::pclose(p);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("[  PASSED  ] 4 tests"), std::string::npos) << out;
  EXPECT_EQ(canary.Connections(), heardBefore) << "a whole-game test reached the shipped server address:\n" << out;
}

}  // namespace
