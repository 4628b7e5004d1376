// loginserver: the login stand-in on 127.0.0.1, the outside account provider of the desktop build.
//
//   POST /login/token {"name","password","kind","device"}: proves the account (the first login of a
//     name sets its password) and answers {"id","token","expires"}: the account's id and a token signed
//     for that id, the login kind ("facebook" or "ios") and the game device. 400 for a body without
//     them, 422 for a first password shorter than 8 characters, 401 for a wrong password, 429 (with
//     Retry-After) while the name is locked for the client's address after repeated wrong passwords, its
//     checks across names are used up for now or it made its new accounts for now, 507 for a name without
//     an account while the account database is past --max-db-mb, 503 when it cannot sign.
//   GET /health: "ok".
//   With --test-hooks (tests only): POST /test/clock?advance=N moves the stand-in's clock N seconds on
//     (locks end and failures age as if that time had passed; tokens' times move with it).
//
// Its folder (--dir, default $XDG_DATA_HOME/yelvo-login) holds the key, its public half and the
// accounts (LoginAccounts). Prints "listening on 127.0.0.1:<port>" (flushed) once it accepts
// connections, one line per request after that (method, path and status: never a name, a password or
// a token), and exits with 0 after SIGTERM or SIGINT; with 1 when it cannot start.
#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>

#include "Listener.h"
#include "LoginAccounts.h"
#include "RequestLog.h"
#include "engine/json/JsonBounds.h"

namespace {

using Json = engine::json::Value;

constexpr int kDefaultPort = 8644;
// A longer body is answered 413 and not read.
constexpr size_t kMaxBody = 4096;
constexpr int kBodyDepth = 1;

const char* Usage() {
  return "usage: loginserver [--port N] [--dir DIR] [--token-seconds N] [--max-db-mb N] [--log-bytes N] [--test-hooks]\n"
         "  --port N           port on 127.0.0.1 (default 8644; 0 picks a free one)\n"
         "  --dir DIR          the login stand-in's folder: its key and accounts (default $XDG_DATA_HOME/yelvo-login)\n"
         "  --token-seconds N  how long a token is good (default 3600)\n"
         "  --max-db-mb N      no new accounts once the account database is past N MiB (default 64)\n"
         "  --log-bytes N      the request log, when standard output is a file, is moved to <file>.1 once\n"
         "                     it holds N bytes (default 16 MiB; at least 4096)\n"
         "  --test-hooks       tests only: POST /test/clock?advance=N moves the stand-in's clock on\n";
}

std::string DefaultDir() {
  namespace fs = std::filesystem;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "yelvo-login").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "yelvo-login").string();
  return (fs::temp_directory_path() / "yelvo-login").string();
}

bool ParseInt(std::string_view text, int low, int high, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

void LogLine(const std::string& line) { gameserver::RequestLog::Write(line); }

std::string Field(const Json& body, const char* key) {
  return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
}

void Reply(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

}  // namespace

int main(int argc, char** argv) {
  int port = kDefaultPort;
  std::string dir;
  int tokenSeconds = loginserver::LoginAccounts::kDefaultTokenSeconds;
  int maxDbMiB = static_cast<int>(loginserver::LoginAccounts::kDefaultMaxDatabaseBytes >> 20);
  bool testHooks = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(Usage(), stdout);
      return 0;
    }
    if (arg == "--test-hooks") {
      testHooks = true;
      continue;
    }
    const bool known = arg == "--port" || arg == "--dir" || arg == "--token-seconds" || arg == "--max-db-mb" ||
                       arg == "--log-bytes";
    if (!known || i + 1 >= argc) {
      std::fprintf(stderr, "loginserver: %s %s\n%s", known ? "a value is missing after" : "unknown argument:",
                   argv[i], Usage());
      return 2;
    }
    const std::string_view value = argv[++i];
    if ((arg == "--port" && !ParseInt(value, 0, 65535, port)) ||
        (arg == "--token-seconds" && !ParseInt(value, 1, 86400 * 30, tokenSeconds)) ||
        (arg == "--max-db-mb" && !ParseInt(value, 1, 1 << 20, maxDbMiB))) {
      std::fprintf(stderr, "loginserver: bad value for %s: %s\n%s", argv[i - 1], argv[i], Usage());
      return 2;
    }
    uint64_t logBytes = 0;
    if (arg == "--log-bytes") {
      if (!gameserver::RequestLog::ParseFileBound(value, logBytes)) {
        std::fprintf(stderr, "loginserver: bad value for %s: %s\n%s", argv[i - 1], argv[i], Usage());
        return 2;
      }
      gameserver::RequestLog::SetFileBound(logBytes);
    }
    if (arg == "--dir") dir = value;
  }
  if (dir.empty()) dir = DefaultDir();
  // Whatever the stand-in writes is its owner's only.
  ::umask(077);

  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  loginserver::LoginAccounts accounts;
  accounts.tokenSeconds = tokenSeconds;
  accounts.maxDatabaseBytes = static_cast<int64_t>(maxDbMiB) << 20;
  std::string error;
  if (!accounts.Open(dir, error)) {
    std::fprintf(stderr, "loginserver: %s\n", error.c_str());
    return 1;
  }

  // The game server's listener: its workers, request deadline, body bound and port checks.
  gameserver::Listener http(kMaxBody);
  // What the client sent is escaped (RequestLog): a path cannot write lines of its own.
  http.set_logger([](const httplib::Request& req, const httplib::Response& res) { LogLine(gameserver::RequestLog::Line(req, res)); });
  http.Get("/health", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok\n", "text/plain"); });
  // The stand-in's clock: the system's, moved on by the test hook.
  static std::atomic<int64_t> clockOffset{0};
  if (testHooks)
    http.Post("/test/clock", [](const httplib::Request& req, httplib::Response& res) {
      int seconds = 0;
      if (!ParseInt(req.get_param_value("advance"), 0, 86400 * 365, seconds)) {
        res.status = 400;
        return;
      }
      clockOffset += seconds;
      res.set_content("ok\n", "text/plain");
    });
  http.Post("/login/token", [&accounts](const httplib::Request& req, httplib::Response& res) {
    // A login is one flat object: a body nested deeper is refused unparsed (400), as the game server
    // reads its bodies.
    Json body;
    if (!engine::json::TryParseShallow(req.body, body, kBodyDepth)) body = Json();
    loginserver::LoginAccounts::Issued issued;
    using Result = loginserver::LoginAccounts::Result;
    switch (accounts.Issue(Field(body, "name"), Field(body, "password"), Field(body, "kind"), Field(body, "device"),
                           req.remote_addr, static_cast<int64_t>(std::time(nullptr)) + clockOffset, issued)) {
      case Result::Issued:
        return Reply(res, 200, Json{{"id", issued.id}, {"token", issued.token}, {"expires", issued.expires}});
      case Result::BadRequest: return Reply(res, 400, "a login names its account, password, kind and device");
      case Result::TooShort: return Reply(res, 422, "a password is at least " + std::to_string(loginserver::LoginAccounts::kMinPassword) + " characters");
      case Result::WrongPassword: return Reply(res, 401, "the name and the password do not match");
      case Result::Locked:
        res.set_header("Retry-After", std::to_string(std::max<int64_t>(1, issued.retryAfter)));
        return Reply(res, 429, "too many wrong passwords: try again later");
      case Result::TooManyAccounts:
        res.set_header("Retry-After", std::to_string(std::max<int64_t>(1, issued.retryAfter)));
        return Reply(res, 429, "too many new accounts from here: try again later");
      case Result::Full: return Reply(res, 507, "the login takes no new accounts now");
      case Result::Failed: return Reply(res, 503, "the login cannot sign");
    }
  });

  const int bound = http.Bind("127.0.0.1", port, error);
  if (bound <= 0) {
    std::fprintf(stderr, "loginserver: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "loginserver: folder %s\n", dir.c_str());
  LogLine("listening on 127.0.0.1:" + std::to_string(bound));

  std::atomic<bool> done{false}, stopping{false};
  std::thread watcher([&] {
    const timespec tick{0, 100 * 1000 * 1000};
    while (!done) {
      const int sig = sigtimedwait(&signals, nullptr, &tick);
      if (sig == SIGTERM || sig == SIGINT) {
        LogLine(std::string("stopping on ") + (sig == SIGTERM ? "SIGTERM" : "SIGINT"));
        stopping = true;
        while (!done && !http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        http.stop();
        return;
      }
    }
  });
  const bool ok = http.listen_after_bind() || stopping;
  done = true;
  watcher.join();
  LogLine(ok ? "stopped" : "listener failed");
  return ok ? 0 : 1;
}
