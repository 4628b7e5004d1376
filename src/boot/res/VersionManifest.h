#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

// The version manifest of a set of asset files: build stamp, content version (a decimal integer as
// text), where the project manifest and the next version manifest lie, and the reward record text.
class VersionManifest {
 public:
  int64_t NameVersion = 0;
  std::string Versions;
  std::string projectManifestUrl;
  std::string versionManifestUrl;
  std::string hot;

  YELVO_RECORD(VersionManifest, NameVersion, Versions, projectManifestUrl, versionManifestUrl, hot)
};
