#pragma once
// Text by character. Game texts are UTF-8; word wheels, name limits and letter walks count characters,
// not bytes, so every length, index and slice of player-visible text goes through these helpers.
//
// A character here is one Unicode code point. C# counts UTF-16 units, which differs only for
// characters outside the Basic Multilingual Plane (emoji); Utf16Length gives that count where a limit
// must match it. A malformed byte counts as one character of its own and is kept as it is.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Utf8 {

// Bytes taken by the character starting at byte `pos` (1 to 4; 1 for a malformed byte; 0 at the end).
size_t CharBytes(std::string_view s, size_t pos);
size_t Length(std::string_view s);
size_t Utf16Length(std::string_view s);
bool IsValid(std::string_view s);

// Byte offset of character `index`; s.size() when index >= Length(s).
size_t ByteOffset(std::string_view s, size_t index);
// The character at `index` as its UTF-8 bytes; empty when out of range.
std::string_view At(std::string_view s, size_t index);
// Characters [start, start + count), clamped to the text (C# would throw; the game never relies on it).
std::string Substring(std::string_view s, size_t start, size_t count = std::string_view::npos);
// Character index of the first occurrence of `needle` at or after character `from`, or -1.
int IndexOf(std::string_view s, std::string_view needle, size_t from = 0);
int LastIndexOf(std::string_view s, std::string_view needle);
// Every character as its own string, in order.
std::vector<std::string> Chars(std::string_view s);

std::u32string Decode(std::string_view s);  // a malformed byte decodes as U+FFFD
std::string Encode(std::u32string_view cps);
void Append(std::string& out, char32_t cp);

// Simple case mapping for Latin, Greek and Cyrillic letters (what C#'s invariant ToLower/ToUpper does
// for the game's languages); other characters pass unchanged. Japanese has no case.
char32_t ToLower(char32_t cp);
char32_t ToUpper(char32_t cp);
std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);

}  // namespace engine::Utf8
