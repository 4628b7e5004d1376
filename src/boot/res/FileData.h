#pragma once
#include <string>

#include "engine/scene/Fields.h"

// One asset file of a project manifest: its name (relative to the persistent data folder and to the
// manifest's base address), its MD5 digest and its size in KiB.
class FileData {
 public:
  std::string Name;
  std::string Md5;
  float Size = 0;

  YELVO_RECORD(FileData, Name, Md5, Size)
};
