#pragma once
// A row of the constants table "ConfigConstant": versionType 0 applies to both builds, 1 the main
// build, 2 the word-game-only build; android is the value everywhere but iOS.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IConfigConstant {
 public:
  int32_t id = 0;
  bool status = true;
  int32_t versionType = 0;
  std::string key;
  std::string android;
  std::string ios;

  YELVO_RECORD(IConfigConstant, id, status, versionType, key, android, ios)
};
