/*
 * Builds an atlas from the PNG files of a folder and hands out sprites by name. Load maps
 * lower-cased names to picture paths without reading the pictures; GetSprite reads a picture's
 * size when asked and registers it in the sprite catalog.
 */
#include "boot/res/AtlasAsset.h"

#include "engine/assets/Assets.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/text/Utf8.h"

namespace {
bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// "origin:file" of Assets::Locate as a readable file path; "" for a file inside a bundle.
std::string FileOnDisk(const std::string& located) {
  size_t colon = located.find(':');
  if (colon == std::string::npos) return {};
  // "data:Atlas/Ui/btn.png" becomes "data/Atlas/Ui/btn.png".
  std::string origin = located.substr(0, colon), file = located.substr(colon + 1);
  if (EndsWith(origin, ".zip")) return {};
  return origin + "/" + file;
}
}  // namespace

bool AtlasAsset::DescribePicture(const std::string& assetPath, engine::SpriteInfo& out) {
  std::string located = engine::Assets::Locate("bytes", assetPath);
  std::string file = FileOnDisk(located);
  int w = 0, h = 0;
  // On failure out is left untouched, since it is written only after the size is known.
  if (file.empty() || !engine::SpriteCatalog::ReadPngSize(file, w, h)) return false;
  out = engine::SpriteInfo{};
  out.width = w;
  out.height = h;
  out.texture = file;
  out.textureRect = engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
  return true;
}

std::shared_ptr<AtlasAsset> AtlasAsset::Load(const std::string& folder) {
  auto atlas = std::make_shared<AtlasAsset>();
  atlas->folder_ = folder;
  for (const std::string& p : engine::Assets::List(folder)) {
    std::string located = engine::Assets::Locate("bytes", p);
    if (!EndsWith(engine::Utf8::ToLower(located), ".png")) continue;
    size_t slash = p.rfind('/');
    std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    // Of two names equal but for case the first stays. Without a colon, find gives npos, and npos
    // + 1 wraps to 0, which keeps the whole text.
    atlas->sprites_.emplace(engine::Utf8::ToLower(name), located.substr(located.find(':') + 1));
  }
  if (atlas->sprites_.empty()) return nullptr;
  return atlas;
}

engine::Sprite AtlasAsset::GetSprite(const std::string& name) const {
  auto it = sprites_.find(engine::Utf8::ToLower(name));
  if (it == sprites_.end()) return {};
  engine::SpriteInfo info;
  // A picture that cannot be described is not registered, but the caller still gets a sprite of
  // that name; only an unknown name gives an empty one.
  if (DescribePicture(it->second, info)) engine::SpriteCatalog::Register(name, info);
  return engine::Sprite(name);
}
