#pragma once
// The completeness list of "pack_bundle_config": one PackCheckUnit per build type.
#include <string>
#include <vector>

#include "boot/PackCheckUnit.h"
#include "engine/scene/Fields.h"

class PackConfigCheckVO {
 public:
  std::string PackType;
  std::string PackMode;
  std::string PackPlatform;
  std::vector<PackCheckUnit> PackList;

  // As PackConfigVO::Load: empty texts and an empty list when the asset is missing.
  static PackConfigCheckVO Load();

  YELVO_RECORD(PackConfigCheckVO, PackType, PackMode, PackPlatform, PackList)
};
