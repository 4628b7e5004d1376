#pragma once
// The one random source of the game and the engine, so that tests can make draws repeatable.
//
// A std::mt19937 seeded from the OS at first use; InitState seeds it (Unity's Random.InitState).
// The game's design also creates short-lived generators seeded from the OS or the clock for single
// draws; those draws come from here too, so a test that seeds or injects controls them all.
//
// Mapping of a raw 32-bit draw r (what an injected source returns):
//   Range(min, maxExclusive)   min + r % (maxExclusive - min); min when maxExclusive <= min
//   Range(min, max) floats     min + (max - min) * (r >> 8) / (2^24 - 1)   both ends reachable
//   value()                    (r >> 8) / 2^24                             in [0, 1)
// Reset() (called by the engine reset between tests) goes back to the generator with a fixed seed.
#include <cstdint>
#include <functional>

namespace engine {

class Random {
 public:
  static constexpr uint32_t kTestSeed = 20240601u;

  static void InitState(uint32_t seed);
  static uint32_t NextUInt();
  static int32_t Range(int32_t min, int32_t maxExclusive);
  static float Range(float min, float max);
  static float value();
  // 32 bits from the system's random source, as the design's "seed from the cryptographic
  // generator" (read as a little-endian signed integer); from the injected source when one is set.
  static int32_t CryptoSeed();

  // Tests: every draw takes its raw value from `source` until Reset() (an empty function removes it).
  static void Inject(std::function<uint32_t()> source);
  static void Reset(uint32_t seed = kTestSeed);
  // Installs the engine-reset hook that calls Reset(), so that every ResetEngine reseeds, the first one
  // included (a generator first drawn from after the first reset would otherwise be seeded from the OS).
  // RegisterEngine calls it; it does not seed.
  static void Register();
};

}  // namespace engine
