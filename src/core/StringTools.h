#pragma once
// Text splitting and MD5 digest texts shared by several features.
#include <optional>
#include <string>
#include <vector>

namespace Orv {

class StringTools {
 public:
  // True for an absent, empty or white-space-only text.
  static bool isNull(const std::optional<std::string>& text);
  // The parts between separators, empty parts dropped.
  static std::vector<std::string> SplitString(const std::string& text, char separator);
  // The parts (empty ones dropped) as 32-bit integers; an empty list for blank text. None (logged) when
  // a part is not a number: no partial list.
  static std::optional<std::vector<int>> SplitInt(const std::optional<std::string>& text, char separator);
  static std::optional<std::vector<float>> SplitFloat(const std::optional<std::string>& text, char separator);
  // The MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits; "" for an absent or empty text.
  static std::string Md5(const std::optional<std::string>& text);
  // The same digest text (the digest object of the original is the MD5 function itself here).
  static std::string GetMd5Hash(const std::string& text);
  // Whether the text's digest equals the given digest text, ignoring case.
  static bool VerifyMd5Hash(const std::string& text, const std::string& hash);
};

}  // namespace Orv
