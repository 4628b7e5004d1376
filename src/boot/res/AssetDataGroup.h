#pragma once
// One asset table ("resourcesWrap", "defaultWrap"): its key and its entries in build order, with an
// index by lower-cased asset name. The index is never stored; refreshDictionary rebuilds it after a
// table has been read.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "boot/res/AssetData.h"
#include "engine/scene/Fields.h"

class AssetDataGroup {
 public:
  std::string mKey;
  std::vector<AssetData> mAssetDataArray;

  AssetDataGroup() = default;
  explicit AssetDataGroup(std::string key) : mKey(std::move(key)) {}

  // Used by the asset build: a new lower-cased name is appended and indexed; a name already present
  // keeps its entry (silently when that entry is a sprite, otherwise with a warning naming both paths).
  void AddAssetData(const std::string& assetName, int16_t assetType, const std::vector<std::string>& depends,
                    const std::string& assetPath);
  // The entry of a name in any case; null when there is none.
  const AssetData* GetAssetData(const std::string& assetName) const;
  // The same for a name the loader has already lower-cased.
  const AssetData* FindLowered(const std::string& lowerName) const;
  void refreshDictionary();

  YELVO_RECORD(AssetDataGroup, mKey, mAssetDataArray)

 private:
  std::unordered_map<std::string, size_t> assetData;  // lower-cased name -> position in the array
};
