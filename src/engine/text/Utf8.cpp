/*
 * Turns UTF-8 bytes into code points and back, and counts, slices, searches and changes case by
 * character. Decoding goes through DecodeAt, directly or by way of CharBytes, so the functions
 * agree on where a character ends; a malformed byte is a step of one, which keeps each walk
 * moving. Encoding goes through Append. No positions are cached: an index becomes a byte offset by
 * walking from the start, so access by index inside a loop costs quadratic time.
 */
#include "engine/text/Utf8.h"

namespace engine::Utf8 {
namespace {
bool IsCont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the character at pos; returns its length in bytes (1 for a malformed byte, cp = U+FFFD).
size_t DecodeAt(std::string_view s, size_t pos, char32_t& cp) {
  // pos must be below s.size(), because the lead byte is read without a check.
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t n = s.size();
  unsigned char c = p[pos];
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t len;
  char32_t v;
  // The smallest code point that needs this many bytes, kept to reject overlong forms below.
  char32_t min;
  if ((c & 0xE0) == 0xC0) {
    len = 2, v = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3, v = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4, v = c & 0x07, min = 0x10000;
  } else {
    cp = 0xFFFD;
    return 1;
  }
  // The sequence is cut off by the end of the text, so its later bytes must not be read.
  if (pos + len > n) {
    cp = 0xFFFD;
    return 1;
  }
  for (size_t i = 1; i < len; ++i) {
    // Only the lead byte is given up, so the text behind it survives: E3 41 yields U+FFFD and then
    // 'A'.
    if (!IsCont(p[pos + i])) {
      cp = 0xFFFD;
      return 1;
    }
    // Each continuation byte adds six bits: E3 81 82 builds up as 0x3, 0xC1, 0x3042.
    v = (v << 6) | (p[pos + i] & 0x3F);
  }
  // Refuses overlong forms, values past the Unicode range and surrogates. C0 80 would give 0,
  // which is below the 0x80 minimum for two bytes.
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
    cp = 0xFFFD;
    return 1;
  }
  cp = v;
  return len;
}

// Letters whose upper and lower forms alternate (upper on even code points when evenUpper).
struct PairRange {
  char32_t first, last;
  bool evenUpper;
};
// Each range opens with an upper-case letter and closes with a lower-case one, so a step of one
// stays inside it. Letters that break the pattern, such as 0x130, 0x131 and 0x178, are left out
// and have their own lines in ToLower or ToUpper.
constexpr PairRange kPairs[] = {
    {0x0100, 0x012F, true}, {0x0132, 0x0137, true}, {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x0460, 0x0481, true}, {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false},
    {0x04D0, 0x052F, true},
};
}  // namespace

size_t CharBytes(std::string_view s, size_t pos) {
  // A loop that adds this result must test the end itself, since adding 0 would keep it in place.
  if (pos >= s.size()) return 0;
  char32_t cp;
  return DecodeAt(s, pos, cp);
}

size_t Length(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); i += CharBytes(s, i)) ++count;
  return count;
}

size_t Utf16Length(std::string_view s) {
  size_t count = 0;
  char32_t cp;
  for (size_t i = 0; i < s.size();) {
    i += DecodeAt(s, i, cp);
    // Code points from 0x10000 up take a surrogate pair in UTF-16; a malformed byte counts as one
    // unit.
    count += cp >= 0x10000 ? 2 : 1;
  }
  return count;
}

bool IsValid(std::string_view s) {
  char32_t cp;
  for (size_t i = 0; i < s.size();) {
    size_t n = DecodeAt(s, i, cp);
    // A genuine U+FFFD in the text is three bytes long, so a length of 1 marks a malformed byte.
    if (cp == 0xFFFD && n == 1 && static_cast<unsigned char>(s[i]) >= 0x80) return false;
    i += n;
  }
  return true;
}

size_t ByteOffset(std::string_view s, size_t index) {
  size_t i = 0;
  for (size_t k = 0; k < index && i < s.size(); ++k) i += CharBytes(s, i);
  return i;
}

std::string_view At(std::string_view s, size_t index) {
  size_t b = ByteOffset(s, index);
  if (b >= s.size()) return {};
  // The result is a view into s and is valid only while that text is.
  return s.substr(b, CharBytes(s, b));
}

std::string Substring(std::string_view s, size_t start, size_t count) {
  size_t b = ByteOffset(s, start);
  size_t e = b;
  // The end of the text bounds the walk, so the default count of npos means everything from start
  // on.
  for (size_t k = 0; k < count && e < s.size(); ++k) e += CharBytes(s, e);
  return std::string(s.substr(b, e - b));
}

int IndexOf(std::string_view s, std::string_view needle, size_t from) {
  size_t b = ByteOffset(s, from);
  if (b > s.size()) return -1;
  // Searching by bytes is safe: a valid UTF-8 needle can only match at a character boundary.
  size_t hit = s.find(needle, b);
  if (hit == std::string_view::npos) return -1;
  // The search gives a byte offset, so the characters before it are counted to get the index. An
  // empty needle matches at once and gives from, or Length(s) when from lies beyond the end.
  return static_cast<int>(Length(s.substr(0, hit)));
}

int LastIndexOf(std::string_view s, std::string_view needle) {
  size_t hit = s.rfind(needle);
  if (hit == std::string_view::npos) return -1;
  return static_cast<int>(Length(s.substr(0, hit)));
}

std::vector<std::string> Chars(std::string_view s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = CharBytes(s, i);
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::u32string Decode(std::string_view s) {
  std::u32string out;
  // A code point takes at least one byte, so this is enough room without growing.
  out.reserve(s.size());
  char32_t cp;
  for (size_t i = 0; i < s.size();) {
    i += DecodeAt(s, i, cp);
    out.push_back(cp);
  }
  return out;
}

void Append(std::string& out, char32_t cp) {
  // Keeps the output valid UTF-8. Decoding and encoding again therefore does not restore a
  // malformed byte: it comes back as the three bytes of U+FFFD.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // The reverse of DecodeAt: 0x3042 splits into 0x3, 0x01 and 0x02 and gives E3 81 82.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Encode(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) Append(out, cp);
  return out;
}

char32_t ToLower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  // 0xD7 is the multiplication sign, which sits among the letters but has no case.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x130) return 'i';
  if (c == 0x178) return 0xFF;
  if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2)) return c + 0x20;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c == 0x4C0) return 0x4CF;
  for (const auto& r : kPairs) {
    if (c >= r.first && c <= r.last) {
      // 0x139 is odd and its range has evenUpper false, so it counts as upper case and maps to
      // 0x13A.
      bool isUpper = ((c & 1) == 0) == r.evenUpper;
      return isUpper ? c + 1 : c;
    }
  }
  return c;
}

char32_t ToUpper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return 'I';
  // Final sigma must come before the general Greek line, which would turn it into the unassigned
  // 0x3A2.
  if (c == 0x3C2) return 0x3A3;
  if ((c >= 0x3B1 && c <= 0x3C9)) return c - 0x20;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (c == 0x4CF) return 0x4C0;
  for (const auto& r : kPairs) {
    if (c >= r.first && c <= r.last) {
      bool isUpper = ((c & 1) == 0) == r.evenUpper;
      return isUpper ? c : c - 1;
    }
  }
  return c;
}

namespace {
// f must map ASCII to ASCII, because the first loop narrows its result to one char. The byte
// length can change: U+0130 takes two bytes and its lower case 'i' one, so byte offsets into s do
// not fit the result.
template <class F>
std::string MapCase(std::string_view s, F f) {
  std::string out;
  out.reserve(s.size());
  char32_t cp;
  size_t i = 0;
  // Plain ASCII (asset names, keys) maps byte by byte without decoding.
  for (; i < s.size() && static_cast<unsigned char>(s[i]) < 0x80; ++i)
    out.push_back(static_cast<char>(f(static_cast<char32_t>(s[i]))));
  while (i < s.size()) {
    size_t n = DecodeAt(s, i, cp);
    // Append would write U+FFFD here, so the original byte is copied instead.
    if (cp == 0xFFFD && n == 1) {
      out.push_back(s[i]);  // keep malformed bytes as they were
    } else {
      Append(out, f(cp));
    }
    i += n;
  }
  return out;
}
}  // namespace

// The lambda picks the code point overload; the bare name ToLower is overloaded and could not be
// deduced as F.
std::string ToLower(std::string_view s) { return MapCase(s, [](char32_t c) { return ToLower(c); }); }
std::string ToUpper(std::string_view s) { return MapCase(s, [](char32_t c) { return ToUpper(c); }); }

}  // namespace engine::Utf8
