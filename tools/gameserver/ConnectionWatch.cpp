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
#include <cstdio>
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

// What the server has received on the connection, what it has sent of its answer and what the peer has
// acknowledged of that.
struct Bytes {
  uint64_t received = 0, sent = 0, acked = 0;
};
Bytes ConnectionBytes(int fd) {
  tcp_info info{};
  socklen_t length = sizeof info;
  if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return {};
  return {info.tcpi_bytes_received, info.tcpi_bytes_sent, info.tcpi_bytes_acked};
}

// The bytes the client sent that no worker has read yet.
int Unread(int fd) {
  int n = 0;
  return ::ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
}

// The process's resident memory.
uint64_t ResidentBytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long long size = 0, resident = 0;
  const bool read = std::fscanf(f, "%llu %llu", &size, &resident) == 2;
  std::fclose(f);
  return read ? resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

// Ends the connection at once: a connect to no address drops it (reset to the client, what it sent and
// the server had not read yet thrown away), so the worker's next read or write fails; a shut-down is the
// fallback for a system that does not drop it so.
void Cut(int fd) {
  sockaddr none{};
  none.sa_family = AF_UNSPEC;
  if (::connect(fd, &none, sizeof none) != 0) ::shutdown(fd, SHUT_RDWR);
}

}  // namespace

void ConnectionWatch::Start(std::vector<int> ports, int limitSeconds, uint64_t maxBytes, Log log) {
  Stop();
  ports_ = std::move(ports);
  limit_ = std::chrono::seconds(limitSeconds);
  maxBytes_ = maxBytes;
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
    wake_.wait_for(lock, kLookInterval);
    if (stop_) break;
    Scan(std::chrono::steady_clock::now());
  }
}

void ConnectionWatch::Scan(std::chrono::steady_clock::time_point now) {
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return;
  std::map<uint64_t, Seen> still;
  const bool heavy = ResidentBytes() > kMemoryBudget;
  while (const dirent* entry = ::readdir(dir)) {
    char* end = nullptr;
    const long number = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || number == ::dirfd(dir)) continue;
    // Looked at by its number (the worker may close it and a new connection take the number meanwhile:
    // the inode tells the sockets apart); only a cut takes a descriptor of its own, which holds the
    // socket whose inode it checks. Holding one at every look would hold each socket's end, and with it
    // the reset that ends a refused body, past its worker's close.
    const int fd = static_cast<int>(number);
    struct stat st{};
    int local = 0, peer = 0;
    if (::fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode) || !ConnectedPorts(fd, local, peer) ||
        std::find(ports_.begin(), ports_.end(), local) == ports_.end())
      continue;
    const uint64_t inode = static_cast<uint64_t>(st.st_ino);
    auto it = seen_.find(inode);
    Seen seen = it == seen_.end() ? Seen{now, false, -1} : it->second;
    const Bytes bytes = ConnectionBytes(fd);
    const int unread = Unread(fd);
    // A request that arrived whole and waits for a worker (its bytes unread, no more coming, no answer
    // begun) is spared: it is the clients still sending that keep the workers.
    const bool waiting = unread > 0 && unread == seen.unread && bytes.sent == 0;
    const double overSeconds = std::chrono::duration<double>(now - seen.since - limit_).count();
    std::string why;
    // What the worker has read before answering, once the process holds more than its share of memory:
    // the listener reads and drops a body too long for it (413) before answering, which takes no memory.
    if (heavy && bytes.sent == 0 &&
        bytes.received - std::min<uint64_t>(bytes.received, static_cast<uint64_t>(unread)) > maxBytes_)
      why = "sent more than " + std::to_string(maxBytes_) + " bytes";
    else if (!waiting && overSeconds > 0 &&
             static_cast<double>(bytes.acked) < overSeconds * static_cast<double>(kMinAnswerBytesPerSecond))
      why = "open longer than " + std::to_string(limit_.count()) + " s";
    if (!seen.cut && !why.empty()) {
      const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
      struct stat ownSt{};
      if (own >= 0 && ::fstat(own, &ownSt) == 0 && ownSt.st_ino == st.st_ino) {
        Cut(own);
        seen.cut = true;
        if (log_) log_("connection from port " + std::to_string(peer) + " " + why + ": closed");
      }
      if (own >= 0) ::close(own);
    }
    seen.unread = unread;
    still[inode] = seen;
  }
  ::closedir(dir);
  // Sockets no longer open are forgotten.
  seen_.swap(still);
}

}  // namespace gameserver
