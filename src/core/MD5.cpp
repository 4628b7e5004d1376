/*
 * Wraps the engine's MD5 for files and texts, turning failure or absent input into none, and
 * offers a plain bytes-to-hexadecimal conversion.
 */
#include "core/MD5.h"

#include "engine/base/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/store/Files.h"

namespace Orv {

std::optional<std::string> MD5::BuildFileMd5(const std::string& filePath) {
  if (!engine::Files::Exists(filePath)) {
    engine::Debug::LogError("MD5.BuildFileMd5: cannot read " + filePath);
    return std::nullopt;
  }
  std::string hex = engine::Md5::HexOfFile(filePath);
  if (hex.empty()) return std::nullopt;  // the engine has logged why
  return hex;
}

std::string MD5::FormatMD5(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Read as unsigned, since a negative char would index outside the digits. The high half comes
  // first: byte 0x3F gives "3f".
  for (unsigned char b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

std::optional<std::string> MD5::GetStringMd5(const std::optional<std::string>& text) {
  // Only an absent text gives none; an empty one is still digested.
  if (!text) return std::nullopt;
  return engine::Md5::Hex(*text);
}

}  // namespace Orv
