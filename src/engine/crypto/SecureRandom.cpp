/*
 * Draws bytes from OpenSSL's generator and spells each as two hexadecimal digits, high half first.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <vector>

namespace engine::SecureRandom {

std::string Hex(size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  // A request for zero bytes also returns "", without calling the generator.
  if (bytes == 0 || RAND_bytes(raw.data(), static_cast<int>(bytes)) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes * 2);
  for (unsigned char b : raw) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

}  // namespace engine::SecureRandom
