#pragma once
// One entry of an asset table: an asset's kind, its name as the asset build wrote it, its path among
// the built-in resources (kind Internal; for bundle contents the entry inside the bundle) and the names
// it depends on (a bundle's bundles; for ABAsset/ABScene the holding bundle first; for Sprite the
// texture or atlas that holds it).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

class AssetData {
 public:
  int16_t mType = 0;
  std::string mAssetName;
  std::string mAssetPath;
  std::vector<std::string> mDepends;

  AssetData() = default;
  AssetData(std::string name, int16_t type, std::vector<std::string> depends, std::string path)
      : mType(type), mAssetName(std::move(name)), mAssetPath(std::move(path)), mDepends(std::move(depends)) {}

  const std::string& AssetName() const { return mAssetName; }
  int16_t AssetType() const { return mType; }
  const std::vector<std::string>& Depends() const { return mDepends; }

  YELVO_RECORD(AssetData, mType, mAssetName, mAssetPath, mDepends)
};
