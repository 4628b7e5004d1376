/*
 * Encrypts and decrypts a block of words in place. Decrypt undoes Encrypt's steps in reverse
 * order, so both sides need the same key, delta and round base.
 */
#include "engine/crypto/Xxtea.h"

namespace engine {
namespace {
inline uint32_t Mx(uint32_t y, uint32_t z, uint32_t sum, uint32_t p, uint32_t e, const uint32_t key[4]) {
  // The key word depends on position and round: p = 5 and e = 2 pick key[1 ^ 2], that is key[3].
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}
}  // namespace

void Xxtea::Encrypt(uint32_t* v, size_t n, const uint32_t key[4]) const {
  // Must come before Rounds, which divides by n.
  if (n < 2) return;
  uint32_t rounds = Rounds(n);
  uint32_t sum = 0;
  uint32_t z = v[n - 1];
  uint32_t y;
  while (rounds-- > 0) {
    sum += delta_;
    uint32_t e = (sum >> 2) & 3;
    size_t p;
    for (p = 0; p < n - 1; ++p) {
      y = v[p + 1];
      z = v[p] += Mx(y, z, sum, static_cast<uint32_t>(p), e, key);
    }
    // The block is treated as a ring: p is now n - 1, and the last word's right neighbour is the
    // first.
    y = v[0];
    z = v[n - 1] += Mx(y, z, sum, static_cast<uint32_t>(p), e, key);
  }
}

void Xxtea::Decrypt(uint32_t* v, size_t n, const uint32_t key[4]) const {
  if (n < 2) return;
  uint32_t rounds = Rounds(n);
  uint32_t sum = rounds * delta_;  // wraps, as the cipher expects
  uint32_t y = v[0];
  uint32_t z;
  while (rounds-- > 0) {
    uint32_t e = (sum >> 2) & 3;
    size_t p;
    for (p = n - 1; p > 0; --p) {
      z = v[p - 1];
      y = v[p] -= Mx(y, z, sum, static_cast<uint32_t>(p), e, key);
    }
    // Here p is 0, and the left neighbour wraps round to the last word, already restored in this
    // round.
    z = v[n - 1];
    y = v[0] -= Mx(y, z, sum, static_cast<uint32_t>(p), e, key);
    sum -= delta_;
  }
}

}  // namespace engine
