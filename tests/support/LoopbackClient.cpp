/*
 * Sends one POST over a plain blocking socket bound to a chosen loopback address, then takes the
 * status, body and retry delay out of the raw answer. Any failure on the way leaves the answer
 * empty, which the parsing turns into status 0.
 */
#include "support/LoopbackClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace testsupport {

LoopbackAnswer PostFrom(const std::string& from, int port, const std::string& path, const std::string& body,
                        const HeaderList& headers, int waitSeconds) {
  LoopbackAnswer out;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return out;
  // The local port stays 0, so the kernel picks one and only the address is fixed.
  sockaddr_in local{}, server{};
  local.sin_family = server.sin_family = AF_INET;
  ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  server.sin_port = htons(static_cast<uint16_t>(port));
  const timeval wait{waitSeconds, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
  std::string answer;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0 &&
      ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof(server)) == 0) {
    std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const auto& [name, value] : headers) request += name + ": " + value + "\r\n";
    request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    size_t sent = 0;
    while (sent < request.size()) {
      // send may take only part of the request, hence the loop. MSG_NOSIGNAL turns a closed
      // connection into an error instead of a SIGPIPE that would end the test.
      const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    char buf[4096];
    // Reads only after the whole request went out, until the server closes or a wait runs out.
    for (ssize_t n; sent == request.size() && (n = ::recv(fd, buf, sizeof(buf), 0)) > 0;)
      answer.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  // The starred field is skipped and not counted, so a good status line gives 1.
  if (std::sscanf(answer.c_str(), "HTTP/1.%*d %d", &out.status) != 1) out.status = 0;
  const size_t end = answer.find("\r\n\r\n");
  const std::string head = answer.substr(0, end);
  if (end != std::string::npos) out.body = answer.substr(end + 4);
  for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
    constexpr const char kRetry[] = "retry-after:";
    // Header names compare without case; atoi skips the blank, so "Retry-After: 30" gives 30.
    if (::strncasecmp(head.c_str() + at + 2, kRetry, sizeof(kRetry) - 1) == 0)
      out.retryAfter = std::atoi(head.c_str() + at + 2 + sizeof(kRetry) - 1);
  }
  return out;
}

}  // namespace testsupport
