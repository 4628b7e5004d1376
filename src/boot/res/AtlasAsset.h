#pragma once
// A sprite atlas of the built-in resources: a folder under "Atlas/" whose PNG files are its sprites
// ("Atlas/ui_common/btn_ok.png" is sprite "btn_ok" of atlas "ui_common"). The asset tables list each
// sprite with its atlas as first dependency; the renderer draws a sprite from its own picture.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"

class AtlasAsset {
 public:
  // Null when the folder holds no picture.
  static std::shared_ptr<AtlasAsset> Load(const std::string& folder);

  const std::string& folder() const { return folder_; }
  size_t spriteCount() const { return sprites_.size(); }
  // The sprite of that name (any letter case), registered with the sprite catalog; none when the
  // atlas has no such sprite.
  engine::Sprite GetSprite(const std::string& name) const;

  // Catalog entry for a whole picture (size from the PNG header, pivot in the middle).
  static bool DescribePicture(const std::string& assetPath, engine::SpriteInfo& out);

 private:
  std::string folder_;
  std::unordered_map<std::string, std::string> sprites_;  // lower-cased name -> picture path with extension
};
