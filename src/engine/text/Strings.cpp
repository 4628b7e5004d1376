/*
 * Splits, joins, trims, escapes and parses text without using a locale. The TryParse overloads for
 * numbers are thin fronts over two templates, one for integers and one for reals, which both cut
 * number white space and set the output to zero before they read a digit. The fallback functions
 * build on TryParse. SplitAny and the trims step through the text with Utf8, so a multi-byte
 * character is not cut in half. The trims return views into the caller's text, so that text must
 * outlive them.
 */
#include "engine/text/Strings.h"

#include <charconv>
#include <limits>

#include "engine/text/Utf8.h"

namespace engine::Strings {
namespace {
// The split functions send their pieces through here, so the rule for empty entries lives in one
// place. The piece is copied into a string of its own and no longer depends on the source text.
void Push(std::vector<std::string>& out, std::string_view part, SplitOptions options) {
  if (options == SplitOptions::RemoveEmptyEntries && part.empty()) return;
  out.emplace_back(part);
}

// Takes a code point, not a byte: 0x85 and 0xA0 are also UTF-8 continuation bytes, so callers must
// decode first.
bool IsUnicodeSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Number parsing allows only these (NumberStyles.AllowLeadingWhite/AllowTrailingWhite).
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Narrower than Trim: a no-break space before "5" stays and makes the number fail.
std::string_view TrimNumber(std::string_view s) {
  while (!s.empty() && IsNumberSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsNumberSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Folds only A to Z; other bytes must match exactly, which is enough for the ASCII words compared
// here.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

template <class Int>
bool ParseInteger(std::string_view s, Int& out) {
  out = 0;
  s = TrimNumber(s);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Empty text, white space alone and a bare sign all end here.
  if (s.empty()) return false;
  // Accumulate towards the negative side so that the minimum value parses.
  Int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    int d = c - '0';
    // Tested before the multiplication, because signed overflow is undefined. For 32 bits with
    // value -214748364, digit 8 gives the limit -214748364 and is taken, making -2147483648; digit
    // 9 gives the limit -214748363 and fails.
    if (value < (std::numeric_limits<Int>::min() + d) / 10) return false;
    value = static_cast<Int>(value * 10 - d);
  }
  if (!negative) {
    // The minimum has no positive counterpart, so "2147483648" fails for 32 bits while
    // "-2147483648" passes.
    if (value == std::numeric_limits<Int>::min()) return false;
    value = static_cast<Int>(-value);
  }
  out = value;
  return true;
}

template <class F>
bool ParseReal(std::string_view s, F& out) {
  out = 0;
  s = TrimNumber(s);
  if (EqualsNoCase(s, "NaN")) {
    out = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  if (EqualsNoCase(s, "Infinity") || EqualsNoCase(s, "+Infinity")) {
    out = std::numeric_limits<F>::infinity();
    return true;
  }
  if (EqualsNoCase(s, "-Infinity")) {
    out = -std::numeric_limits<F>::infinity();
    return true;
  }
  // from_chars takes neither a leading '+' nor group commas, so the scan below checks the syntax
  // itself and builds a copy without them.
  std::string clean;
  clean.reserve(s.size());
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  if (negative) clean.push_back('-');
  int digits = 0;
  int magnitude = 0;         // decimal position of the first non-zero digit
  bool seenNonZero = false;  // (used to tell overflow from underflow)
  // A comma needs a digit before it, but group sizes are not checked: "1,2" reads as 12, while
  // ",1" fails.
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == ',' && digits > 0))) {
    if (s[i] != ',') {
      clean.push_back(s[i]);
      ++digits;
      if (seenNonZero) {
        ++magnitude;
      } else if (s[i] != '0') {
        seenNonZero = true;
        magnitude = 1;
      }
    }
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    clean.push_back('.');
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      clean.push_back(s[i]);
      ++digits;
      if (!seenNonZero) {
        if (s[i] != '0') {
          seenNonZero = true;
        } else {
          // Zeros after the point move the first significant digit down: "0.001" ends with
          // magnitude -2, where "123" ends with 3.
          --magnitude;
        }
      }
      ++i;
    }
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
  if (digits == 0) return false;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    clean.push_back('e');
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      expNegative = s[i] == '-';
      clean.push_back(s[i]);
      ++i;
    }
    size_t expStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      clean.push_back(s[i]);
      // The number stops growing once it has six digits, so a long exponent cannot overflow it.
      // The text copy still gets every digit.
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (i == expStart) return false;
    if (expNegative) exponent = -exponent;
  }
  if (i != s.size()) return false;
  F value{};
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
  if (r.ptr != clean.data() + clean.size()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars reports both directions with the same code, so the estimated size decides. For a
    // double, "1e400" gives 1 + 400 and fails; "1e-400" gives 1 - 400 and succeeds as zero with
    // its sign kept.
    if (magnitude + exponent > 0) return false;  // too large for the type
    out = negative ? -F(0) : F(0);
    return true;
  }
  if (r.ec != std::errc()) return false;
  out = value;
  return true;
}
}  // namespace

std::vector<std::string> Split(std::string_view s, char separator, SplitOptions options) {
  std::vector<std::string> out;
  size_t start = 0;
  // Runs one step past the last character so that the piece after the final separator is pushed
  // too: "a," gives "a" and "".
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == separator) {
      Push(out, s.substr(start, i - start), options);
      start = i + 1;
    }
  }
  return out;
}

std::vector<std::string> Split(std::string_view s, std::string_view separator, SplitOptions options) {
  std::vector<std::string> out;
  // An empty separator would match at start each time without moving it, and the loop below would
  // not end.
  if (separator.empty()) {
    Push(out, s, options);
    return out;
  }
  size_t start = 0;
  while (true) {
    size_t hit = s.find(separator, start);
    if (hit == std::string_view::npos) {
      Push(out, s.substr(start), options);
      return out;
    }
    Push(out, s.substr(start, hit - start), options);
    start = hit + separator.size();
  }
}

std::vector<std::string> SplitAny(std::string_view s, std::string_view separators, SplitOptions options) {
  std::vector<std::string_view> seps;
  for (size_t i = 0; i < separators.size();) {
    size_t n = Utf8::CharBytes(separators, i);
    seps.push_back(separators.substr(i, n));
    i += n;
  }
  std::vector<std::string> out;
  size_t start = 0;
  size_t i = 0;
  while (i < s.size()) {
    size_t n = Utf8::CharBytes(s, i);
    std::string_view ch = s.substr(i, n);
    bool isSep = false;
    // Compares whole characters, so a byte shared by two different characters does not count as a
    // match.
    for (auto sep : seps) isSep = isSep || sep == ch;
    if (isSep) {
      Push(out, s.substr(start, i - start), options);
      start = i + n;
    }
    i += n;
  }
  Push(out, s.substr(start), options);
  return out;
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out.append(separator);
    out.append(parts[i]);
  }
  return out;
}

std::string PercentEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps c >> 4 within 0 to 15 for bytes from 0x80 up. The two bytes C3 A9
  // become "%C3%A9".
  for (unsigned char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  std::string out;
  size_t start = 0;
  while (true) {
    size_t hit = s.find(from, start);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(start, hit - start));
    out.append(to);
    // The search goes on behind the match in the source, so inserted text is not searched again:
    // replacing "aa" by "b" in "aaa" gives "ba".
    start = hit + from.size();
  }
  out.append(s.substr(start));
  return out;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

std::string_view TrimStart(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    size_t n = Utf8::CharBytes(s, i);
    std::u32string cp = Utf8::Decode(s.substr(i, n));
    // The slice holds one character, so cp has an entry. A malformed byte decodes as U+FFFD and
    // stops the trim.
    if (!IsUnicodeSpace(cp[0])) break;
    i += n;
  }
  return s.substr(i);
}

std::string_view TrimEnd(std::string_view s) {
  size_t end = s.size();
  while (end > 0) {
    // Steps back over at most three continuation bytes to reach the lead byte, as a character has
    // up to four bytes.
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && end - start < 4) --start;
    std::u32string cp = Utf8::Decode(s.substr(start, end - start));
    // A slice that is not one well-formed character can decode to several code points: a space
    // followed by a stray 0x80 gives two, and both stay.
    if (cp.size() != 1 || !IsUnicodeSpace(cp[0])) break;
    end = start;
  }
  return s.substr(0, end);
}

std::string_view Trim(std::string_view s) { return TrimEnd(TrimStart(s)); }

bool TryParse(std::string_view s, int32_t& out) { return ParseInteger(s, out); }
bool TryParse(std::string_view s, int64_t& out) { return ParseInteger(s, out); }
bool TryParse(std::string_view s, float& out) { return ParseReal(s, out); }
bool TryParse(std::string_view s, double& out) { return ParseReal(s, out); }

bool TryParse(std::string_view s, bool& out) {
  out = false;
  // NUL is not in the white space list, so trailing ones are removed in a step of their own.
  s = Trim(s);
  while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
  if (EqualsNoCase(s, "True")) {
    out = true;
    return true;
  }
  return EqualsNoCase(s, "False");
}

int32_t ToInt(std::string_view s, int32_t fallback) {
  // Needs no initial value, since TryParse writes its output even on failure.
  int32_t v;
  return TryParse(s, v) ? v : fallback;
}
int64_t ToLong(std::string_view s, int64_t fallback) {
  int64_t v;
  return TryParse(s, v) ? v : fallback;
}
float ToFloat(std::string_view s, float fallback) {
  // "1e50" is too large for a float and gives the fallback, but "1e-60" parses as 0 and does not.
  float v;
  return TryParse(s, v) ? v : fallback;
}
double ToDouble(std::string_view s, double fallback) {
  double v;
  return TryParse(s, v) ? v : fallback;
}

}  // namespace engine::Strings
