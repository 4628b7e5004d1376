/*
 * Serves draws from one shared state: the injected function when one is set, otherwise a Mersenne
 * Twister that is seeded from the OS if nothing has seeded it before the first draw. Access goes
 * through S(), which also adds the reset hook the first time.
 */
#include "engine/base/Random.h"

#include <fcntl.h>
#include <unistd.h>

#include <random>

#include "engine/base/ResetHooks.h"

namespace engine {
namespace {
struct State {
  std::mt19937 rng;
  bool seeded = false;
  bool resetHookAdded = false;
  std::function<uint32_t()> injected;
};

State& S() {
  static State s;  // the process's random source; Reset() reseeds it for tests
  if (!s.resetHookAdded) {
    s.resetHookAdded = true;
    AddEngineResetHook("Random", [] { Random::Reset(); });
  }
  return s;
}

uint32_t OsRandom() {
  uint32_t v = 0;
  int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ssize_t n = ::read(fd, &v, sizeof v);
    ::close(fd);
    // A failed open or a short read falls through to std::random_device.
    if (n == sizeof v) return v;
  }
  return std::random_device{}();
}
}  // namespace

void Random::InitState(uint32_t seed) {
  State& s = S();
  s.rng.seed(seed);
  s.seeded = true;
}

uint32_t Random::NextUInt() {
  State& s = S();
  if (s.injected) return s.injected();
  if (!s.seeded) InitState(OsRandom());
  return static_cast<uint32_t>(s.rng());
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
  if (maxExclusive <= min) return min;
  // The difference is taken in 64 bits because it can exceed the int32_t range. Range(-2, 3) has a
  // span of 5, so a raw draw of 13 gives -2 + 13 % 5 = 1.
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int32_t>(static_cast<int64_t>(min) + NextUInt() % span);
}

float Random::Range(float min, float max) {
  float t = static_cast<float>(NextUInt() >> 8) / 16777215.0f;
  return min + (max - min) * t;
}

// Only 24 bits are kept because a float holds them exactly; the largest result, 16777215 /
// 16777216, stays below 1.
float Random::value() { return static_cast<float>(NextUInt() >> 8) / 16777216.0f; }

int32_t Random::CryptoSeed() {
  State& s = S();
  uint32_t v = s.injected ? s.injected() : OsRandom();
  return static_cast<int32_t>(v);
}

void Random::Register() { S(); }

void Random::Inject(std::function<uint32_t()> source) { S().injected = std::move(source); }

void Random::Reset(uint32_t seed) {
  State& s = S();
  s.injected = nullptr;
  InitState(seed);
}

}  // namespace engine
