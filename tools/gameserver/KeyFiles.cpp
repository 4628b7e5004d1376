/*
 * Reads a whole file as bytes, and replaces one by removing it and writing a new one.
 */
#include "KeyFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace gameserver::KeyFiles {

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteNew(const std::filesystem::path& path, const std::string& text, mode_t mode) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // The mode applies only to a file that open creates, so the old one goes first; O_EXCL fails if
  // another has appeared since.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return ::close(fd) == 0 && done == text.size();
}

}  // namespace gameserver::KeyFiles
