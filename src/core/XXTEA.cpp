/*
 * Turns text into marked cipher text and back. Encryption packs the bytes into words with their
 * length, enciphers them, encodes the result as Base64 and puts the marker in front; decryption
 * takes the same steps backwards and checks the length at the end. Key and cipher constants are
 * fetched from the settings on use, so both directions need the same settings.
 */
#include "core/XXTEA.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/app/Settings.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Xxtea.h"

namespace Orv {

namespace {

std::vector<uint32_t> ToWords(std::string_view data, bool includeLength) {
  size_t n = (data.size() + 3) / 4;
  std::vector<uint32_t> v(includeLength ? n + 1 : n, 0);
  // Byte i goes into word i / 4 at bit 8 * (i % 4), so byte 5 lands in word 1, shifted by 8. The
  // cast to unsigned char stops bytes from 0x80 up from spreading their sign into the higher bits.
  for (size_t i = 0; i < data.size(); ++i)
    v[i >> 2] |= static_cast<uint32_t>(static_cast<unsigned char>(data[i])) << ((i & 3) << 3);
  if (includeLength) v[n] = static_cast<uint32_t>(data.size());
  return v;
}

std::optional<std::string> ToBytes(const std::vector<uint32_t>& v, bool includeLength) {
  size_t n = v.size() << 2;
  if (includeLength) {
    if (v.empty()) return std::nullopt;
    const size_t m = v.back();
    // For three words n is 12, so only lengths 5 to 8 pass, just those that ToWords packs into two
    // data words. This also keeps the loop below within v.
    if (n < 4 || m + 4 > n || m + 7 < n) return std::nullopt;  // the length word must fit the last block
    n = m;
  }
  std::string out(n, '\0');
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>((v[i >> 2] >> ((i & 3) << 3)) & 0xFF);
  return out;
}

// Bytes after the 16th have no effect, so keys that share their first 16 bytes act alike.
void KeyWords(std::string_view key, uint32_t out[4]) {
  std::string k(key.substr(0, 16));
  k.resize(16, '\0');
  auto words = ToWords(k, false);
  for (int i = 0; i < 4; ++i) out[i] = words[static_cast<size_t>(i)];
}

engine::Xxtea Cipher() { return engine::Xxtea(XXTEA::delta(), XXTEA::roundsBase()); }

}  // namespace

std::string XXTEA::KEY() {
  if (!engine::Settings::Has("text_cipher_key")) {
    engine::Debug::LogError("XXTEA: the setting text_cipher_key is missing; marked texts cannot be read");
    return {};
  }
  return engine::Settings::GetString("text_cipher_key");
}

uint32_t XXTEA::delta() { return engine::Settings::GetUInt32("cipher_delta", engine::Xxtea::kDefaultDelta); }
uint32_t XXTEA::roundsBase() {
  return engine::Settings::GetUInt32("cipher_rounds_base", engine::Xxtea::kDefaultRoundsBase);
}

std::string XXTEA::Encrypt(std::string_view data, std::string_view key) {
  if (data.empty()) return {};
  auto v = ToWords(data, true);
  uint32_t k[4];
  KeyWords(key, k);
  Cipher().Encrypt(v.data(), v.size(), k);
  // With includeLength false ToBytes has no failing path, so the result can be dereferenced
  // unchecked. Five input bytes make two data words and a length word, so 12 bytes come out.
  return *ToBytes(v, false);
}

std::optional<std::string> XXTEA::Decrypt(std::string_view data, std::string_view key) {
  if (data.empty()) return std::string();
  auto v = ToWords(data, false);  // a partial last word is zero-filled
  uint32_t k[4];
  KeyWords(key, k);
  Cipher().Decrypt(v.data(), v.size(), k);
  return ToBytes(v, true);
}

std::string XXTEA::EncryptToBase64String(std::string_view data, std::string_view key) {
  return engine::Base64::Encode(Encrypt(data, key));
}

std::optional<std::string> XXTEA::DecryptBase64String(std::string_view base64, std::string_view key) {
  std::string bytes;
  if (!engine::Base64::Decode(base64, bytes)) return std::nullopt;
  return Decrypt(bytes, key);
}

// substr cuts at the end of the text, so a text shorter than the marker simply compares unequal.
bool XXTEA::IsOrvEncrypt(std::string_view text) { return text.substr(0, PRE.size()) == PRE; }

bool XXTEA::TryOrvDecrypt(const std::string& text, std::string& out) {
  if (!IsOrvEncrypt(text)) {
    out = text;
    return true;
  }
  auto plain = DecryptBase64String(std::string_view(text).substr(PRE.size()), KEY());
  if (!plain) {
    engine::Debug::LogError("XXTEA: a marked text is corrupt and cannot be deciphered");
    out.clear();
    return false;
  }
  out = std::move(*plain);
  return true;
}

std::string XXTEA::OrvDecrypt(const std::string& text) {
  std::string out;
  // The result can be ignored because a failure has already emptied out.
  TryOrvDecrypt(text, out);
  return out;
}

std::string XXTEA::OrvEncrypt(const std::string& text) {
  // A text that carries the marker is returned as it is, so a second call does not encipher it
  // again.
  if (IsOrvEncrypt(text)) return text;
  return std::string(PRE) + EncryptToBase64String(text, KEY());
}

}  // namespace Orv
