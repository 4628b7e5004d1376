/*
 * Builds the character-to-sprite tables on first use and answers lookups from them.
 */
#include "ui/UserBMFontDefine.h"

namespace Orv {

const std::vector<std::map<std::string, std::string>>& UserBMFontDefine::font_sprites_list() {
  // Fixed data, built once.
  static const std::vector<std::map<std::string, std::string>> fonts = [] {
    std::vector<std::map<std::string, std::string>> f(2);
    // Digit 7 becomes "ui_combo_num_7" in the first font and "ui_build_time_7" in the second.
    for (int d = 0; d <= 9; ++d) {
      const std::string digit(1, static_cast<char>('0' + d));
      f[0][digit] = "ui_combo_num_" + digit;
      f[1][digit] = "ui_build_time_" + digit;
    }
    f[1][":"] = "ui_build_time_10";
    return f;
  }();
  return fonts;
}

std::string UserBMFontDefine::SpriteOf(FONT_TYPE font, const std::string& ch) {
  const auto& fonts = font_sprites_list();
  // The enum value is the table index, so a new font type needs its table at the same place;
  // without one it yields an empty name.
  const auto index = static_cast<size_t>(font);
  if (index >= fonts.size()) return {};
  auto it = fonts[index].find(ch);
  return it == fonts[index].end() ? std::string() : it->second;
}

}  // namespace Orv
