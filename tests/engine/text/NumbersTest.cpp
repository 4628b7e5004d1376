/*
 * Checks rounding, conversion from real to integer at the edges of the target type, and integer
 * arithmetic that wraps on overflow. The Try conversions report failure by their result and log
 * nothing; the direct ones clamp to the nearest limit, or give 0 for NaN, and log an error.
 */
#include "engine/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Log.h"

namespace engine {
namespace {

TEST(Numbers, RoundIsHalfToEven) {
  struct Case {
    double v;
    double rounded;
  };
  // EXPECT_EQ treats 0.0 and -0.0 as equal, so -0.5 may round to either zero.
  const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0}, {-1.5, -2}, {-2.5, -2},
                        {2.4999, 2}, {2.5001, 3}, {-7.6, -8}};
  for (const auto& c : cases) EXPECT_EQ(Numbers::Round(c.v), c.rounded) << c.v;
  EXPECT_EQ(Numbers::Round(2.5f), 2.0f);
  EXPECT_EQ(Numbers::Round(2.675, 2), 2.68);  // the scaled product 267.5 is the tie, as in .NET
  EXPECT_EQ(Numbers::Round(0.125, 2), 0.12);  // an exact tie goes to even
  EXPECT_EQ(Numbers::Round(0.375, 2), 0.38);
  // More places than a double can hold leave the value as it is.
  EXPECT_EQ(Numbers::Round(1.23456, 20), 1.23456);
}

TEST(Numbers, RoundFloorCeilToInt) {
  EXPECT_EQ(Numbers::RoundToInt(0.5f), 0);
  EXPECT_EQ(Numbers::RoundToInt(1.5f), 2);
  EXPECT_EQ(Numbers::RoundToInt(2.5f), 2);
  EXPECT_EQ(Numbers::RoundToInt(-2.5f), -2);
  EXPECT_EQ(Numbers::RoundToInt(2.51f), 3);
  EXPECT_EQ(Numbers::FloorToInt(-0.1f), -1);
  EXPECT_EQ(Numbers::FloorToInt(1.9f), 1);
  EXPECT_EQ(Numbers::CeilToInt(1.1f), 2);
  EXPECT_EQ(Numbers::CeilToInt(-1.9f), -1);
}

TEST(Numbers, FloatToIntIsChecked) {
  Debug::SetConsoleEcho(false);
  Debug::ResetCounts();
  int32_t i = 7;
  EXPECT_TRUE(Numbers::TryToInt32(-3.9, i));
  EXPECT_EQ(i, -3);
  // The range is judged after the fraction is cut off: 2147483647.9 still fits, while 2147483648.0
  // fails and sets the output to 0.
  EXPECT_TRUE(Numbers::TryToInt32(2147483647.9, i));
  EXPECT_EQ(i, 2147483647);
  EXPECT_TRUE(Numbers::TryToInt32(-2147483648.0, i));
  EXPECT_EQ(i, std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(Numbers::TryToInt32(2147483648.0, i));
  EXPECT_EQ(i, 0);
  EXPECT_FALSE(Numbers::TryToInt32(std::nan(""), i));
  int64_t l = 0;
  EXPECT_TRUE(Numbers::TryToInt64(-9223372036854775808.0, l));
  // The largest int64_t has no exact double; converted, it becomes 2^63, the very value refused
  // here. A plain "greater than max" test would let it through.
  EXPECT_FALSE(Numbers::TryToInt64(9223372036854775808.0, l));
  EXPECT_EQ(Debug::ErrorCount(), 0);

  EXPECT_EQ(Numbers::ToInt32(1e10), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Numbers::ToInt32(-1e10), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Numbers::ToInt32(std::nan("")), 0);
  EXPECT_EQ(Numbers::RoundToInt(3e9f), std::numeric_limits<int32_t>::max());
  // One error for each of the four calls above.
  EXPECT_EQ(Debug::ErrorCount(), 4);
  Debug::SetConsoleEcho(true);
}

// Signed overflow is not allowed in a constant expression, so these asserts compile only if the
// helpers avoid it. 65536 * 65536 is 2^32, which leaves 0 in the low 32 bits.
TEST(Numbers, WrappingArithmeticMatchesUnchecked) {
  constexpr int32_t max = std::numeric_limits<int32_t>::max();
  constexpr int32_t min = std::numeric_limits<int32_t>::min();
  static_assert(Numbers::WrapAdd(max, 1) == min);
  static_assert(Numbers::WrapSub(min, 1) == max);
  static_assert(Numbers::WrapMul(65536, 65536) == 0);
  static_assert(Numbers::WrapMul(max, 2) == -2);
  static_assert(Numbers::WrapNeg(min) == min);
  static_assert(Numbers::WrapToInt32(int64_t{0x1'0000'0005}) == 5);
  static_assert(Numbers::WrapToInt32(int64_t{0xFFFF'FFFF}) == -1);
  // A typical string hash: h = h * 31 + c, overflowing many times.
  int32_t h = 0;
  for (char c : std::string("overflowing hash input")) h = Numbers::WrapAdd(Numbers::WrapMul(h, 31), c);
  int64_t wide = 0;
  // The reference hash is cut to 32 bits at every step, so the 64-bit product cannot overflow, and
  // its low bits must match the wrapped hash.
  for (char c : std::string("overflowing hash input")) wide = (wide * 31 + c) & 0xFFFFFFFF;
  EXPECT_EQ(h, static_cast<int32_t>(static_cast<uint32_t>(wide)));
  EXPECT_EQ(Numbers::WrapAdd(std::numeric_limits<int64_t>::max(), int64_t{1}),
            std::numeric_limits<int64_t>::min());
}

}  // namespace
}  // namespace engine
