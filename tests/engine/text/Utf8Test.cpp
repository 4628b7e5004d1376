/*
 * Checks that lengths, positions and slices count whole characters whatever their size in bytes,
 * and that malformed input passes through without loss. Positions past the end give empty text,
 * and a failed search gives -1.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, CountsCharactersNotBytes) {
  struct Case {
    const char* text;
    size_t chars;
    size_t utf16;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"word", 4, 4},
      {"слово", 5, 5},           // Cyrillic: 2 bytes per letter
      {"ёжик", 4, 4},
      {"ことば", 3, 3},          // Japanese: 3 bytes per letter
      {"カタカナー", 5, 5},
      {"a😀b", 3, 4},            // outside the BMP: one character, two C# units
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8::Length(c.text), c.chars) << c.text;
    EXPECT_EQ(Utf8::Utf16Length(c.text), c.utf16) << c.text;
    EXPECT_EQ(Utf8::Chars(c.text).size(), c.chars) << c.text;
  }
}

TEST(Utf8, IndexesAndSlicesByCharacter) {
  EXPECT_EQ(Utf8::At("слово", 2), "о");
  EXPECT_EQ(Utf8::At("ことば", 2), "ば");
  EXPECT_EQ(Utf8::At("ことば", 3), "");
  EXPECT_EQ(Utf8::Substring("слово", 1, 3), "лов");
  EXPECT_EQ(Utf8::Substring("ことば", 1), "とば");
  EXPECT_EQ(Utf8::Substring("ことば", 2, 10), "ば");  // clamped, not thrown
  EXPECT_EQ(Utf8::Substring("ことば", 5, 1), "");
  // The position is in characters: the same match starts at byte 13, since each Cyrillic letter
  // takes two bytes.
  EXPECT_EQ(Utf8::IndexOf("привет мир", "мир"), 7);
  // The start position is in characters as well; it skips the match at 0 and finds the one at 3 +
  // 1 = 4 only because い is not there to shift it.
  EXPECT_EQ(Utf8::IndexOf("ことばことば", "と", 2), 4);
  EXPECT_EQ(Utf8::IndexOf("ことば", "x"), -1);
  EXPECT_EQ(Utf8::LastIndexOf("ことばことば", "こ"), 3);
  auto chars = Utf8::Chars("жё😀");
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[1], "ё");
  EXPECT_EQ(chars[2], "😀");
}

TEST(Utf8, MalformedBytesCountAsOneCharacterAndSurvive) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xD0
  // escape.
  std::string bad = "a\xD0" "b\x80";  // truncated lead byte, stray continuation byte
  EXPECT_FALSE(Utf8::IsValid(bad));
  EXPECT_TRUE(Utf8::IsValid("слово"));
  // The bad bytes count as one character each, next to a and b.
  EXPECT_EQ(Utf8::Length(bad), 4u);
  EXPECT_EQ(Utf8::Substring(bad, 0, 4), bad);
  EXPECT_EQ(Utf8::ToLower(bad), "a\xD0" "b\x80");
  EXPECT_FALSE(Utf8::IsValid("\xC0\xAF"));  // overlong
}

TEST(Utf8, CaseMappingCoversTheGameLanguages) {
  EXPECT_EQ(Utf8::ToLower("ПРИВЕТ Ёж"), "привет ёж");
  EXPECT_EQ(Utf8::ToUpper("привет ёж"), "ПРИВЕТ ЁЖ");
  EXPECT_EQ(Utf8::ToUpper("àéÿł straße"), "ÀÉŸŁ STRAßE");  // ß has no one-letter upper case
  EXPECT_EQ(Utf8::ToLower("ÀÉŸŁ"), "àéÿł");
  EXPECT_EQ(Utf8::ToLower("ΆΣΩ"), "άσω");
  // Both small sigmas share one capital, so upper case followed by lower case does not restore a
  // final sigma.
  EXPECT_EQ(Utf8::ToUpper("ς"), "Σ");
  EXPECT_EQ(Utf8::ToLower("ことば ABC"), "ことば abc");
  EXPECT_EQ(Utf8::Encode(Utf8::Decode("ёж😀")), "ёж😀");
}

}  // namespace
}  // namespace engine
