#include "GameServer.h"

#include "Limits.h"
#include "RequestLog.h"

#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

namespace gameserver {

namespace {
int64_t WallMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

GameServer::GameServer(ServerOptions options)
    : options_(std::move(options)), http_(kMaxRequestBytes), storeHttp_(kMaxStoreBodyBytes) {
  if (options_.clockStart > 0) clockOffsetMs_ = options_.clockStart * 1000 - WallMillis();
}

int64_t GameServer::NowMillis() const { return WallMillis() + clockOffsetMs_; }
int64_t GameServer::Now() const {
  const int64_t ms = NowMillis();
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

GameServer::~GameServer() {
  Stop();
  db_.Close();
}

bool GameServer::Open(std::string& error) {
  // Without --db the folder is the server's own: sessions and device ids are for its owner alone.
  if (!db_.Open(options_.dbPath, !options_.dbGiven, error)) return false;
  return RegisterRoutes(error);
}

void GameServer::Configure(httplib::Server& http) {
  // The workers, the bounds of a request and the port are the Listener's.
  // Method, path and status only: query strings carry keys, bodies carry player data. What the client
  // sent is escaped (RequestLog).
  http.set_logger([this](const httplib::Request& req, const httplib::Response& res) { LogLine(RequestLog::Line(req, res)); });
  http.set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
    std::string what = "unknown exception";
    try {
      if (ep) std::rethrow_exception(ep);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    LogLine("error in " + RequestLog::Escaped(req.method) + " " + RequestLog::Escaped(req.path) + ": " +
            RequestLog::Escaped(what));
    res.status = 500;
    res.set_content("internal error\n", "text/plain");
  });
}

bool GameServer::RegisterRoutes(std::string& error) {
  Configure(http_);
  Configure(storeHttp_);
  RegisterHealthRoutes(*this);
  if (options_.testHooks) RegisterTestRoutes(*this);
  RegisterAssetRoutes(*this);
  RegisterDictionaryRoutes(*this);
  if (!RegisterErrorRoutes(*this, error)) return false;
  if (!options_.noStore && !RegisterStoreRoutes(*this, error)) return false;
  RegisterGameRoutes(*this);
  return true;
}

int GameServer::Bind(std::string& error) {
  if (!options_.noStore) {
    storePort_ = storeHttp_.Bind(ServerOptions::kHost, options_.storePort, error);
    if (storePort_ < 0) {
      error = "the store: " + error;
      return -1;
    }
  }
  port_ = http_.Bind(ServerOptions::kHost, options_.port, error);
  return port_;
}

bool GameServer::Run() {
  // Announce serving before looking at the stop flag: a Stop racing with us then either sees
  // us serving or we see its flag.
  runState_ = 1;
  bool ok = true;
  std::atomic<bool> storeOk{true}, storeDone{false};
  std::thread store;
  if (!stopping_ && storePort_ > 0)
    store = std::thread([this, &storeOk, &storeDone] {
      storeOk = storeHttp_.listen_after_bind();
      storeDone = true;
    });
  if (!stopping_) ok = http_.listen_after_bind();
  // The game's listener ended (a stop, or a failure): the store's ends with it (it can only be stopped
  // once its loop runs).
  if (store.joinable()) {
    while (!storeDone && !storeHttp_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    storeHttp_.stop();
    store.join();
  }
  runState_ = 2;
  return (ok && storeOk) || stopping_;
}

void GameServer::Stop() {
  stopping_ = true;
  if (stopIssued_.exchange(true)) return;
  // The listener can only be stopped once its loop has started; Run may be just about to.
  while (runState_ == 1 && !http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (runState_ == 1) http_.stop();
}

void GameServer::LogLine(std::string_view line) { RequestLog::Write(line); }

}  // namespace gameserver
