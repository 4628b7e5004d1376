#pragma once
// The text cipher of the game: XXTEA on byte arrays (the common byte-array convention: bytes packed
// into little-endian 32-bit words with the byte length appended as a last word; the key is the UTF-8
// bytes of the key text cut or zero-padded to 16 bytes) with Base64, and the wrapper that readers of
// marked text assets call: a text starting with "JIAMI" is the marker followed by the Base64 of the
// enciphered UTF-8 bytes; any other text passes through unchanged.
//
// The key, the key-schedule constant and the round base come from the settings ("text_cipher_key",
// "cipher_delta", "cipher_rounds_base"); the key is a secret and never appears in a log line.
// A marked text that does not decipher (bad Base64, an inconsistent length) is reported corrupt:
// TryOrvDecrypt answers false, OrvDecrypt the empty text, both with an error line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orv {

class XXTEA {
 public:
  static constexpr std::string_view PRE = "JIAMI";

  static std::string KEY();
  static uint32_t delta();
  static uint32_t roundsBase();

  static bool IsOrvEncrypt(std::string_view text);
  static std::string OrvDecrypt(const std::string& text);
  static bool TryOrvDecrypt(const std::string& text, std::string& out);
  static std::string OrvEncrypt(const std::string& text);

  // The published cipher on bytes with a byte (or text) key; Decrypt answers none when the deciphered
  // length word is inconsistent.
  static std::string Encrypt(std::string_view data, std::string_view key);
  static std::optional<std::string> Decrypt(std::string_view data, std::string_view key);
  static std::string EncryptToBase64String(std::string_view data, std::string_view key);
  static std::optional<std::string> DecryptBase64String(std::string_view base64, std::string_view key);
  static std::optional<std::string> DecryptToString(std::string_view data, std::string_view key) {
    return Decrypt(data, key);
  }
  static std::optional<std::string> DecryptBase64StringToString(std::string_view base64, std::string_view key) {
    return DecryptBase64String(base64, key);
  }
};

}  // namespace Orv
