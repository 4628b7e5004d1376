#include "RequestLog.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <algorithm>
#include <cstdio>
#include <mutex>

namespace gameserver::RequestLog {
namespace {

std::mutex g_mutex;
uint64_t g_bound = kDefaultFileBytes;
bool g_looked = false;   // whether standard output was looked at
bool g_file = false;     // it is a regular file, bounded
uint64_t g_written = 0;  // the bytes in it

// The file standard output names, when it is a regular file that still has a name.
std::string OutputPath() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/fd/1", path, sizeof path - 1);
  if (n <= 0) return {};
  std::string text(path, static_cast<size_t>(n));
  if (text.empty() || text[0] != '/' || text.ends_with(" (deleted)")) return {};
  return text;
}

void LookAtOutput() {
  g_looked = true;
  struct stat st {};
  if (::fstat(STDOUT_FILENO, &st) != 0 || !S_ISREG(st.st_mode) || OutputPath().empty()) return;
  g_file = true;
  g_written = static_cast<uint64_t>(st.st_size);
}

// The full file becomes "<file>.1" and standard output (and standard error, when it is the same file)
// a new one in its place; the caller holds g_mutex.
void Rotate() {
  std::fflush(stdout);
  const std::string path = OutputPath();
  struct stat out {}, err {};
  if (path.empty() || ::fstat(STDOUT_FILENO, &out) != 0) {
    g_file = false;
    return;
  }
  const bool sameError = ::fstat(STDERR_FILENO, &err) == 0 && err.st_dev == out.st_dev && err.st_ino == out.st_ino;
  // The old file takes the second name, then a new file takes the first in one step: the log always
  // has a file under its name.
  const std::string older = path + ".1", fresh = path + ".new";
  ::unlink(older.c_str());
  const int next = ::link(path.c_str(), older.c_str()) == 0
                       ? ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, out.st_mode & 0777)
                       : -1;
  if (next < 0 || ::rename(fresh.c_str(), path.c_str()) != 0) {
    // Not to be moved: emptied instead, so that it stays bounded.
    if (next >= 0) {
      ::close(next);
      ::unlink(fresh.c_str());
    }
    if (::ftruncate(STDOUT_FILENO, 0) == 0) ::lseek(STDOUT_FILENO, 0, SEEK_SET);
    g_written = 0;
    return;
  }
  ::dup2(next, STDOUT_FILENO);
  if (sameError) ::dup2(next, STDERR_FILENO);
  ::close(next);
  g_written = 0;
}

}  // namespace

std::string Escaped(std::string_view text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(ch);
      continue;
    }
    out += "\\x";
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

std::string Line(const httplib::Request& req, const httplib::Response& res) {
  const std::string_view path = req.path;
  std::string logged = Escaped(path.substr(0, kLoggedPathBytes));
  if (path.size() > kLoggedPathBytes) logged += "... (" + std::to_string(path.size()) + " bytes)";
  return Escaped(std::string_view(req.method).substr(0, kLoggedPathBytes)) + " " + logged + " " +
         std::to_string(res.status);
}

bool ParseFileBound(std::string_view text, uint64_t& bytes) {
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < kMinFileBytes) return false;
  bytes = value;
  return true;
}

void SetFileBound(uint64_t bytes) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_bound = std::max(bytes, kMinFileBytes);
}

void Write(std::string_view line) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_looked) LookAtOutput();
  const uint64_t size = line.size() + 1;
  if (g_file && g_written > 0 && g_written + size > g_bound) Rotate();
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  g_written += size;
}

}  // namespace gameserver::RequestLog
