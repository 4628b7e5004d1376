/*
 * Turns a file name from an update manifest into a path that may be written, or refuses it.
 * Resolve checks the text of the name first, then walks its parts on disk, and last compares the
 * canonical forms of the folder and the joined path. The first check that fails logs a line and
 * ends with none. Nothing is kept between calls, so links and folders are looked at afresh each
 * time.
 */
#include "boot/HotPatchPath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/store/Paths.h"

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string_view s) {
  std::string out(s);
  // Taking each byte as unsigned keeps std::tolower defined for bytes above 0x7f, which are
  // negative where char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Names of the update's own files, compared without case so that a case-insensitive file system
// cannot be used to reach them either.
bool IsReservedName(std::string_view name) {
  const std::string lower = Lower(name);
  // With no slash, find gives npos and the whole name is the first part, so "Download" is refused
  // as well as "download/a.json".
  const std::string first = lower.substr(0, lower.find('/'));
  return lower == "version.manifest" || lower == "project.manifest" || lower == "downloading.txt" ||
         lower == "needaddres.txt" || first == "download";
}

// weakly_canonical follows links in the part of the path that exists and only normalises the rest,
// so a file not yet written still gets a result. An empty path stands for an error, and callers
// must test for it.
fs::path Canonical(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  return ec ? fs::path() : c;
}

// Compares whole path elements, not characters: for root /data/res, the path /data/resource/a
// differs at its second name and is outside. The root itself is also refused, as nothing is left
// after the match.
bool Inside(const fs::path& root, const fs::path& path) {
  auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return r == root.end() && p != path.end();
}

}  // namespace

bool HotPatchPath::IsPlainRelativeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  size_t start = 0;
  // The "<=" catches a trailing slash: for "a/" the second round starts at 2, equal to the size,
  // finds an empty part and refuses the name.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return !IsReservedName(name);
}

bool HotPatchPath::IsStoreFile(const std::string& path) {
  const fs::path target = Canonical(path);
  if (target.empty()) return false;
  const std::string store = engine::Paths::PrefsFile();
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    if (Canonical(store + suffix) == target) return true;
  }
  return false;
}

std::optional<std::string> HotPatchPath::Resolve(const std::string& root, std::string_view name) {
  if (!IsPlainRelativeName(name)) {
    engine::Debug::LogError("[HotPatchManager] refused file name \"" + std::string(name) + "\": not a plain relative name");
    return std::nullopt;
  }
  const std::string joined = root + "/" + std::string(name);
  // A dangling link cannot be followed to see where it leads, so a name passing through one is refused.
  fs::path walk(root);
  for (const auto& part : fs::path(std::string(name))) {
    walk /= part;
    std::error_code ec;
    // symlink_status looks at the link itself while exists follows it, so both tests hold only for
    // a link without a target. A part that is simply missing is no link and passes, which lets new
    // files and folders be named.
    if (fs::is_symlink(fs::symlink_status(walk, ec)) && !fs::exists(walk, ec)) {
      engine::Debug::LogError("[HotPatchManager] refused file name \"" + std::string(name) + "\": it passes a dangling link");
      return std::nullopt;
    }
  }
  const fs::path base = Canonical(root);
  const fs::path target = Canonical(joined);
  if (base.empty() || target.empty() || !Inside(base, target)) {
    engine::Debug::LogError("[HotPatchManager] refused file name \"" + std::string(name) + "\": it leads out of " + root);
    return std::nullopt;
  }
  if (IsStoreFile(joined)) {
    engine::Debug::LogError("[HotPatchManager] refused file name \"" + std::string(name) + "\": it reaches the preference store");
    return std::nullopt;
  }
  // The path is returned as joined, not in canonical form, so the caller sees it under the root it
  // passed in.
  return joined;
}
