#pragma once
// A whole HTTP request sent to a server on 127.0.0.1 from a loopback address of the test's choosing: all of
// 127/8 is loopback, so each address is a client of its own to the server, as players behind different
// addresses are. The answer is read to its end (the request asks the server to close).
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct LoopbackAnswer {
  int status = 0;  // 0 when no answer came within the wait
  std::string body;
  int retryAfter = 0;  // the Retry-After header, in seconds
};

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// POSTs `body` to `path` on 127.0.0.1:`port` from the address `from` ("127.0.0.7"), waiting at most
// `waitSeconds` for the answer.
LoopbackAnswer PostFrom(const std::string& from, int port, const std::string& path, const std::string& body,
                        const HeaderList& headers = {}, int waitSeconds = 30);

// The loopback address of client `n` (1 upwards; 127.0.0.1 is the test's own and its honest players').
inline std::string LoopbackClient(int n) {
  return "127.0." + std::to_string((1 + n) / 256) + "." + std::to_string((1 + n) % 256);
}

}  // namespace testsupport
