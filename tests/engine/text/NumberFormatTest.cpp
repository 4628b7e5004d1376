/*
 * Pins the exact text NumberFormat gives for floats, doubles, integers and bools, first through
 * single format codes and then through patterns with {index,alignment:format} items. The fixture
 * zeroes the Debug error count before each test, so a test can check both the text and how many
 * errors were logged on the way to it. Bad input is expected to log one error and still return
 * usable text: the default text for a bad code, the untouched pattern for a bad pattern.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The error count is read through static calls, so without the reset an error logged by an earlier
// test would upset the exact counts checked here.
class NumberFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::ResetCounts();
    Debug::SetConsoleEcho(false);
  }
  // The echo switch is static too and outlives the fixture, so it is turned back on for the tests
  // that follow.
  void TearDown() override { Debug::SetConsoleEcho(true); }
};

// The table holds both switches to exponent form: 0.0001 stays plain but 1e-5 does not, and 1e8
// stays plain but 1e9 does not. 123456789.0f is stored as 123456792; eight digits, 12345679, are
// enough to find it again, so the text is padded with a 0.
TEST_F(NumberFormatTest, DefaultFloatTextIsShortestRoundTrip) {
  struct Case {
    float v;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, "0.1"},          {1.0f, "1"},
      {1e-5f, "1E-05"},       {1.5e-5f, "1.5E-05"},
      {0.0001f, "0.0001"},    {0.3f, "0.3"},
      {1.0f / 3.0f, "0.33333334"},
      {-2.5f, "-2.5"},        {123456789.0f, "123456790"},
      {1e8f, "100000000"},    {1e9f, "1E+09"},
      {16777216.0f, "16777216"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {-0.0f, "-0"},          {0.0f, "0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::ToString(c.v), c.text) << c.text;
}

// Doubles stay plain up to 1e14 and switch at 1e15. Widening 0.1f to double brings out 17 digits,
// because the result is no longer the double nearest to 0.1.
TEST_F(NumberFormatTest, DefaultDoubleTextIsShortestRoundTrip) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {static_cast<double>(0.1f), "0.10000000149011612"},
      {2.0 / 3.0, "0.6666666666666666"},
      {1e14, "100000000000000"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1e-5, "1E-05"},
      {-1234.5, "-1234.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::ToString(c.v), c.text) << c.text;
}

// Ties round away from zero on the digits the default text shows; Math.Round is the one that goes
// to even.
TEST_F(NumberFormatTest, FixedAndGroupedFormatsRoundTiesAwayFromZero) {
  struct Case {
    double v;
    const char* format;
    const char* text;
  };
  // 9.995 at two places carries through all its digits to 10.00. The minus sign goes when every
  // digit shown is zero (-0.001 gives 0.00), although the default text of -0.0f keeps it. P
  // multiplies by 100 before rounding: 0.125 becomes 12.5 %.
  const Case cases[] = {
      {0.5, "F0", "1"},         {1.5, "F0", "2"},           {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},       {0.125, "F2", "0.13"},      {0.05, "F1", "0.1"},
      {1234.5, "F1", "1234.5"}, {1234.56, "f1", "1234.6"},  {9.995, "F2", "10.00"},
      {123.456, "F0", "123"},   {-0.001, "F2", "0.00"},     {1e-10, "F2", "0.00"},
      {5.0, "F", "5.00"},       {1e20, "F0", "100000000000000000000"},
      {1234567.891, "N2", "1,234,567.89"},                  {1234.5, "N0", "1,235"},
      {-1234.5, "N0", "-1,235"}, {999.5, "N0", "1,000"},    {12.0, "n0", "12"},
      {0.0, "N1", "0.0"},       {0.125, "P1", "12.5 %"},    {0.5, "P0", "50 %"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.v, c.format), c.text) << c.v << " " << c.format;
  // A float is rounded from its own shortest digits, not from the double it widens to.
  EXPECT_EQ(NumberFormat::Format(2.675f, "F2"), "2.68");
  EXPECT_EQ(NumberFormat::Format(12.25f, "F1"), "12.3");
  EXPECT_EQ(NumberFormat::Format(0.1f, "F10"), "0.1000000000");
  // 1.005f widens to about 1.004999995, which would give 1.00; its own digits, 1.005, are a tie
  // and give 1.01.
  EXPECT_EQ(NumberFormat::Format(1.005f, "f2"), "1.01");
  EXPECT_EQ(Debug::ErrorCount(), 0);
}

// D counts digits without the sign, so -5 with D2 is -05, and it pads but does not cut: 123 stays
// 123.
TEST_F(NumberFormatTest, IntegerFormats) {
  EXPECT_EQ(NumberFormat::Format(5, "D2"), "05");
  EXPECT_EQ(NumberFormat::Format(-5, "D2"), "-05");
  EXPECT_EQ(NumberFormat::Format(123, "D2"), "123");
  EXPECT_EQ(NumberFormat::Format(7, "D4"), "0007");
  EXPECT_EQ(NumberFormat::Format(1234567, "N0"), "1,234,567");
  EXPECT_EQ(NumberFormat::Format(-1234567LL, "N2"), "-1,234,567.00");
  EXPECT_EQ(NumberFormat::Format(5, "F1"), "5.0");
  EXPECT_EQ(NumberFormat::Format(255, "X4"), "00FF");
  EXPECT_EQ(NumberFormat::Format(255, "x"), "ff");
  // X shows the two's complement bits at the width of the argument's type. An int widened to 64
  // bits on the way in would print sixteen F's here instead of eight.
  EXPECT_EQ(NumberFormat::Format(-1, "X"), "FFFFFFFF");
  EXPECT_EQ(NumberFormat::Format(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(NumberFormat::ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(NumberFormat::ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(NumberFormat::ToString(true), "True");
  EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_F(NumberFormatTest, UnsupportedFormatsLogAndFallBackToDefaultText) {
  EXPECT_EQ(NumberFormat::Format(1.5f, "D2"), "1.5");
  EXPECT_EQ(NumberFormat::Format(1.5, "Q"), "1.5");
  // F itself suits an integer, as F1 does above; it is the four-digit precision that is refused.
  EXPECT_EQ(NumberFormat::Format(15, "F1234"), "15");
  EXPECT_EQ(Debug::ErrorCount(), 3);
}

TEST_F(NumberFormatTest, ComposeLikeStringFormat) {
  EXPECT_EQ(NumberFormat::Compose("{0:D4}{1:D2}{2:D2}", {2024, 3, 7}), "20240307");
  EXPECT_EQ(NumberFormat::Compose("{0:f2} M / {1:f2} M", {1.5f, 1023.999f}), "1.50 M / 1024.00 M");
  EXPECT_EQ(NumberFormat::Compose("{0:N0}%", {45.5f}), "46%");
  EXPECT_EQ(NumberFormat::Compose("{0} {1} {2}", {0.1f, true, std::string("ёж")}), "0.1 True ёж");
  // The doubled braces are escapes for literal ones and the innermost pair is the item.
  EXPECT_EQ(NumberFormat::Compose("{{{0}}}", {5}), "{5}");
  // A positive width pads on the left and a negative one on the right. The format is applied
  // first: 2.25 becomes 2.3, which already fills its width of 3.
  EXPECT_EQ(NumberFormat::Compose("[{0,5}|{1,-4}|{2,3:F1}]", {"ab", 7, 2.25}), "[   ab|7   |2.3]");
  EXPECT_EQ(NumberFormat::Compose("[{0,4}]", {"ёж"}), "[  ёж]");  // aligned by characters
  EXPECT_EQ(Debug::ErrorCount(), 0);
  // An index past the arguments, an item left open and a lone closing brace are one error each,
  // and the pattern comes back as it was.
  EXPECT_EQ(NumberFormat::Compose("{1}", {5}), "{1}");
  EXPECT_EQ(NumberFormat::Compose("{0", {5}), "{0");
  EXPECT_EQ(NumberFormat::Compose("a}b", {}), "a}b");
  EXPECT_EQ(Debug::ErrorCount(), 3);
}

TEST_F(NumberFormatTest, AlignmentIsCappedAsInDotNet) {
  struct Case {
    const char* pattern;
    size_t length;  // of the result; 0: a format error (the pattern comes back as it is)
  };
  const Case cases[] = {
      {"{0,999999}", 999999},  {"{0,-999999}", 999999},   {"{0,1000000}", 0},
      {"{0,-1000000}", 0},     {"{0,1999999999}", 0},     {"{0,99999999999999}", 0},
      {"{99999999999999999999999}", 0},  // an index too large for its type is no index 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // The count is reset once per test, not per case, so each case compares with the count taken
    // just before its own call.
    int errors = Debug::ErrorCount();
    std::string out = NumberFormat::Compose(c.pattern, {"x"});
    if (c.length == 0) {
      EXPECT_EQ(out, c.pattern);
      EXPECT_EQ(Debug::ErrorCount(), errors + 1);
    } else {
      // The argument is a single one-byte character, so the size in bytes equals the padded width.
      EXPECT_EQ(out.size(), c.length);
      EXPECT_EQ(Debug::ErrorCount(), errors);
    }
  }
}

}  // namespace
}  // namespace engine
