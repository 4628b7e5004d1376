#pragma once
// The digit fonts: for each font type, the sprite that draws each character. Every sprite lies in the
// atlas "font_num_atlas"; a character a font does not list has no sprite there.
#include <map>
#include <string>
#include <vector>

namespace Orv {

class UserBMFontDefine {
 public:
  enum class FONT_TYPE { NORMAL = 0, BUILD = 1 };
  static constexpr const char* kAtlas = "font_num_atlas";

  // Indexed by FONT_TYPE: character (one UTF-8 character) to sprite name.
  static const std::vector<std::map<std::string, std::string>>& font_sprites_list();
  // The sprite of a character in a font; empty when it has none.
  static std::string SpriteOf(FONT_TYPE font, const std::string& ch);
};

}  // namespace Orv
