/*
 * Parses the manifest text as one record, then walks its entries and gives up at the first bad
 * one.
 */
#include "boot/res/ProjectManifest.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/json/Json.h"

bool ProjectManifest::IsDigestText(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::optional<ProjectManifest> ProjectManifest::Parse(const std::string& text, const std::string& what) {
  auto pm = engine::json::ParseRecord<ProjectManifest>(text, what);
  if (!pm) return std::nullopt;
  for (const FileData& f : pm->DataList) {
    // The isfinite test is needed beside the sign test: NaN < 0 is false, so a NaN size would pass
    // the latter.
    if (!IsDigestText(f.Md5) || !std::isfinite(f.Size) || f.Size < 0) {
      engine::Debug::LogError(what + ": bad entry \"" + f.Name + "\" (digest \"" + f.Md5 + "\" or size); the manifest is not used");
      return std::nullopt;
    }
  }
  return pm;
}
