#include "GameServer.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

namespace gameserver {

GameServer::GameServer(ServerOptions options) : options_(std::move(options)) {}

GameServer::~GameServer() {
  Stop();
  db_.Close();
}

bool GameServer::Open(std::string& error) {
  if (!db_.Open(options_.dbPath, error)) return false;
  RegisterRoutes();
  return true;
}

void GameServer::RegisterRoutes() {
  // Enough workers for a test's parallel requests plus the keep-alive connections curl holds.
  http_.new_task_queue = [] { return new httplib::ThreadPool(16); };
  // One request per connection: an idle kept-alive connection would hold its worker, and with it
  // a SIGTERM, for the whole keep-alive time-out. On loopback a new connection costs nothing.
  http_.set_keep_alive_max_count(1);
  // Method, path and status only: query strings carry keys, bodies carry player data.
  http_.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    LogLine(req.method + " " + req.path + " " + std::to_string(res.status));
  });
  http_.set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
    std::string what = "unknown exception";
    try {
      if (ep) std::rethrow_exception(ep);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    LogLine("error in " + req.method + " " + req.path + ": " + what);
    res.status = 500;
    res.set_content("internal error\n", "text/plain");
  });
  RegisterHealthRoutes(*this);
  RegisterTestRoutes(*this);
  RegisterAssetRoutes(*this);
  RegisterDictionaryRoutes(*this);
  RegisterErrorRoutes(*this);
  RegisterStoreRoutes(*this);
  RegisterGameRoutes(*this);
}

int GameServer::Bind(std::string& error) {
  const char* host = ServerOptions::kHost;
  if (options_.port == 0) {
    port_ = http_.bind_to_any_port(host);
  } else {
    port_ = http_.bind_to_port(host, options_.port) ? options_.port : -1;
  }
  if (port_ <= 0) {
    error = "cannot listen on " + std::string(host) + ":" + std::to_string(options_.port);
    port_ = -1;
  }
  return port_;
}

bool GameServer::Run() {
  // Announce serving before looking at the stop flag: a Stop racing with us then either sees
  // us serving or we see its flag.
  runState_ = 1;
  bool ok = true;
  if (!stopping_) ok = http_.listen_after_bind();
  runState_ = 2;
  return ok || stopping_;
}

void GameServer::Stop() {
  stopping_ = true;
  if (stopIssued_.exchange(true)) return;
  // The listener can only be stopped once its loop has started; Run may be just about to.
  while (runState_ == 1 && !http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (runState_ == 1) http_.stop();
}

void GameServer::LogLine(std::string_view line) {
  std::lock_guard<std::mutex> lock(logMutex_);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace gameserver
