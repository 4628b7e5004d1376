#pragma once
// Where sprite names find their sizes: entries registered in code (tests, tools, the asset layer), then
// the resolvers (the asset layer installs one that reads its tables), then PNG files named
// <folder>/<name>.png in the search folders. Answers are cached per name, misses included, until the
// catalog changes. Clear() (run by the engine reset) drops registered entries and the cache but keeps
// resolvers and folders.
#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteCatalog {
 public:
  using Resolver = std::function<bool(const std::string& name, SpriteInfo& out)>;

  static void Register(const std::string& name, SpriteInfo info);
  static const SpriteInfo* Find(const std::string& name);
  static void AddResolver(std::string key, Resolver r);  // replaces a resolver of the same key
  static void AddSearchFolder(const std::string& dir);
  static void Clear();

  // Width and height from a PNG file's header; false when it is not a readable PNG.
  static bool ReadPngSize(const std::string& path, int& width, int& height);
};

}  // namespace engine
