/*
 * Looks an asset name up in the asset tables and builds the resource object for its type. An
 * unknown name, or a type without a case here such as Sprite, logs a warning and gives null, so
 * callers must check the result.
 */
#include "boot/ResFactory.h"

#include "boot/AssetBundleRes.h"
#include "boot/AssetDatas.h"
#include "boot/AssetRes.h"
#include "boot/ResType.h"
#include "boot/ResourcesRes.h"
#include "boot/SceneRes.h"
#include "engine/app/Log.h"
#include "engine/text/NumberFormat.h"

std::shared_ptr<IRes> ResFactory::Create(const std::string& assetName) {
  const AssetData* d = AssetDatas::GetInstance().GetAssetData(assetName, "");
  if (!d) {
    engine::Debug::LogWarning("Failed to Create Res. Not Find AssetData:" + assetName);
    return nullptr;
  }
  // The first dependency is taken as the bundle that holds the asset: "a", "b" gives "a", and no
  // dependencies give an empty name. Only AssetBundle takes the whole list.
  const std::string bundle = d->mDepends.empty() ? std::string() : d->mDepends[0];
  switch (d->mType) {
    case ResType::AssetBundle: return std::make_shared<AssetBundleRes>(assetName, d->mDepends);
    case ResType::ABAsset: return std::make_shared<AssetRes>(assetName, bundle, d->mAssetPath);
    case ResType::ABScene: return std::make_shared<SceneRes>(assetName, bundle, d->mAssetPath);
    case ResType::Internal: return std::make_shared<ResourcesRes>(assetName, d->mAssetPath);
    default: break;
  }
  engine::Debug::LogWarning("Invalid assetType :" + engine::NumberFormat::ToString(static_cast<int64_t>(d->mType)));
  return nullptr;
}
