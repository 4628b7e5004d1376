#pragma once
// Runs the stand-in server (tools/gameserver), or the login stand-in (tools/loginserver), for a test:
// Start launches it on a free loopback port (the game server's store stand-in on another) in a scratch
// folder of its own, Stop sends SIGTERM and waits; the destructor stops it too. Its output (the request
// log) goes to a file that Log() reads.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

class GameServerProcess {
 public:
  struct Options {
    std::string assetsDir;  // --assets; none when empty
    std::string dataDir;    // --data; YELVO_DATA_DIR or the source data/ when empty
    std::string dbPath;     // --db; a file in the scratch folder when empty
    bool defaultDb = false;  // no --db: the server's own default ($XDG_DATA_HOME/yelvo-gameserver)
    std::string storeDir;   // --store-dir; a folder in the scratch folder when empty
    // --accept-test-receipts: the store stand-in's receipts are paid (a test's purchases are test ones).
    bool acceptTestReceipts = true;
    // "gameserver", or "loginserver" (then only --port, --dir <scratch>/login and extraArgs are given).
    std::string program = "gameserver";
    std::vector<std::string> extraArgs;
    // The descriptor limit (soft and hard) the server starts with, set by prlimit(1); 0 leaves the
    // test's own. A listener holds fewer connections below about 16,600.
    int descriptorLimit = 0;
  };

  GameServerProcess() = default;
  ~GameServerProcess();
  GameServerProcess(const GameServerProcess&) = delete;
  GameServerProcess& operator=(const GameServerProcess&) = delete;

  // Starts the server and waits (up to 60 s) for it to announce its port. False, with the
  // reason in LastError(), when the binary is missing or the server did not come up.
  bool Start(const Options& options);
  bool Start() { return Start(Options{}); }
  // SIGTERM, then SIGKILL after 5 s. The exit code, or -1 when it had to be killed or was not
  // running.
  int Stop();
  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // The most memory the process has held so far (VmHWM), in bytes; -1 when it cannot be read.
  long long PeakMemory() const { return PeakMemoryOf(pid_); }
  static long long PeakMemoryOf(pid_t pid);
  // The exit code of a server that ended before it listened (Start false), otherwise -1.
  int ExitCode() const { return exitCode_; }

  int Port() const { return port_; }
  std::string BaseUrl() const;  // "http://127.0.0.1:<port>"
  std::string Url(const std::string& path) const { return BaseUrl() + path; }
  // The store stand-in's own listener (0 with --no-store): StoreUrl("/store/purchase").
  int StorePort() const { return storePort_; }
  std::string StoreUrl(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(storePort_) + path; }
  // The server's key for reading error reports (made at its first start in the scratch folder).
  std::string ReportReadKey() const;
  // Everything the server printed so far.
  std::string Log() const;
  const std::string& LastError() const { return lastError_; }
  const std::string& ScratchDir() const { return scratch_; }

  // $YELVO_GAMESERVER (or $YELVO_LOGINSERVER) when set, otherwise tools/<program>/<program> beside the
  // test binary.
  static std::string BinaryPath(const std::string& program = "gameserver");
  // A loopback port that nothing listens on right now.
  static int FreePort();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  int storePort_ = 0;
  int exitCode_ = -1;
  std::string scratch_;
  std::string logPath_;
  std::string lastError_;
};

}  // namespace testsupport
