#pragma once
// The one place where numbers become text. Invariant culture only: '.' decimal point, ',' groups,
// "-" sign, "NaN", "Infinity", "-Infinity". Never use std::to_string, printf or streams for game text.
//
// Default text (C#'s ToString() of float/double, format "" or "G" or "R"):
//   the shortest digits that read back as the same value (0.1f → "0.1", 1f → "1", 1.5e-5f → "1.5E-05",
//   123456789f → "123456790"); scientific notation when the decimal exponent is below -5 or reaches
//   the digit count (at least 9 digits for float, 15 for double), exponent with a sign and two digits
//   ("1E+15", "1E-05"). Negative zero prints "-0".
// Standard formats (letter case does not matter, precision 0-99):
//   "F<n>"  fixed, n decimals (default 2)               1234.5 "F1" → "1234.5"
//   "N<n>"  like F with ',' groups (default 2)          1234.5 "N0" → "1,235"
//   "P<n>"  percent: value × 100, n decimals, " %"      0.125 "P1" → "12.5 %"
//   "D<n>"  integers only: at least n digits            5 "D2" → "05", -5 "D2" → "-05"
//   "X<n>"  integers only: hexadecimal, two's complement of the type   255 "X4" → "00FF"
// Rounding for F, N and P: the value's shortest digits (the default text above) are rounded to n
// decimals, ties away from zero. So 2.5 "F0" → "3", 0.125 "F2" → "0.13" and 2.675f "F2" → "2.68":
// what the default text shows is what gets rounded, as the game's designers read it. A result that
// rounds to zero drops its sign ("-0.001" "F2" → "0.00"). Unsupported formats log an error and give
// the default text.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class FormatArg;

// Integer types that format as numbers (bool and character types do not).
template <class T>
concept IntegerNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

class NumberFormat {
 public:
  static std::string ToString(float v);
  static std::string ToString(double v);
  static std::string ToString(int64_t v);

  static std::string Format(float v, std::string_view format);
  static std::string Format(double v, std::string_view format);
  // The integer forms: the value as signed and as the unsigned of its own width (for "X").
  static std::string FormatInt(int64_t v, uint64_t asUnsigned, bool isSigned, std::string_view format);

  static std::string ToString(bool v) { return v ? "True" : "False"; }

  template <IntegerNumber T>
  static std::string ToString(T v) {
    return Format(v, "");
  }
  template <IntegerNumber T>
  static std::string Format(T v, std::string_view format) {
    return FormatInt(static_cast<int64_t>(v), static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(v)),
                     std::is_signed_v<T>, format);
  }

  // C#'s string.Format: "{0}", "{1:D2}", "{0,5}" (right-aligned in 5 characters), "{0,-5:F1}",
  // "{{" and "}}" for braces. A malformed pattern or a missing argument logs an error and gives the
  // pattern unchanged.
  static std::string Compose(std::string_view pattern, std::initializer_list<FormatArg> args);
};

// One argument of NumberFormat::Compose; keeps its type so that formats apply as in C#.
class FormatArg {
 public:
  enum class Kind { Int, Float, Double, Bool, Text };
  template <IntegerNumber T>
  FormatArg(T v)  // NOLINT: implicit, like C#'s params object[]
      : kind_(Kind::Int),
        i_(static_cast<int64_t>(v)),
        u_(static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(v))),
        signed_(std::is_signed_v<T>) {}
  FormatArg(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}  // NOLINT
  FormatArg(float v) : kind_(Kind::Float), f_(v) {}     // NOLINT
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}   // NOLINT
  FormatArg(const char* v) : kind_(Kind::Text), s_(v) {}  // NOLINT
  FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}  // NOLINT
  FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}  // NOLINT

  std::string Text(std::string_view format) const;

 private:
  Kind kind_;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  bool signed_ = true;
  float f_ = 0;
  double d_ = 0;
  std::string_view s_;
};

}  // namespace engine
