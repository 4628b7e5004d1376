/*
 * Reads, writes, copies, moves and lists files, reporting failure by return value and mostly
 * logging the cause. Whole-file writes and copies go to a temporary file beside the target, are
 * synced, and then renamed over it by CommitTemp. A reader thus sees the old content or the new,
 * not a half-written file. Appending writes to the file in place instead.
 */
#include "engine/store/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine::Files {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";

void Fail(const char* what, const std::string& path, const std::string& why) {
  Debug::LogError(std::string("Files: ") + what + " " + path + ": " + why);
}

// Kept in the target's own folder, because rename cannot cross file systems.
std::string TempPath(const std::string& path) { return path + ".tmp~"; }

std::string ParentOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  // A bare name such as "a.txt" has an empty parent, which open would reject, so the current
  // folder stands in.
  return parent.empty() ? std::string(".") : parent.string();
}

// A write may take only part of the data, so the loop goes on with the rest; a call interrupted by
// a signal is tried again.
bool WriteFd(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; a failure here is not worth failing the write for.
void SyncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Takes over the temporary file: it is either renamed to the target or removed.
bool CommitTemp(const std::string& tmp, const std::string& path) {
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    Fail("cannot replace", path, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(ParentOf(path));
  return true;
}

bool WriteAtomic(const std::string& path, std::string_view prefix, std::string_view data) {
  std::string tmp = TempPath(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Fail("cannot write", path, std::strerror(errno));
    return false;
  }
  // Synced before the rename. Otherwise a crash could leave the new name in place with its data
  // not yet on disk.
  bool ok = WriteFd(fd, prefix) && WriteFd(fd, data) && ::fsync(fd) == 0;
  // Saved before close and logging, which may change errno.
  int err = errno;
  // Some file systems report a failed write only on close, so this counts too, but an earlier
  // error is the one logged.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    Fail("cannot write", path, std::strerror(err));
    ::unlink(tmp.c_str());
    return false;
  }
  return CommitTemp(tmp, path);
}
}  // namespace

// True for regular files only, following links; a folder or a path that can't be examined gives
// false.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Gives -1 when the size can't be read, so an empty file (0) stays distinct from a missing one.
int64_t Size(const std::string& path) {
  std::error_code ec;
  auto n = fs::file_size(path, ec);
  return ec ? -1 : static_cast<int64_t>(n);
}

bool ReadAllBytes(const std::string& path, std::string& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is an expected answer and returns false without a log line.
    if (errno != ENOENT) Fail("cannot read", path, std::strerror(errno));
    return false;
  }
  struct stat st {};
  const bool statted = ::fstat(fd, &st) == 0;
  // Opening a folder for reading succeeds on POSIX systems, so it has to be refused here.
  if (statted && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Fail("cannot read", path, "is a folder");
    return false;
  }
  // A regular file is read straight into the string at the size fstat gave and the read ends there, with
  // no extra read to find the end (bytes appended after the fstat are not seen; a file cut short in the
  // meantime gives what is left). Files of unknown size (pipes, /proc) are read on, growing the string,
  // until the end.
  const bool sized = statted && S_ISREG(st.st_mode) && st.st_size > 0;
  const size_t want = sized ? static_cast<size_t>(st.st_size) : 0;
  out.resize(sized ? want : 16 * 1024);
  size_t got = 0;
  // For a known size the loop stops at exactly that many bytes. An empty file has no known size by
  // the test above, so it takes one read that returns 0.
  while (!(sized && got == want)) {
    // Reached with a full buffer only when the size is unknown: 16 KiB grows to 32, then 64.
    if (got == out.size()) out.resize(got * 2);
    ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read", path, std::strerror(errno));
      ::close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  // Trims the unused part of the buffer, or the missing tail of a file that was cut short.
  out.resize(got);
  ::close(fd);
  return true;
}

bool ReadAllText(const std::string& path, std::string& out) {
  if (!ReadAllBytes(path, out)) return false;
  // Removes one leading byte order mark; a file shorter than three bytes simply does not match.
  if (std::string_view(out).substr(0, 3) == kBom) out.erase(0, 3);
  return true;
}

bool WriteAllBytes(const std::string& path, std::string_view bytes) { return WriteAtomic(path, {}, bytes); }

bool WriteAllText(const std::string& path, std::string_view text, Bom bom) {
  return WriteAtomic(path, bom == Bom::Yes ? kBom : std::string_view(), text);
}

// Creates the file if needed. O_APPEND puts each write at the current end, even if another process
// has added to the file. After a failure, part of the text may already be in it.
bool AppendAllText(const std::string& path, std::string_view text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    Fail("cannot append to", path, std::strerror(errno));
    return false;
  }
  bool ok = WriteFd(fd, text);
  int err = errno;
  ::close(fd);
  if (!ok) Fail("cannot append to", path, std::strerror(err));
  return ok;
}

bool Copy(const std::string& from, const std::string& to, bool overwrite) {
  if (!Exists(from)) {
    Fail("cannot copy", from, "no such file");
    return false;
  }
  if (!overwrite && Exists(to)) {
    Fail("cannot copy to", to, "file exists");
    return false;
  }
  std::string tmp = TempPath(to);
  std::error_code ec;
  // Overwriting is allowed here because the target is the temporary name, where an interrupted run
  // may have left a file. The caller's overwrite choice was settled above.
  fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    Fail("cannot copy to", to, ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  // Flushes the copied data before the rename, as WriteAtomic does. If the file can't be opened
  // again, the copy goes on without it.
  int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return CommitTemp(tmp, to);
}

bool Move(const std::string& from, const std::string& to, bool overwrite) {
  if (!Exists(from)) {
    Fail("cannot move", from, "no such file");
    return false;
  }
  if (!overwrite && Exists(to)) {
    Fail("cannot move to", to, "file exists");
    return false;
  }
  if (::rename(from.c_str(), to.c_str()) == 0) {
    SyncFolder(ParentOf(to));
    return true;
  }
  // EXDEV means the two paths are on different file systems, where only copying and deleting will
  // do. Other errors are final.
  if (errno != EXDEV) {
    Fail("cannot move to", to, std::strerror(errno));
    return false;
  }
  // The source is deleted only after the copy has been committed. If that delete fails the result
  // is false, with the file present in both places.
  return Copy(from, to, true) && Delete(from);
}

bool Delete(const std::string& path) {
  // An already missing file counts as deleted, so calling this twice is fine.
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  Fail("cannot delete", path, std::strerror(errno));
  return false;
}

bool CreateDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // The outcome is judged by whether the folder is there now, so one that already existed is a
  // success.
  if (fs::is_directory(path, ec)) return true;
  Fail("cannot create folder", path, ec ? ec.message() : "a file is in the way");
  return false;
}

bool DeleteDirectory(const std::string& path, bool recursive) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return true;
  if (recursive) {
    fs::remove_all(path, ec);
  } else {
    // Removes an empty folder only; one with entries gives an error and is left alone.
    fs::remove(path, ec);
  }
  if (ec) {
    Fail("cannot delete folder", path, ec.message());
    return false;
  }
  return true;
}

namespace {
template <class Pred>
std::vector<std::string> List(const std::string& dir, bool recursive, Pred keep) {
  std::vector<std::string> out;
  std::error_code ec;
  // A missing folder gives an empty list and no log line.
  if (!fs::is_directory(dir, ec)) return out;
  // Trailing slashes go, so "data/" lists "data/a.txt" and not "data//a.txt"; a lone "/" is kept.
  std::string base = dir;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  auto add = [&](const fs::directory_entry& e) {
    if (keep(e)) out.push_back(e.path().string());  // base + "/" + name, as iterated from base
  };
  if (recursive) {
    // Advances through increment(ec), since ++ would throw. An error ends the walk and is logged
    // below, and the entries found so far are still returned.
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      add(*it);
    }
  } else {
    for (auto it = fs::directory_iterator(base, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
      add(*it);
    }
  }
  if (ec) Fail("cannot list", dir, ec.message());
  // Directory order is unspecified, so sorting by path makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

std::vector<std::string> ListFiles(const std::string& dir, bool recursive) {
  return List(dir, recursive, [](const fs::directory_entry& e) {
    // Local to each entry: one whose type can't be read is left out without ending the walk.
    std::error_code ec;
    return e.is_regular_file(ec);
  });
}

std::vector<std::string> ListDirectories(const std::string& dir, bool recursive) {
  return List(dir, recursive, [](const fs::directory_entry& e) {
    std::error_code ec;
    return e.is_directory(ec);
  });
}

}  // namespace engine::Files
