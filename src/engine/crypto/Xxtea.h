#pragma once
// The XXTEA block function (corrected block TEA) on 32-bit words. The game's text cipher is built on
// it with its own delta and round constants, so both are settable; the defaults are the published
// algorithm's (delta 0x9E3779B9, 6 + 52/n rounds).
//
// Blocks of fewer than two words are left unchanged (the algorithm is not defined for them).
#include <cstddef>
#include <cstdint>

namespace engine {

class Xxtea {
 public:
  static constexpr uint32_t kDefaultDelta = 0x9E3779B9u;
  static constexpr uint32_t kDefaultRoundsBase = 6;

  Xxtea() = default;
  Xxtea(uint32_t delta, uint32_t roundsBase) : delta_(delta), roundsBase_(roundsBase) {}

  uint32_t Delta() const { return delta_; }
  uint32_t RoundsBase() const { return roundsBase_; }
  // roundsBase + 52 / n for a block of n words.
  uint32_t Rounds(size_t n) const { return roundsBase_ + static_cast<uint32_t>(52 / n); }

  void Encrypt(uint32_t* v, size_t n, const uint32_t key[4]) const;
  void Decrypt(uint32_t* v, size_t n, const uint32_t key[4]) const;

 private:
  uint32_t delta_ = kDefaultDelta;
  uint32_t roundsBase_ = kDefaultRoundsBase;
};

}  // namespace engine
