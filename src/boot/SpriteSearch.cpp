/*
 * Names the asset a sprite comes from: a Sprite entry's first dependency, otherwise the entry's
 * own name, and no value for an unknown sprite.
 */
#include "boot/SpriteSearch.h"

#include "boot/AssetDatas.h"
#include "boot/ResType.h"

std::optional<std::string> SpriteSearch::GetSpriteDepend(const std::string& spriteName) {
  const AssetData* d = AssetDatas::GetInstance().GetAssetData(spriteName, "");
  if (!d) return std::nullopt;
  if (d->mType == ResType::Sprite) return d->mDepends.empty() ? std::string() : d->mDepends[0];
  return d->mAssetName;
}
