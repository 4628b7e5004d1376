#pragma once
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

// One build type's completeness entry of the package configuration: the files that the base package
// leaves to the asset update (build_out) and those kept out of it.
class PackCheckUnit {
 public:
  std::string pack_type;
  std::vector<std::string> exclude;
  std::vector<std::string> build_out;

  YELVO_RECORD(PackCheckUnit, pack_type, exclude, build_out)
};
