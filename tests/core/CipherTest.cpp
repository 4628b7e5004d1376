/*
 * Checks the XXTEA text cipher and the MD5 helpers with fixed values, round trips and corrupt
 * input. The cipher takes its key, delta and round base from engine::Settings, so the fixture
 * fills them before a test and resets them afterwards. An enciphered text is the marker JIAMI
 * followed by base64, and that marker decides whether a text is worked on or passed through.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/CoreTest.h"
#include "core/MD5.h"
#include "core/XXTEA.h"
#include "engine/app/Settings.h"
#include "engine/store/Files.h"

namespace yelvo::test {
namespace {

class CipherTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Settings::Set("text_cipher_key", "0123456789abcdef");
    engine::Settings::Set("cipher_delta", "2654435769");
    engine::Settings::Set("cipher_rounds_base", "6");
  }
  void TearDown() override {
    engine::Settings::Reset();
    CoreTest::TearDown();
  }
};

TEST_F(CipherTest, MarkedTextsMatchThePublishedCipher) {
  // Computed independently with the published algorithm and the byte-array convention.
  EXPECT_EQ(Orv::XXTEA::OrvEncrypt("hello"), "JIAMIRLCNXXTV2clqLa7d");
  // The 11 bytes fill 3 words and the length takes a fourth, so 16 bytes become 24 base64
  // characters after the marker.
  EXPECT_EQ(Orv::XXTEA::OrvEncrypt("{\"list\":[]}"), "JIAMI8Pq4FkWodsq7YEXYSltwUQ==");
  EXPECT_EQ(Orv::XXTEA::OrvDecrypt("JIAMI8Pq4FkWodsq7YEXYSltwUQ=="), "{\"list\":[]}");
}

TEST_F(CipherTest, RoundTripsOfEveryLengthAroundAWord) {
  // The lengths sit on and beside multiples of 4, where the zero filling of the last word changes.
  // Length 0 is included: even an empty text gets the marker.
  for (size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 255u, 4096u}) {
    std::string text;
    // Steps of 7 through 26 letters give a, h, o, v, c and so on, so neighbouring bytes differ and
    // a misplaced word shows.
    for (size_t i = 0; i < n; ++i) text.push_back(static_cast<char>('a' + (i * 7) % 26));
    const std::string marked = Orv::XXTEA::OrvEncrypt(text);
    EXPECT_TRUE(Orv::XXTEA::IsOrvEncrypt(marked)) << n;
    EXPECT_EQ(Orv::XXTEA::OrvDecrypt(marked), text) << n;
    EXPECT_EQ(Orv::XXTEA::OrvEncrypt(marked), marked) << "a marked text stays as it is";
    auto raw = Orv::XXTEA::Encrypt(text, "short key");
    // The text is rounded up to whole words and one word for the length is added: 4 bytes give 8,
    // 5 bytes give 12, and an empty text gives nothing.
    EXPECT_EQ(raw.size(), n == 0 ? 0 : ((n + 3) / 4 + 1) * 4) << n;
    EXPECT_EQ(Orv::XXTEA::Decrypt(raw, "short key"), text) << n;
  }
  const std::string utf8 = "Привет, 世界";
  EXPECT_EQ(Orv::XXTEA::OrvDecrypt(Orv::XXTEA::OrvEncrypt(utf8)), utf8);
}

TEST_F(CipherTest, PlainAndCorruptTexts) {
  struct Case {
    const char* text;
    bool ok;
    const char* out;
  } cases[] = {
      {"{\"list\":[]}", true, "{\"list\":[]}"},
      {"xJIAMIabc", true, "xJIAMIabc"},           // the marker counts only at the start
      {"JIAMI", true, ""},                        // nothing enciphered
      {"JIAMI!!not base64!!", false, ""},
      {"JIAMIRLCNXXTV2clqLa7e", false, ""},       // one letter changed: the length word no longer fits
      {"JIAMIAAAA", true, ""},                    // three bytes: one zero-filled word, a length of 0
      {"JIAMIBQAA", false, ""},                   // the same single word holding a length of 5
  };
  for (const auto& c : cases) {
    ExpectErrors errors;
    // The start value proves that a failing call also writes to out, leaving it empty.
    std::string out = "unchanged";
    EXPECT_EQ(Orv::XXTEA::TryOrvDecrypt(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.out) << c.text;
    EXPECT_EQ(errors.Count(), c.ok ? 0 : 1) << c.text;
  }
  ExpectErrors errors;
  // The failure has to come first, so that there is an error text to search for the key.
  EXPECT_EQ(Orv::XXTEA::OrvDecrypt("JIAMI!!"), "");
  EXPECT_EQ(engine::Debug::LastError().find("0123456789abcdef"), std::string::npos) << "the key is never logged";
}

TEST_F(CipherTest, TheKeyComesFromTheSettings) {
  const std::string a = Orv::XXTEA::OrvEncrypt("same text");
  engine::Settings::Set("text_cipher_key", "another key 1234");
  EXPECT_NE(Orv::XXTEA::OrvEncrypt("same text"), a);
  ExpectErrors errors;
  // The temporary string lives until the call has returned, which is enough for an out argument
  // nobody reads.
  EXPECT_FALSE(Orv::XXTEA::TryOrvDecrypt(a, *std::make_unique<std::string>()));
  // The first key goes back in, so only the round base, 7 instead of 6, can make the result differ
  // from a.
  engine::Settings::Set("text_cipher_key", "0123456789abcdef");
  engine::Settings::Set("cipher_rounds_base", "7");
  EXPECT_NE(Orv::XXTEA::OrvEncrypt("same text"), a) << "the round base is a setting too";
}

TEST_F(CipherTest, Digests) {
  EXPECT_EQ(Orv::MD5::GetStringMd5(std::string()), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Orv::MD5::GetStringMd5(std::string("The quick brown fox jumps over the lazy dog")),
            "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(Orv::MD5::GetStringMd5(std::nullopt), std::nullopt);
  // The explicit length is needed because the first byte is zero; without it the string would end
  // up empty.
  EXPECT_EQ(Orv::MD5::FormatMD5(std::string("\x00\x0f\xab\xff", 4)), "000fabff");

  const std::string file = home_ + "/digest.bin";
  std::filesystem::create_directories(home_);
  ASSERT_TRUE(engine::Files::WriteAllBytes(file, "The quick brown fox jumps over the lazy dog"));
  EXPECT_EQ(Orv::MD5::BuildFileMd5(file), "9e107d9d372bb6826bd81d3542a419d6");
  ExpectErrors errors;
  EXPECT_EQ(Orv::MD5::BuildFileMd5(home_ + "/missing.bin"), std::nullopt);
  EXPECT_EQ(errors.Count(), 1);
}

}  // namespace
}  // namespace yelvo::test
