#pragma once
#include <optional>
#include <string>

class SpriteSearch {
 public:
  // The resource that holds a sprite: the atlas or texture of a sprite entry, the entry's own name for
  // any other kind (a picture used as a sprite); none when no asset table knows the name.
  static std::optional<std::string> GetSpriteDepend(const std::string& spriteName);
  // The same for a name already lower-cased.
  static std::optional<std::string> FromLowered(const std::string& lowerName);
};
