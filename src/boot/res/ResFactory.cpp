/*
 * Builds the resource object for a table entry: the entry's type picks the class, and the entry
 * supplies the dependencies and asset path it is made with.
 */
#include "boot/res/ResFactory.h"

#include "boot/res/AssetBundleRes.h"
#include "boot/res/AssetDatas.h"
#include "boot/res/AssetRes.h"
#include "boot/res/ResType.h"
#include "boot/res/ResourcesRes.h"
#include "boot/res/SceneRes.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"

std::shared_ptr<IRes> ResFactory::Create(const std::string& assetName) {
  const AssetData* d = AssetDatas::GetInstance().FindLowered(assetName);
  if (!d) {
    engine::Debug::LogWarning("Failed to Create Res. Not Find AssetData:" + assetName);
    return nullptr;
  }
  // Dependencies enter the loader here: lower-cased once, so every later look-up takes them as they are.
  std::vector<std::string> depends;
  depends.reserve(d->mDepends.size());
  for (const auto& dep : d->mDepends) depends.push_back(engine::Utf8::ToLower(dep));
  const std::string bundle = depends.empty() ? std::string() : depends[0];
  switch (d->mType) {
    // Only a bundle gets the full dependency list; an asset or scene gets the first name alone as
    // its bundle, "" when the entry has none.
    case ResType::AssetBundle: return std::make_shared<AssetBundleRes>(assetName, depends);
    case ResType::ABAsset: return std::make_shared<AssetRes>(assetName, bundle, d->mAssetPath);
    case ResType::ABScene: return std::make_shared<SceneRes>(assetName, bundle, d->mAssetPath);
    case ResType::Internal: return std::make_shared<ResourcesRes>(assetName, d->mAssetPath);
    default: break;
  }
  // Types without a case above end here, so a new ResType needs its own case before it can be
  // created.
  engine::Debug::LogWarning("Invalid assetType :" + engine::NumberFormat::ToString(static_cast<int64_t>(d->mType)));
  return nullptr;
}
