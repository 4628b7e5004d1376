/*
 * Keeps an array of entries and a lower-cased name index in step, so that lookups ignore letter
 * case. The returned pointers point into the array, and a later AddAssetData may move it and leave
 * them dangling.
 */
#include "boot/res/AssetDataGroup.h"

#include "boot/res/ResType.h"
#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

void AssetDataGroup::AddAssetData(const std::string& assetName, int16_t assetType,
                                  const std::vector<std::string>& depends, const std::string& assetPath) {
  const std::string key = engine::Utf8::ToLower(assetName);
  auto it = assetData.find(key);
  if (it != assetData.end()) {
    const AssetData& present = mAssetDataArray[it->second];
    if (present.mType != ResType::Sprite) {
      engine::Debug::LogWarning("Asset Repetition of Name :" + assetName + " Key : " + mKey + " \n path1: " +
                                assetPath + " \n path2: " + present.mAssetPath);
    }
    return;
  }
  // The size before the append is the new entry's position: with 3 entries present the name maps
  // to 3. Swapping the two lines would index one too far.
  assetData.emplace(key, mAssetDataArray.size());
  mAssetDataArray.emplace_back(assetName, assetType, depends, assetPath);
}

const AssetData* AssetDataGroup::GetAssetData(const std::string& assetName) const {
  return FindLowered(engine::Utf8::ToLower(assetName));
}

const AssetData* AssetDataGroup::FindLowered(const std::string& lowerName) const {
  auto it = assetData.find(lowerName);
  return it == assetData.end() ? nullptr : &mAssetDataArray[it->second];
}

void AssetDataGroup::refreshDictionary() {
  assetData.clear();
  // try_emplace keeps the first of two equal names, as AddAssetData does.
  for (size_t i = 0; i < mAssetDataArray.size(); ++i)
    assetData.try_emplace(engine::Utf8::ToLower(mAssetDataArray[i].mAssetName), i);
}
