#pragma once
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
};
