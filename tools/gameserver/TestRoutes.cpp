// Endpoints the engine's request tests drive: an echo, a slow answer and a body of known size.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <thread>

#include "GameServer.h"

namespace gameserver {
namespace {

// A query number, clamped; `fallback` when absent or not a number.
template <class T>
T NumberParam(const httplib::Request& req, const char* name, T fallback, T lo, T hi) {
  if (!req.has_param(name)) return fallback;
  std::string text = req.get_param_value(name);
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return fallback;
  return std::clamp(value, lo, hi);
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The byte at `offset` of every /bytes body: a period that no power of two divides, so shifted
// or repeated chunks show.
char PatternByte(uint64_t offset) { return static_cast<char>(offset % 251); }

}  // namespace

void RegisterTestRoutes(GameServer& server) {
  // The body comes back as it was sent; each request header comes back as "X-Echo-<name>"
  // (lower case), with the method in "X-Echo-Method" and the raw target in "X-Echo-Target".
  auto echo = [](const httplib::Request& req, httplib::Response& res) {
    for (const auto& [name, value] : req.headers) {
      // The listener files the peer's addresses among the headers; they were never sent.
      if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
      std::string key = "X-Echo-" + Lower(name);
      if (res.has_header(key.c_str())) {
        std::string joined = res.get_header_value(key.c_str()) + ", " + value;
        res.headers.erase(key);
        res.set_header(key.c_str(), joined);
      } else {
        res.set_header(key.c_str(), value);
      }
    }
    res.set_header("X-Echo-Method", req.method);
    res.set_header("X-Echo-Target", req.target);
    std::string type = req.get_header_value("Content-Type");
    res.set_content(req.body, type.empty() ? "application/octet-stream" : type.c_str());
  };
  server.Http().Get("/echo", echo);
  server.Http().Post("/echo", echo);
  server.Http().Put("/echo", echo);
  server.Http().Delete("/echo", echo);

  // Answers after `seconds` (up to 60); a stopping server cuts the wait short.
  server.Http().Get("/stall", [&server](const httplib::Request& req, httplib::Response& res) {
    const double seconds = NumberParam<double>(req, "seconds", 1.0, 0.0, 60.0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until && !server.Stopping()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    res.set_content("stalled\n", "text/plain");
  });

  // n bytes (up to 256 MiB) of a fixed pattern, streamed in chunks so progress moves.
  server.Http().Get("/bytes", [](const httplib::Request& req, httplib::Response& res) {
    const uint64_t n = NumberParam<uint64_t>(req, "n", 0, 0, uint64_t{256} << 20);
    if (n == 0) {
      // The listener takes a provider of length 0 for one of unknown length and never ends it.
      res.set_content("", "application/octet-stream");
      return;
    }
    res.set_content_provider(static_cast<size_t>(n), "application/octet-stream",
                             [](size_t offset, size_t length, httplib::DataSink& sink) {
                               char chunk[16384];
                               const size_t len = std::min(length, sizeof(chunk));
                               for (size_t i = 0; i < len; ++i) chunk[i] = PatternByte(offset + i);
                               return sink.write(chunk, len);
                             });
  });
}

}  // namespace gameserver
