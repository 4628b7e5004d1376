/*
 * Turns numbers into text and fills patterns with them. Finite reals are first reduced to a
 * Decimal, a sign with the shortest digits and a power of ten, so that rounding, percent scaling
 * and layout work on characters instead of binary fractions. Integers take that road for F, N and
 * P, while their default, D and X forms come straight from the 64-bit value. ParseSpec splits the
 * format for both, and a refused format is logged and answered with the default text. Compose
 * parses a pattern and lets the FormatArg pick the formatter for its kind.
 */
#include "engine/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// A finite value as 0.d1d2d3… × 10^scale with no leading or trailing zero digit (zero: no digits).
struct Decimal {
  bool negative = false;
  std::string digits;
  // Place of the point counted from the left end of digits: 123.4 is "1234" with scale 3, 0.05 is
  // "5" with scale -1.
  int scale = 0;
};

template <class F>
Decimal Shortest(F v) {
  Decimal d;
  d.negative = std::signbit(v);
  if (v == 0) return d;
  char buf[64];
  // F picks the to_chars overload, so a float gets the shortest digits for float: 0.1f yields
  // "1e-01", where widening to double first would spell out its binary error.
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(r.ptr - buf));  // "d.ddde±XX", shortest round-trip
  size_t e = s.find('e');
  for (char c : s.substr(0, e)) {
    if (c != '.') d.digits.push_back(c);
  }
  int exp = 0;
  std::string_view es = s.substr(e + 1);
  // from_chars accepts a minus sign but not a plus, so "+05" would fail to parse and leave exp at
  // 0.
  if (!es.empty() && es[0] == '+') es.remove_prefix(1);
  std::from_chars(es.data(), es.data() + es.size(), exp);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.scale = exp + 1;
  return d;
}

Decimal FromInteger(bool negative, uint64_t magnitude) {
  Decimal d;
  d.negative = negative;
  if (magnitude == 0) return d;
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
  d.digits.assign(buf, r.ptr);
  // Taken before the zeros are stripped, since they still count towards the magnitude: 1200
  // becomes "12" with scale 4.
  d.scale = static_cast<int>(d.digits.size());
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds to `decimals` digits after the point, ties (and above) away from zero.
void RoundTo(Decimal& d, int decimals) {
  // Number of leading digits that survive; the digit at this index decides the rounding. For 0.05
  // at F0 it is -1, so the first digit lies beyond the deciding place and the result is zero.
  int keep = d.scale + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    // Carries through trailing nines, dropping them because places past the end read as zero. When
    // no digit is left the carry opens a new place: 9.99 at one decimal keeps "99", becomes "1"
    // with scale 2 and prints as "10.0".
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits.pop_back();
      --i;
    }
    if (i < 0) {
      d.digits = "1";
      d.scale += 1;
    } else {
      d.digits[static_cast<size_t>(i)]++;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

void AppendExponent(std::string& out, int exp) {
  out.push_back('E');
  out.push_back(exp < 0 ? '-' : '+');
  int a = exp < 0 ? -exp : exp;
  if (a < 10) out.push_back('0');
  out += std::to_string(a);
}

// The integer digits of a rounded Decimal, with or without groups, then `decimals` fraction digits.
std::string Fixed(const Decimal& d, int decimals, bool groups) {
  std::string intPart;
  if (d.scale <= 0 || d.digits.empty()) {
    intPart = "0";
  } else {
    for (int i = 0; i < d.scale; ++i) {
      intPart.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0');
    }
  }
  std::string out;
  if (d.negative && !d.digits.empty()) out.push_back('-');
  if (groups) {
    size_t n = intPart.size();
    for (size_t i = 0; i < n; ++i) {
      if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
      out.push_back(intPart[i]);
    }
  } else {
    out += intPart;
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int k = 0; k < decimals; ++k) {
      int pos = d.scale + k;  // index into digits of the k-th fraction digit
      // A negative pos is a zero between the point and the first digit: 0.05 has scale -1, so k =
      // 0 gives '0' and k = 1 gives '5'.
      bool inside = !d.digits.empty() && pos >= 0 && pos < static_cast<int>(d.digits.size());
      out.push_back(inside ? d.digits[static_cast<size_t>(pos)] : '0');
    }
  }
  return out;
}

// C#'s shortest general form; maxDigits is 9 for float and 15 for double.
std::string General(const Decimal& d, int precisionFloor) {
  std::string out;
  if (d.negative) out.push_back('-');
  if (d.digits.empty()) {
    out.push_back('0');
    return out;
  }
  int n = static_cast<int>(d.digits.size());
  int maxDigits = n > precisionFloor ? n : precisionFloor;
  // Scale is one more than the scientific exponent, so 1e15 as double (scale 16) turns scientific,
  // 123456789f (scale 9) does not, and 0.0001 (scale -3) is the smallest power of ten still
  // written out.
  if (d.scale > maxDigits || d.scale < -3) {
    out.push_back(d.digits[0]);
    if (n > 1) {
      out.push_back('.');
      out.append(d.digits, 1, std::string::npos);
    }
    AppendExponent(out, d.scale - 1);
    return out;
  }
  if (d.scale <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-d.scale), '0');
    out += d.digits;
    return out;
  }
  for (int i = 0; i < d.scale; ++i) out.push_back(i < n ? d.digits[static_cast<size_t>(i)] : '0');
  if (n > d.scale) {
    out.push_back('.');
    out.append(d.digits, static_cast<size_t>(d.scale), std::string::npos);
  }
  return out;
}

struct Spec {
  char letter = 0;  // upper-case; 0 for the default text
  // -1 means no precision was written, so "F" can default to 2 while "F0" stays 0.
  int precision = -1;
  bool ok = true;
};

Spec ParseSpec(std::string_view f) {
  Spec s;
  if (f.empty()) return s;
  char c = f[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  s.letter = c;
  if (f.size() > 1) {
    if (f.size() > 3) {
      s.ok = false;
      return s;
    }
    int p = 0;
    for (char ch : f.substr(1)) {
      if (ch < '0' || ch > '9') {
        s.ok = false;
        return s;
      }
      p = p * 10 + (ch - '0');
    }
    s.precision = p;
  }
  return s;
}

void Unsupported(std::string_view format, const char* type) {
  Debug::LogError("NumberFormat: unsupported format \"" + std::string(format) + "\" for " + type);
}

template <class F>
std::string FormatReal(F v, std::string_view format, int precisionFloor, const char* type) {
  // Handled before Shortest, whose parsing relies on an 'e' that to_chars does not write for NaN
  // or infinity. The format is not looked at, so a bad one logs nothing here.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  Spec s = ParseSpec(format);
  Decimal d = Shortest(v);
  if (!s.ok) {
    Unsupported(format, type);
    return General(d, precisionFloor);
  }
  switch (s.letter) {
    case 0:
    case 'R':
      return General(d, precisionFloor);
    case 'G':
      if (s.precision <= 0) return General(d, precisionFloor);
      break;
    case 'F':
    case 'N': {
      int decimals = s.precision < 0 ? 2 : s.precision;
      RoundTo(d, decimals);
      return Fixed(d, decimals, s.letter == 'N');
    }
    case 'P': {
      int decimals = s.precision < 0 ? 2 : s.precision;
      // Multiplies by 100 by moving the point, which adds no binary error: 0.125 goes from scale 0
      // to 2, and P1 gives "12.5 %".
      if (!d.digits.empty()) d.scale += 2;
      RoundTo(d, decimals);
      return Fixed(d, decimals, true) + " %";
    }
    default:
      break;
  }
  Unsupported(format, type);
  return General(d, precisionFloor);
}

}  // namespace

std::string NumberFormat::ToString(float v) { return Format(v, ""); }
std::string NumberFormat::ToString(double v) { return Format(v, ""); }
std::string NumberFormat::ToString(int64_t v) { return FormatInt(v, static_cast<uint64_t>(v), true, ""); }

std::string NumberFormat::Format(float v, std::string_view format) { return FormatReal(v, format, 9, "float"); }
std::string NumberFormat::Format(double v, std::string_view format) {
  return FormatReal(v, format, 15, "double");
}

std::string NumberFormat::FormatInt(int64_t v, uint64_t asUnsigned, bool isSigned, std::string_view format) {
  bool negative = isSigned && v < 0;
  // Negating in unsigned arithmetic keeps the lowest int64_t well defined: its magnitude, 2^63,
  // does not fit int64_t.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(v) : (isSigned ? static_cast<uint64_t>(v) : asUnsigned);
  Spec s = ParseSpec(format);
  Decimal d = FromInteger(negative, magnitude);
  auto plain = [&] {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    return std::string(negative ? "-" : "") + std::string(buf, r.ptr);
  };
  if (!s.ok) {
    Unsupported(format, "integer");
    return plain();
  }
  switch (s.letter) {
    case 0:
    case 'G':
    case 'R':
      return plain();
    case 'D': {
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
      std::string digits(buf, r.ptr);
      if (s.precision > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<size_t>(s.precision) - digits.size(), '0');
      }
      return (negative ? "-" : "") + digits;
    }
    case 'X': {
      char buf[32];
      // asUnsigned is already cut to the width of the argument's type, so an int8_t of -1 gives
      // "FF" and not sixteen digits.
      auto r = std::to_chars(buf, buf + sizeof buf, asUnsigned, 16);
      std::string digits(buf, r.ptr);
      // Read from the original format because ParseSpec has upper-cased the letter; "x" keeps the
      // lower case that to_chars writes.
      bool upper = !format.empty() && format[0] == 'X';
      for (auto& c : digits) {
        if (upper && c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
      }
      if (s.precision > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<size_t>(s.precision) - digits.size(), '0');
      }
      return digits;
    }
    case 'F':
    case 'N':
      return Fixed(d, s.precision < 0 ? 2 : s.precision, s.letter == 'N');
    case 'P': {
      int decimals = s.precision < 0 ? 2 : s.precision;
      if (!d.digits.empty()) d.scale += 2;
      return Fixed(d, decimals, true) + " %";
    }
    default:
      break;
  }
  Unsupported(format, "integer");
  return plain();
}

// Bool and text arguments ignore the format. s_ is only a view, so the string it was built from
// has to outlive this call.
std::string FormatArg::Text(std::string_view format) const {
  switch (kind_) {
    case Kind::Int: return NumberFormat::FormatInt(i_, u_, signed_, format);
    case Kind::Float: return NumberFormat::Format(f_, format);
    case Kind::Double: return NumberFormat::Format(d_, format);
    case Kind::Bool: return i_ ? "True" : "False";
    case Kind::Text: return std::string(s_);
  }
  return {};
}

namespace {
constexpr int kAlignmentLimit = 1000000;  // .NET's limit: -1000000 < alignment < 1000000
}  // namespace

std::string NumberFormat::Compose(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  const FormatArg* argv = args.begin();
  size_t argc = args.size();
  auto fail = [&](const char* why) {
    Debug::LogError(std::string("NumberFormat::Compose: ") + why + " in \"" + std::string(pattern) + "\"");
    return std::string(pattern);
  };
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out.push_back('}');
        ++i;
        continue;
      }
      return fail("unmatched '}'");
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    // The item ends at the first '}', so a format cannot contain one. "{{{0}}}" with 5 gives
    // "{5}": first "{{", then the item, then "}}".
    size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) return fail("unmatched '{'");
    std::string_view item = pattern.substr(i + 1, close - i - 1);
    std::string_view fmt;
    // Split off before the comma is sought, so a comma after the colon belongs to the format and
    // not to the alignment.
    size_t colon = item.find(':');
    if (colon != std::string_view::npos) {
      fmt = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int align = 0;
    size_t comma = item.find(',');
    if (comma != std::string_view::npos) {
      std::string_view a = item.substr(comma + 1);
      while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
      while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
      bool neg = !a.empty() && a.front() == '-';
      if (neg) a.remove_prefix(1);
      auto r = std::from_chars(a.data(), a.data() + a.size(), align);
      if (a.empty() || r.ec != std::errc() || r.ptr != a.data() + a.size()) return fail("bad alignment");
      // As in .NET, the width stays under a million: "{0,1999999999}" would ask for gigabytes.
      if (align >= kAlignmentLimit) return fail("alignment too large");
      if (neg) align = -align;
      item = item.substr(0, comma);
    }
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    size_t index = 0;
    auto r = std::from_chars(item.data(), item.data() + item.size(), index);
    // The ptr test refuses leftovers such as "{0x}"; a leading space or minus sign already fails
    // in from_chars.
    if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size()) return fail("bad argument index");
    if (index >= argc) return fail("missing argument");
    std::string text = argv[index].Text(fmt);
    // Padding follows Utf8::Length instead of the byte count, and text that is already wide enough
    // is neither padded nor cut.
    size_t width = Utf8::Length(text);
    size_t want = static_cast<size_t>(align < 0 ? -align : align);
    if (width < want && align > 0) out.append(want - width, ' ');
    out += text;
    if (width < want && align < 0) out.append(want - width, ' ');
    i = close;
  }
  return out;
}

}  // namespace engine
