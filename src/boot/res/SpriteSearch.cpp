/*
 * Finds which resource must be loaded to obtain a sprite, using the asset tables.
 */
#include "boot/res/SpriteSearch.h"

#include "boot/res/AssetDatas.h"
#include "boot/res/ResType.h"
#include "engine/text/Utf8.h"

std::optional<std::string> SpriteSearch::GetSpriteDepend(const std::string& spriteName) {
  return FromLowered(engine::Utf8::ToLower(spriteName));
}

std::optional<std::string> SpriteSearch::FromLowered(const std::string& lowerName) {
  const AssetData* d = AssetDatas::GetInstance().FindLowered(lowerName);
  if (!d) return std::nullopt;
  // A sprite entry without dependencies gives an empty string, which differs from none (name
  // unknown).
  if (d->mType == ResType::Sprite) return d->mDepends.empty() ? std::string() : d->mDepends[0];
  return d->mAssetName;
}
