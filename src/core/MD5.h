#pragma once
// The digests the game needs: of a downloaded file (asset update) and of a text (account login), as
// lower-case hexadecimal. A file that cannot be read gives none and an error line.
#include <optional>
#include <string>
#include <string_view>

namespace Orv {

class MD5 {
 public:
  static std::optional<std::string> BuildFileMd5(const std::string& filePath);
  static std::string FormatMD5(std::string_view bytes);
  static std::optional<std::string> GetStringMd5(const std::optional<std::string>& text);
};

}  // namespace Orv
