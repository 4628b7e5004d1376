#pragma once
#include <optional>
#include <string>
#include <vector>

#include "boot/res/FileData.h"
#include "engine/scene/Fields.h"

// The project manifest: every asset file of a content version.
class ProjectManifest {
 public:
  std::string Versions;
  std::vector<FileData> DataList;

  YELVO_RECORD(ProjectManifest, Versions, DataList)

  // Reads a manifest and checks every entry: a digest of 32 lower-case hex digits and a finite size of
  // at least 0. Text that does not parse, or any bad entry, logs an error naming `what` (the file) and the
  // entry, and gives no manifest: a file checked against a wrong digest could never be trusted.
  static std::optional<ProjectManifest> Parse(const std::string& text, const std::string& what);
  static bool IsDigestText(const std::string& s);
};
