/*
 * Turns the command line, the environment and settings.json into one ServerOptions. Parse goes
 * first: it resets the options, reads the arguments, then fills the paths still empty from the
 * environment and from each other. LoadSettings follows, because it needs the data folder and the
 * record of which ports were given on the command line. It fills the settings map, which Setting
 * and PackageName read, and may move the two ports. Bad arguments stop Parse with an error, while
 * a bad settings file only yields a warning.
 */
#include "ServerOptions.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

namespace gameserver {
namespace {

// Accepts the text only when all of it is a number in range: "8640" passes, while "", "80x", "
// 80", "-1" and "65536" fail. On failure `port` keeps its old value, so a caller's default
// survives.
bool ParsePort(std::string_view text, int& port) {
  int value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit and still reports success, so "80x"
  // is caught by comparing `end` with the end of the text.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 65535) return false;
  port = value;
  return true;
}

// Tries XDG_DATA_HOME, then .local/share under HOME, then the system's temporary folder. A
// variable set to nothing counts as unset, as it would otherwise give a path relative to the
// working directory.
std::filesystem::path DataHome() {
  namespace fs = std::filesystem;
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".local" / "share";
  } else {
    std::error_code ec;
    // The error_code overload reports a missing temporary folder in `ec` instead of throwing.
    base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
  }
  return base;
}

// Apart from the game's own home folder, so the game's files and the server's never mix.
std::string DefaultDbPath() { return (DataHome() / "yelvo-gameserver" / "server.sqlite").string(); }
// The store is a party of its own: its folder is apart from the server's too.
std::string DefaultStoreDir() { return (DataHome() / "yelvo-store").string(); }
// The login stand-in's folder (tools/loginserver's default) holds the public key bindings are checked with.
std::string DefaultLoginPublicKey() { return (DataHome() / "yelvo-login" / "login_public.pem").string(); }

// "http://127.0.0.1:8640/…" → 8640; -1 when the address names no port.
int PortOfUrl(const std::string& url) {
  auto scheme = url.find("://");
  size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  size_t hostEnd = url.find_first_of("/?#", hostStart);
  std::string_view host(url.data() + hostStart, (hostEnd == std::string::npos ? url.size() : hostEnd) - hostStart);
  auto colon = host.rfind(':');
  if (colon == std::string_view::npos || host.find(']', colon) != std::string_view::npos) return -1;
  int port = -1;
  return ParsePort(host.substr(colon + 1), port) ? port : -1;
}

// The game's rule for overriding a setting: "server_url" → $YELVO_SERVER_URL.
std::string EnvName(const std::string& key) {
  std::string name = "YELVO_";
  // The loop variable is unsigned because isalnum and toupper are undefined for negative values,
  // which a plain char can hold. Anything but a letter or digit becomes '_', so "a.b" and "a-b"
  // share one variable.
  for (unsigned char c : key) name.push_back(std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_');
  return name;
}

}  // namespace

const char* ServerOptions::Usage() {
  return "usage: gameserver [--port N] [--data DIR] [--assets DIR] [--db FILE] [options]\n"
         "  --port N      port on 127.0.0.1 (default from server_url, else 8640; 0 picks a free one)\n"
         "  --data DIR    folder of settings.json (default $YELVO_DATA_DIR, else the source data/)\n"
         "  --assets DIR  folder served under /assets/\n"
         "  --db FILE     SQLite database (default $XDG_DATA_HOME/yelvo-gameserver/server.sqlite)\n"
         "  --store-dir DIR  the store stand-in's folder: its signing key and sales\n"
         "                   (default $XDG_DATA_HOME/yelvo-store)\n"
         "  --store-public-key FILE  the key receipts are verified with (default the store folder's)\n"
         "  --login-public-key FILE  the key binding tokens are verified with\n"
         "                   (default $XDG_DATA_HOME/yelvo-login/login_public.pem, the login stand-in's)\n"
         "  --activities FILE  activity records (a JSON object by record id) put into the activity table;\n"
         "                     may be given again for more files\n"
         "  --mails FILE  mails (a JSON object by mail id) put into the mail table; login replies list them\n"
         "  --min-version V  answer 608 (upgrade) to a game whose \"version\" is below V\n"
         "  --store-port N  the store stand-in's own port (default from store_url, else 8641; 0 picks a free one)\n"
         "  --no-store    serve no store (the game server alone)\n"
         "  --accept-test-receipts  pay the store stand-in's receipts, which are test purchases (scripts/run, tests)\n"
         "  --max-db-mb N  no new accounts once the database is past N MiB (default 2048)\n"
         "  --report-key FILE  the key that reads stored error reports, made at the first start\n"
         "                     (default report_read.key beside the database)\n"
         "  --log-bytes N  the request log, when standard output is a file, is moved to <file>.1 once it\n"
         "                holds N bytes (default 16 MiB; at least 4096)\n"
         "  --clock T     the server's clock reads T (Unix seconds) at its start and runs on from there\n"
         "                (default: the wall's; tests that set the game's clock)\n"
         "  --test-hooks  the /test/ endpoints that script answers and read saves, and the engine's\n"
         "                /echo, /stall and /bytes (tests only)\n";
}

// Arguments are taken left to right, and a repeated option overwrites the earlier one, except
// --activities, which adds to a list. On false, `out` may be partly filled and the defaults at the
// end have not been applied.
bool ServerOptions::Parse(int argc, char** argv, ServerOptions& out, std::string& error) {
  out = ServerOptions{};
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a bad argument later on the line still makes Parse fail.
      out.help = true;
      continue;
    }
    if (arg == "--test-hooks") {
      out.testHooks = true;
      continue;
    }
    if (arg == "--no-store") {
      out.noStore = true;
      continue;
    }
    if (arg == "--accept-test-receipts") {
      out.acceptTestReceipts = true;
      continue;
    }
    // Both "--flag value" and "--flag=value".
    std::string_view name = arg, value;
    bool hasValue = false;
    // Only the first '=' splits, so "--db=a=b" gives the path "a=b". The switches above match the
    // whole argument, so "--no-store=1" reaches the name check below and is refused as unknown.
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      hasValue = true;
    }
    // A new option that takes a value needs its name here and a branch of its own below: the last
    // branch tests no name and takes whatever is left as --db.
    if (name != "--port" && name != "--data" && name != "--assets" && name != "--db" && name != "--min-version" &&
        name != "--activities" && name != "--mails" && name != "--store-dir" && name != "--store-public-key" &&
        name != "--store-port" && name != "--report-key" && name != "--max-db-mb" && name != "--log-bytes" &&
        name != "--login-public-key" && name != "--clock") {
      error = "unknown argument: " + std::string(arg);
      return false;
    }
    if (!hasValue) {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return false;
      }
      // The next argument is taken as it stands, even when it starts with "--", and the increment
      // keeps the loop from reading it again as an option.
      value = argv[++i];
    }
    if (name == "--port") {
      if (!ParsePort(value, out.port)) {
        error = "--port wants a number from 0 to 65535, not " + std::string(value);
        return false;
      }
      // Tells "--port 8640" from the same number as the default; LoadSettings leaves a given port
      // alone.
      out.portGiven = true;
    } else if (name == "--store-port") {
      if (!ParsePort(value, out.storePort)) {
        error = "--store-port wants a number from 0 to 65535, not " + std::string(value);
        return false;
      }
      out.storePortGiven = true;
    } else if (name == "--max-db-mb") {
      int mib = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), mib);
      // The upper bound, 1 << 20, is the 1048576 the message names.
      if (ec != std::errc() || end != value.data() + value.size() || mib < 1 || mib > (1 << 20)) {
        error = "--max-db-mb wants a number of MiB from 1 to 1048576, not " + std::string(value);
        return false;
      }
      // Widened before the shift: 2048 MiB is already 2^31 bytes, one more than a 32-bit int
      // holds.
      out.maxDatabaseBytes = static_cast<int64_t>(mib) << 20;
    } else if (name == "--clock") {
      int64_t start = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), start);
      // Zero is refused because clockStart uses it to mean the wall's clock.
      if (ec != std::errc() || end != value.data() + value.size() || start < 1) {
        error = "--clock wants a moment in Unix seconds, not " + std::string(value);
        return false;
      }
      out.clockStart = start;
    } else if (name == "--report-key") {
      out.reportKeyPath = value;
    } else if (name == "--log-bytes") {
      if (!RequestLog::ParseFileBound(value, out.logBytes)) {
        error = "--log-bytes wants a number of bytes from 4096 up, not " + std::string(value);
        return false;
      }
    } else if (name == "--data") {
      out.dataDir = value;
    } else if (name == "--assets") {
      out.assetsDir = value;
    } else if (name == "--min-version") {
      out.minVersion = value;
    } else if (name == "--activities") {
      out.activitySeeds.emplace_back(value);
    } else if (name == "--mails") {
      out.mailSeed = value;
    } else if (name == "--store-dir") {
      out.storeDir = value;
    } else if (name == "--store-public-key") {
      out.storePublicKey = value;
    } else if (name == "--login-public-key") {
      out.loginPublicKey = value;
    } else {
      out.dbPath = value;
      out.dbGiven = true;
    }
  }
  // Defaults are filled after the loop, so the order of the arguments does not matter. An empty
  // value such as "--data=" gets the default as well.
  if (out.dataDir.empty()) {
    const char* env = std::getenv("YELVO_DATA_DIR");
    out.dataDir = env && *env ? env : YELVO_DEFAULT_DATA_DIR;
  }
  if (out.dbPath.empty()) out.dbPath = DefaultDbPath();
  if (out.storeDir.empty()) out.storeDir = DefaultStoreDir();
  // Needs dbPath settled first: "--db /srv/a.sqlite" puts the key at /srv/report_read.key, and a
  // bare "a.sqlite" puts it in the working directory.
  if (out.reportKeyPath.empty())
    out.reportKeyPath = (std::filesystem::path(out.dbPath).parent_path() / kReportKeyFile).string();
  if (out.loginPublicKey.empty()) out.loginPublicKey = DefaultLoginPublicKey();
  // Follows storeDir's default for the same reason, so --store-dir alone moves the public key's
  // path too.
  if (out.storePublicKey.empty())
    out.storePublicKey = (std::filesystem::path(out.storeDir) / kStorePublicKeyFile).string();
  return true;
}

// Both early returns leave the settings empty and the ports as they were; `warning` is written
// only on those paths.
void ServerOptions::LoadSettings(std::string& warning) {
  settings.clear();
  const auto path = std::filesystem::path(dataDir) / "settings.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    warning = "no settings file at " + path.string() + "; using defaults";
    return;
  }
  auto doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    warning = "settings file " + path.string() + " is not a JSON object; using defaults";
    return;
  }
  for (const auto& [key, value] : doc.items()) {
    // A string is stored without its quotes, other values as JSON text: 5 becomes "5" and true
    // becomes "true".
    settings[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // Only keys present in the file are looked up in the environment. A variable that is set but
    // empty still overrides, leaving an empty setting.
    if (const char* env = std::getenv(EnvName(key).c_str())) settings[key] = env;
  }
  // Runs after the loop, so a server_url overridden by the environment decides the port. An
  // address with no port (-1) or port 0 leaves the current one.
  if (!portGiven) {
    if (int p = PortOfUrl(Setting("server_url")); p > 0) port = p;
  }
  if (!storePortGiven) {
    if (int p = PortOfUrl(Setting("store_url")); p > 0) storePort = p;
  }
}

// An absent package_name and an empty one both give the built-in name.
std::string ServerOptions::PackageName() const {
  const std::string name = Setting("package_name");
  return name.empty() ? "com.tessel.yelvo" : name;
}

// An unknown key reads as empty, so callers cannot tell it from a setting that is empty.
std::string ServerOptions::Setting(const std::string& key) const {
  auto it = settings.find(key);
  return it == settings.end() ? std::string() : it->second;
}

}  // namespace gameserver
