#pragma once
// The package settings of the built-in text asset "pack_bundle_config": build type ("main"/"sub"),
// build mode ("release"/"prepare"/"debug"), resource mode ("base"/"full") and package language. Read
// fresh on every Load; nothing caches it.
#include <string>

#include "engine/scene/Fields.h"

class PackConfigVO {
 public:
  std::string PackType;
  std::string PackMode;
  std::string ResMode;
  std::string Language = "en";

  // The record of the asset, or the defaults (empty texts, language "en") when it is missing; a text
  // that does not parse logs an error and also gives the defaults.
  static PackConfigVO Load();

  YELVO_RECORD(PackConfigVO, PackType, PackMode, ResMode, Language)
};
