#pragma once
// Number rules carried over from C#: rounding half to even, 32-bit arithmetic that wraps instead of
// being undefined, and float-to-int conversions that are checked.
//
// Why half to even: the game's Math.Round and RoundToInt results (prices, counts, stars) were worked
// out with banker's rounding; std::round (half away from zero) gives different answers on ties.
#include <cstdint>

namespace engine::Numbers {

// Math.Round: half to even. Round(2.5) == 2, Round(3.5) == 4, Round(-2.5) == -2.
double Round(double v);
float Round(float v);
// Math.Round(v, digits) with half to even, computed the way .NET does (multiply by 10^digits, round,
// divide), so the tie is judged on the scaled product: Round(2.675, 2) == 2.68 although 2.675 is
// stored just below 2.675, and Round(0.125, 2) == 0.12. digits is clamped to [0, 15].
double Round(double v, int digits);

// Unity's RoundToInt/FloorToInt/CeilToInt: round (half to even), floor or ceiling, then the checked
// conversion below.
int32_t RoundToInt(float v);
int32_t FloorToInt(float v);
int32_t CeilToInt(float v);

// Truncation towards zero, as a C# cast. NaN or a value outside int32 fails: TryToInt32 returns false
// (out = 0); ToInt32 logs an error and saturates (NaN gives 0), the ARM behaviour the game ran on.
bool TryToInt32(double v, int32_t& out);
int32_t ToInt32(double v);
bool TryToInt64(double v, int64_t& out);
int64_t ToInt64(double v);

// Two's-complement wrapping arithmetic: what C# does in its default unchecked context.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr int32_t WrapNeg(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
constexpr int64_t WrapAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
constexpr int64_t WrapSub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
constexpr int64_t WrapMul(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
// C#'s `(int)someLong`: keeps the low 32 bits.
constexpr int32_t WrapToInt32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

}  // namespace engine::Numbers
