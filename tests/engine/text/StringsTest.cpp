/*
 * Checks splitting, parsing, trimming, joining and replacing on UTF-8 text. A failed TryParse does
 * not leave its output alone: it sets zero or false, which is why the tests load the output with
 * some other value first.
 */
#include "engine/text/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using V = std::vector<std::string>;

TEST(Strings, SplitKeepsEmptyEntriesLikeCSharp) {
  EXPECT_EQ(Strings::Split("a,,b", ','), (V{"a", "", "b"}));
  EXPECT_EQ(Strings::Split("", ','), (V{""}));
  EXPECT_EQ(Strings::Split(",", ','), (V{"", ""}));
  EXPECT_EQ(Strings::Split("1|2|", '|'), (V{"1", "2", ""}));
  EXPECT_EQ(Strings::Split("a,,b,", ',', Strings::SplitOptions::RemoveEmptyEntries), (V{"a", "b"}));
  // A longer separator is matched from the left without overlap, so of three semicolons the first
  // two separate and the third stays with c.
  EXPECT_EQ(Strings::Split("a;;b;;;c", ";;"), (V{"a", "b", ";c"}));
  // An empty separator splits nothing.
  EXPECT_EQ(Strings::Split("abc", ""), (V{"abc"}));
  EXPECT_EQ(Strings::Split("abc", "abc"), (V{"", ""}));
  EXPECT_EQ(Strings::SplitAny("a,b;c,", ",;"), (V{"a", "b", "c", ""}));
  // The separator has to match as a whole character; splitting at each of its three bytes would
  // add empty entries.
  EXPECT_EQ(Strings::SplitAny("да、нет、", "、"), (V{"да", "нет", ""}));  // a multi-byte separator
}

TEST(Strings, TryParseIntegers) {
  struct Case {
    const char* text;
    bool ok;
    int64_t value;
  };
  // Blanks around the number and a leading sign are accepted; group commas, a decimal point, hex
  // and trailing text are not. One past the 32-bit maximum fails instead of wrapping.
  const Case ints[] = {
      {"42", true, 42},          {"  -17 ", true, -17},      {"+5", true, 5},
      {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483648LL},
      {"2147483648", false, 0},  {"", false, 0},             {"-", false, 0},
      {"1.0", false, 0},         {"1,000", false, 0},        {"12a", false, 0},
      {"0x10", false, 0},        {"1 2", false, 0},
  };
  for (const auto& c : ints) {
    int32_t v = 99;
    EXPECT_EQ(Strings::TryParse(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  int64_t l = 1;
  EXPECT_TRUE(Strings::TryParse("-9223372036854775808", l));
  EXPECT_EQ(l, std::numeric_limits<int64_t>::min());
  EXPECT_FALSE(Strings::TryParse("9223372036854775808", l));
  EXPECT_EQ(l, 0);
  EXPECT_EQ(Strings::ToInt("x", 7), 7);
}

TEST(Strings, TryParseReals) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // Unlike integers, reals may have group commas, though not in first place. Too large a value
  // (1e400) fails, but too small a one (1e-400) succeeds as 0.
  const Case reals[] = {
      {"0.1", true, 0.1},       {" -2.5 ", true, -2.5},  {".5", true, 0.5},     {"5.", true, 5.0},
      {"1e3", true, 1000.0},    {"1E-2", true, 0.01},    {"1,234.5", true, 1234.5},
      {"+3", true, 3.0},        {"", false, 0},          {".", false, 0},       {"1e", false, 0},
      {"1.2.3", false, 0},      {",5", false, 0},        {"abc", false, 0},     {"1e400", false, 0},
      {"1e-400", true, 0.0},
  };
  for (const auto& c : reals) {
    double d = 99;
    EXPECT_EQ(Strings::TryParse(c.text, d), c.ok) << c.text;
    EXPECT_EQ(d, c.value) << c.text;
  }
  float f = 1;
  EXPECT_TRUE(Strings::TryParse("0.1", f));
  EXPECT_EQ(f, 0.1f);
  EXPECT_FALSE(Strings::TryParse("1e39", f));  // beyond float: fails rather than giving infinity
  EXPECT_EQ(f, 0.0f);
  EXPECT_TRUE(Strings::TryParse("1e-50", f));
  EXPECT_EQ(f, 0.0f);
  // This text lies slightly above the largest float but rounds to it, so the range must be judged
  // after rounding to float.
  EXPECT_TRUE(Strings::TryParse("3.4028235e38", f));
  EXPECT_EQ(f, std::numeric_limits<float>::max());
  EXPECT_TRUE(Strings::TryParse("NaN", f));
  EXPECT_TRUE(std::isnan(f));
  EXPECT_TRUE(Strings::TryParse("-Infinity", f));
  EXPECT_EQ(f, -std::numeric_limits<float>::infinity());
}

TEST(Strings, BoolTextAndParse) {
  EXPECT_STREQ(Strings::BoolText(true), "True");
  EXPECT_STREQ(Strings::BoolText(false), "False");
  bool b = false;
  EXPECT_TRUE(Strings::TryParse(" true ", b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(Strings::TryParse("FALSE", b));
  EXPECT_FALSE(b);
  // Set to true so that the false read after the failed parse must come from the parse itself.
  b = true;
  EXPECT_FALSE(Strings::TryParse("1", b));
  EXPECT_FALSE(b);
}

TEST(Strings, TrimJoinReplace) {
  // The ideographic space and the no-break space count as blanks although each takes several
  // bytes.
  EXPECT_EQ(Strings::Trim(" \t\u3000слово\u00A0\n"), "слово");
  EXPECT_EQ(Strings::Trim("   "), "");
  EXPECT_EQ(Strings::TrimEnd("ab  "), "ab");
  EXPECT_EQ(Strings::TrimStart("  ab "), "ab ");
  EXPECT_EQ(Strings::Join(",", {"a", "", "b"}), "a,,b");
  EXPECT_EQ(Strings::Replace("a.b.c", ".", "::"), "a::b::c");
  // The first two letters are replaced and the one left over is too short to match.
  EXPECT_EQ(Strings::Replace("aaa", "aa", "b"), "ba");
}

}  // namespace
}  // namespace engine
