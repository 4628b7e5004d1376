/*
 * Rounds half to even and converts floating-point values to integers with a range check. TryTo
 * does the checked cast for both widths, Saturate adds the logging and the clamped result on top,
 * and the float helpers round in double before passing through it.
 */
#include "engine/text/Numbers.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"

namespace engine::Numbers {
namespace {
// std::nearbyint honours the rounding mode; the process never changes it from round-to-nearest-even.
template <class Int>
bool TryTo(double v, Int& out) {
  out = 0;
  // NaN makes both comparisons below false, so without this test it would reach the cast, which is
  // undefined for it.
  if (std::isnan(v)) return false;
  double t = std::trunc(v);
  // 2^31 and 2^63 are exact in double; the range check must be done before the cast.
  constexpr double limit = static_cast<double>(Int(1) << (std::numeric_limits<Int>::digits - 1)) * 2.0;
  // For int32_t, limit is 2^30 * 2.0 = 2147483648, itself out of range, while -limit is the lowest
  // value and passes; so does -2147483648.5, being truncated first.
  if (t >= limit || t < -limit) return false;
  out = static_cast<Int>(t);
  return true;
}

template <class Int>
Int Saturate(double v, const char* what) {
  Int out;
  if (TryTo(v, out)) return out;
  engine::Debug::LogError(std::string("float value out of range for ") + what + ": " +
                          std::to_string(v));  // diagnostic text only, not game text
  if (std::isnan(v)) return 0;
  return v > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
}  // namespace

double Round(double v) { return std::nearbyint(v); }
float Round(float v) { return std::nearbyint(v); }

double Round(double v, int digits) {
  if (digits < 0) digits = 0;
  if (digits > 15) digits = 15;
  // Written negated so that NaN, like infinity, is returned as it is. Doubles this large have no
  // fraction to round.
  if (!(std::fabs(v) < 1e16)) return v;
  static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  double p = kPow10[digits];
  return std::nearbyint(v * p) / p;
}

int32_t RoundToInt(float v) { return ToInt32(std::nearbyint(static_cast<double>(v))); }
int32_t FloorToInt(float v) { return ToInt32(std::floor(static_cast<double>(v))); }
int32_t CeilToInt(float v) { return ToInt32(std::ceil(static_cast<double>(v))); }

bool TryToInt32(double v, int32_t& out) { return TryTo(v, out); }
int32_t ToInt32(double v) { return Saturate<int32_t>(v, "int"); }
bool TryToInt64(double v, int64_t& out) { return TryTo(v, out); }
int64_t ToInt64(double v) { return Saturate<int64_t>(v, "long"); }

}  // namespace engine::Numbers
