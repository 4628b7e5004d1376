#include "ConnectionWatch.h"

#include <arpa/inet.h>
#include <linux/tcp.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace gameserver {
namespace {

// The local and the peer port of a connected IPv4 socket; false for anything else (a listener, a file).
bool ConnectedPorts(int fd, int& local, int& peer) {
  sockaddr_in a{}, b{};
  socklen_t la = sizeof a, lb = sizeof b;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &la) != 0 || a.sin_family != AF_INET) return false;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&b), &lb) != 0) return false;
  local = ntohs(a.sin_port);
  peer = ntohs(b.sin_port);
  return true;
}

// What the server has sent of its answer, and what the peer has acknowledged of it.
void AnswerBytes(int fd, uint64_t& sent, uint64_t& acked) {
  tcp_info info{};
  socklen_t length = sizeof info;
  sent = acked = 0;
  if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return;
  sent = info.tcpi_bytes_sent;
  acked = info.tcpi_bytes_acked;
}

// The bytes the client sent that no worker has read yet.
int Unread(int fd) {
  int n = 0;
  return ::ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
}

}  // namespace

void ConnectionWatch::Start(std::vector<int> ports, int limitSeconds, Log log) {
  Stop();
  ports_ = std::move(ports);
  limit_ = std::chrono::seconds(limitSeconds);
  log_ = std::move(log);
  stop_ = false;
  thread_ = std::thread([this] { Loop(); });
}

void ConnectionWatch::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void ConnectionWatch::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    wake_.wait_for(lock, std::chrono::milliseconds(250));
    if (stop_) break;
    Scan(std::chrono::steady_clock::now());
  }
}

void ConnectionWatch::Scan(std::chrono::steady_clock::time_point now) {
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return;
  std::map<uint64_t, Seen> still;
  while (const dirent* entry = ::readdir(dir)) {
    char* end = nullptr;
    const long number = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || number == ::dirfd(dir)) continue;
    // A descriptor of our own: whatever the worker does with its number meanwhile (closing it, a new
    // connection taking it), this one names the socket looked at until it is closed here.
    const int fd = ::fcntl(static_cast<int>(number), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) continue;
    struct stat st{};
    int local = 0, peer = 0;
    if (::fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode) && ConnectedPorts(fd, local, peer) &&
        std::find(ports_.begin(), ports_.end(), local) != ports_.end()) {
      const uint64_t inode = static_cast<uint64_t>(st.st_ino);
      auto it = seen_.find(inode);
      Seen seen = it == seen_.end() ? Seen{now, false, -1} : it->second;
      uint64_t sent = 0, acked = 0;
      AnswerBytes(fd, sent, acked);
      const int unread = Unread(fd);
      // A request that arrived whole and waits for a worker (its bytes unread, no more coming, no answer
      // begun) is spared: it is the clients still sending that keep the workers.
      const bool waiting = unread > 0 && unread == seen.unread && sent == 0;
      const double overSeconds = std::chrono::duration<double>(now - seen.since - limit_).count();
      if (!seen.cut && !waiting && overSeconds > 0 &&
          static_cast<double>(acked) < overSeconds * static_cast<double>(kMinAnswerBytesPerSecond)) {
        ::shutdown(fd, SHUT_RDWR);
        seen.cut = true;
        if (log_)
          log_("connection from port " + std::to_string(peer) + " open longer than " +
               std::to_string(limit_.count()) + " s: closed");
      }
      seen.unread = unread;
      still[inode] = seen;
    }
    ::close(fd);
  }
  ::closedir(dir);
  // Sockets no longer open are forgotten.
  seen_.swap(still);
}

}  // namespace gameserver
