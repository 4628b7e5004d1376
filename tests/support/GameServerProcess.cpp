#include "support/GameServerProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so polling a log that is not there yet is
// harmless.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The port of the first whole line that begins with `prefix`; 0 before that line is complete.
int PortFromLog(const std::string& log, const std::string& prefix = "listening on 127.0.0.1:") {
  size_t at = 0;
  if (log.compare(0, prefix.size(), prefix) != 0) {
    at = log.find("\n" + prefix);
    if (at == std::string::npos) return 0;
    ++at;
  }
  const auto end = log.find('\n', at);
  if (end == std::string::npos) return 0;  // the line is not complete yet
  return std::atoi(log.substr(at + prefix.size(), end - at - prefix.size()).c_str());
}

// Waits up to `seconds` for the child; true with its status when it ended.
bool WaitFor(pid_t pid, double seconds, int& status) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The check comes before the clock is read, so even a wait of 0 seconds looks at the child once.
  do {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid || r < 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

}  // namespace

GameServerProcess::~GameServerProcess() {
  // The child must be gone before its folder is removed, as it may still write there. The error
  // code overload keeps a failed removal from throwing out of the destructor.
  Stop();
  if (!scratch_.empty()) {
    std::error_code ec;
    fs::remove_all(scratch_, ec);
  }
}

std::string GameServerProcess::BinaryPath(const std::string& program) {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv(program == "loginserver" ? "YELVO_LOGINSERVER" : "YELVO_GAMESERVER"); env && *env)
    return env;
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return (self.parent_path() / "tools" / program / program).string();
}

long long GameServerProcess::PeakMemoryOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  // The kernel gives the figure in kB after the 6 characters of the label: "VmHWM: 2048 kB"
  // becomes 2097152 bytes. For a pid without a status file the loop never runs and the result is
  // -1.
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;
  return -1;
}

int GameServerProcess::FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose; getsockname then tells which port it chose. 0 is returned when
  // any step fails.
  addr.sin_port = 0;
  socklen_t len = sizeof(addr);
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
    port = ntohs(addr.sin_port);
  }
  close(fd);
  return port;
}

std::string GameServerProcess::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string GameServerProcess::ReportReadKey() const {
  std::string key = scratch_.empty() ? std::string() : ReadFile(scratch_ + "/report_read.key");
  while (!key.empty() && (key.back() == '\n' || key.back() == ' ')) key.pop_back();
  return key;
}

std::string GameServerProcess::Log() const { return logPath_.empty() ? std::string() : ReadFile(logPath_); }

bool GameServerProcess::Start(const Options& options) {
  // A second Start replaces the running child, so one object never has two.
  Stop();
  lastError_.clear();
  exitCode_ = -1;
  const std::string binary = BinaryPath(options.program);
  if (access(binary.c_str(), X_OK) != 0) {
    lastError_ = "no " + options.program + " binary at " + binary + " (build the " + options.program + " target)";
    return false;
  }
  if (scratch_.empty()) {
    std::string pattern = (fs::temp_directory_path() / "yelvo-gameserver-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so the string holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) {
      lastError_ = "cannot make a scratch folder";
      return false;
    }
    scratch_ = pattern;
  }
  logPath_ = scratch_ + "/server.log";

  std::vector<std::string> args = {binary, "--port", "0"};
  if (options.program == "loginserver") {
    // The login stand-in's key and accounts in a folder of this run.
    args.insert(args.end(), {"--dir", scratch_ + "/login"});
  } else {
    if (!options.defaultDb)
      args.insert(args.end(), {"--db", options.dbPath.empty() ? scratch_ + "/server.sqlite" : options.dbPath});
    if (!options.dataDir.empty()) args.insert(args.end(), {"--data", options.dataDir});
    if (!options.assetsDir.empty()) args.insert(args.end(), {"--assets", options.assetsDir});
    // The store stand-in's key and sales in a folder of this run (a restart of the same scratch keeps them).
    args.insert(args.end(), {"--store-dir", options.storeDir.empty() ? scratch_ + "/store" : options.storeDir});
    args.insert(args.end(), {"--store-port", "0"});
    if (options.acceptTestReceipts) args.push_back("--accept-test-receipts");
  }
  args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());
  std::string program = binary;
  // The server's whole command line moves behind prlimit's own: a limit of 256 gives "prlimit
  // --nofile=256:256 -- <binary> --port 0 ...". prlimit then executes the server in the same
  // process, so the pid stays the server's.
  if (options.descriptorLimit > 0) {
    program = "/usr/bin/prlimit";
    const std::string limit = std::to_string(options.descriptorLimit);
    args.insert(args.begin(), {program, "--nofile=" + limit + ":" + limit, "--"});
  }
  std::vector<char*> argv;
  // These pointers lead into the strings of `args`, which must not change from here until the
  // spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Truncating matters on a restart: the previous run's line would otherwise be taken for the new
  // port.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The child starts with no signal blocked, whatever the test's threads have blocked.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  // A blocked SIGTERM would be inherited and leave Stop to wait for its SIGKILL. The mask only
  // takes effect with the flag set below.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    lastError_ = "cannot start " + binary;
    return false;
  }
  pid_ = pid;

  // Sized for a loaded machine (a whole suite at twice the cores): it only bounds a server that never comes.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < until) {
    const std::string log = Log();
    if (int port = PortFromLog(log); port > 0) {
      port_ = port;
      // Read from the same snapshot of the log, so the store's line has to be complete by the time
      // the main port is announced; otherwise this is 0.
      storePort_ = PortFromLog(log, "store on 127.0.0.1:");
      return true;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // waitpid has reaped the child, so its pid may be reused and Stop must not signal it.
      pid_ = -1;
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      lastError_ = options.program + " exited before listening:\n" + Log();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  lastError_ = options.program + " did not announce a port within 60 s:\n" + Log();
  Stop();
  return false;
}

int GameServerProcess::Stop() {
  // Also keeps -1 away from kill, which would signal every process the user may signal.
  if (pid_ <= 0) return -1;
  int status = 0;
  int code = -1;
  kill(pid_, SIGTERM);
  if (!WaitFor(pid_, 5.0, status)) {
    kill(pid_, SIGKILL);
    WaitFor(pid_, 5.0, status);
  } else if (WIFEXITED(status)) {
    // A child ended by the signal itself, without exiting, leaves the code at -1.
    code = WEXITSTATUS(status);
  }
  pid_ = -1;
  port_ = 0;
  storePort_ = 0;
  return code;
}

}  // namespace testsupport
