#pragma once
// What the server was started with: the command line, the environment and data/settings.json.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "RequestLog.h"

namespace gameserver {

struct ServerOptions {
  // The server listens on loopback only.
  static constexpr const char* kHost = "127.0.0.1";
  static constexpr int kDefaultPort = 8640;

  int port = kDefaultPort;  // 0 picks a free port
  bool portGiven = false;
  // The store stand-in's own listener: the port of "store_url" unless given (0 picks a free port);
  // --no-store runs the game server alone.
  static constexpr int kDefaultStorePort = 8641;
  int storePort = kDefaultStorePort;
  bool storePortGiven = false;
  bool noStore = false;
  // Receipts of the store stand-in are test purchases (nobody was charged); "/api/pay" pays them only
  // when this is set (--accept-test-receipts: scripts/run and the tests).
  bool acceptTestReceipts = false;
  std::string dataDir;    // holds settings.json
  std::string assetsDir;  // served under /assets/; empty serves nothing
  std::string dbPath;
  bool dbGiven = false;  // without --db the database's folder is the server's own (owner-only)
  // The key that reads the stored error reports (the game's client key only writes them): a file made
  // at the first start, owner-only; default "report_read.key" in the database's folder.
  std::string reportKeyPath;
  static constexpr const char* kReportKeyFile = "report_read.key";
  // The store stand-in's own folder: its signing key (made at the first start), the key's public half
  // and its sales. Never inside data/ or the source tree.
  std::string storeDir;
  // The public key the order verification trusts; default the store folder's.
  std::string storePublicKey;
  static constexpr const char* kStoreKeyFile = "store_key.pem";
  static constexpr const char* kStorePublicKeyFile = "store_public.pem";
  // The public half of the login stand-in's key (tools/loginserver): the only key a binding's token is
  // checked with. Read at each binding, so the login stand-in may start after the server; the server holds
  // nothing that can make a token.
  std::string loginPublicKey;
  bool help = false;
  std::string minVersion;  // a game below this "version" is answered 608; empty accepts every version
  std::string mailSeed;      // a JSON object of mails by id put into the mail table at start
  // JSON objects of activity records put into the activity table at start, in order (--activities may
  // be given more than once; a later file's record replaces an earlier one of the same id).
  std::vector<std::string> activitySeeds;
  // The request log's file bound (RequestLog::SetFileBound).
  uint64_t logBytes = RequestLog::kDefaultFileBytes;
  bool testHooks = false;  // /test/ endpoints: scripted answers, the notice, reading saves
  // --clock T: the server's clock reads T (Unix seconds) when the server starts and runs on with the
  // wall's from there (the seeds' "now", the days, the Date header, orders and sales); 0 is the wall's
  // own. A test that sets the game's clock starts its server on the same moment.
  int64_t clockStart = 0;
  // Once the database (Database::Bytes) is past this, a device never seen gets no account; the
  // accounts there play on. --max-db-mb N; the default holds some thousand grown saves.
  static constexpr int64_t kDefaultMaxDatabaseBytes = int64_t{2048} << 20;
  int64_t maxDatabaseBytes = kDefaultMaxDatabaseBytes;
  // Top-level entries of settings.json, strings as they are, other values as JSON text. Some are
  // secrets: never log the values.
  std::map<std::string, std::string> settings;

  // --port N, --data DIR, --assets DIR, --db FILE, --store-dir DIR, --store-public-key FILE, --store-port N,
  // --no-store, --accept-test-receipts, --report-key FILE, --login-public-key FILE, --activities FILE,
  // --mails FILE, --min-version V, --max-db-mb N, --log-bytes N, --clock T, --test-hooks, --help. The data folder falls back to
  // YELVO_DATA_DIR, then to the source tree's data/. False with a message on bad arguments.
  static bool Parse(int argc, char** argv, ServerOptions& out, std::string& error);
  static const char* Usage();

  // Reads settings.json from dataDir, each entry overridden by its environment variable as the
  // game does ("server_url" by $YELVO_SERVER_URL). A missing or broken file leaves the settings empty and says
  // why in `warning`; without --port the port of server_url is used when it names one.
  void LoadSettings(std::string& warning);
  std::string Setting(const std::string& key) const;
  // The app's package name ("package_name", else the game's own): the store writes it into every receipt
  // and the order verification pays no receipt of another app.
  std::string PackageName() const;
};

}  // namespace gameserver
