/*
 * Wraps OpenSSL's block codec. Decode strips white space and checks length and padding before the
 * call, then trims the bytes that padding adds.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

namespace engine::Base64 {

std::string Encode(std::string_view bytes) {
  // Four characters per started group of three bytes, plus one for the terminating NUL that
  // EVP_EncodeBlock writes and does not count: 4 bytes need 8 + 1.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

bool Decode(std::string_view text, std::string& out) {
  out.clear();
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    clean.push_back(c);
  }
  if (clean.size() % 4 != 0) return false;
  if (clean.empty()) return true;
  // Padding only at the very end, at most two characters.
  size_t pad = 0;
  while (pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
  // Without any '=' find returns npos, which passes. "a=bc" fails, as its '=' at index 1 lies
  // before the end.
  if (pad > 2 || clean.find('=') < clean.size() - pad) return false;
  // Three bytes per four characters: "QQ==" decodes to 3 bytes, and dropping 2 for the padding
  // leaves "A".
  std::string buf(clean.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(buf.data()),
                          reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
  if (n < 0) return false;
  // EVP_DecodeBlock counts the padding as zero bytes; drop them.
  buf.resize(static_cast<size_t>(n) - pad);
  out = std::move(buf);
  return true;
}

}  // namespace engine::Base64
