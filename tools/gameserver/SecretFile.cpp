#include "SecretFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/crypto/SecureRandom.h"

namespace gameserver::SecretFile {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Write(const std::string& path, const std::string& text, mode_t mode) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return false;
  // The mode as asked, whatever the umask (a group-writable public key would be refused as untrusted).
  ::fchmod(fd, mode);
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return ::close(fd) == 0 && done == text.size();
}

namespace {

// Why the file is refused: another user owns it (that user can read it, change it or put a key of their
// own in its place, whatever its mode), or its mode has one of the `forbidden` bits (what others `may`
// do then, and the `fix`); empty when it is neither, or when there is no such file.
std::string Refusal(const std::string& path, const char* what, mode_t forbidden, const char* may, const std::string& fix) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  if (st.st_uid != ::geteuid())
    return std::string(what) + " " + path + " is owned by another user (uid " + std::to_string(st.st_uid) + ", not " +
           std::to_string(::geteuid()) + "); it is refused: remove it to make a new one";
  if ((st.st_mode & forbidden) == 0) return {};
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
  return std::string(what) + " " + path + " may be " + may + " by others (mode " + mode + "); it is refused: " + fix;
}

}  // namespace

std::string Exposure(const std::string& path, const char* what) {
  return Refusal(path, what, 077, "read",
                 "make it the owner's alone (chmod 600 " + path + ") or remove it to make a new one");
}

std::string Untrusted(const std::string& path, const char* what) {
  return Refusal(path, what, 022, "changed", "make it writable by its owner alone (chmod 644 " + path + ")");
}

bool ReadOrMakeKey(const std::string& path, const char* what, std::string& key, std::string& error) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    error = Exposure(path, what);
    if (!error.empty()) return false;
    key = Read(path);
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r' || key.back() == ' ')) key.pop_back();
    if (key.size() < 16) {
      error = std::string(what) + " " + path + " holds no key";
      return false;
    }
    return true;
  }
  key = engine::SecureRandom::Hex(16);
  if (key.empty() || !Write(path, key + "\n", 0600)) {
    error = std::string("cannot make ") + what + " " + path;
    return false;
  }
  return true;
}

}  // namespace gameserver::SecretFile
