#pragma once
// Where the asset update may write. File names in a project manifest come from the asset server, so
// they are checked before any of them becomes a path: only plain relative names ("Config/Item.json")
// are accepted — no empty or "." / ".." parts, no leading '/', no backslash, no drive letter or other
// ':' and no control characters — and the names the update keeps for itself (the manifests, the
// download lock, the add-resources tag and anything under the download folder) are refused. A
// resolved path must also stay inside its folder after links are followed and must never be the
// preference store (Paths::PrefsFile and its journal files).
#include <optional>
#include <string>
#include <string_view>

class HotPatchPath {
 public:
  // Whether a manifest file name is acceptable as a path under the persistent and download folders.
  static bool IsPlainRelativeName(std::string_view name);
  // root + "/" + name when the name is plain and the result, links followed, lies inside root and is
  // not the store; none otherwise (logged).
  static std::optional<std::string> Resolve(const std::string& root, std::string_view name);
  // Whether the path, links followed, is the preference store or one of its journal files.
  static bool IsStoreFile(const std::string& path);
};
