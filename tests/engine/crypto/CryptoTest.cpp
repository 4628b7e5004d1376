/*
 * Checks digests, text coding and a block cipher first against fixed known answers, then by round
 * trips. The known answers matter because a round trip alone would also pass for a coder that is
 * wrong the same way in both directions. The cipher works in place on 32-bit words, so its tests
 * keep buffers as word vectors and compare them whole. The tests use no fixture, so the one that
 * provokes a logged error silences the console and turns it back on itself.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/Xxtea.h"

namespace engine {
namespace {

TEST(Md5, Rfc1321Vectors) {
  // The last two texts are 62 and 80 bytes long: the first leaves no room in its 64-byte block for
  // the length, the second fills more than one block.
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, hex] : cases) EXPECT_EQ(Md5::Hex(text), hex) << text;
}

TEST(Md5, FileDigestMatchesTextDigestAcrossReadChunks) {
  auto path = std::filesystem::temp_directory_path() / ("md5_test_" + std::to_string(::getpid()));
  std::string content;
  for (int i = 0; i < 200000; ++i) content += static_cast<char>('a' + i % 26);  // several read chunks
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
  EXPECT_EQ(Md5::HexOfFile(path.string()), Md5::Hex(content));
  std::filesystem::remove(path);

  // The file is gone by now, so the read must fail with an empty digest and one logged error; the
  // counts are zeroed first to make that 1 exact.
  Debug::SetConsoleEcho(false);
  Debug::ResetCounts();
  EXPECT_EQ(Md5::HexOfFile(path.string()), "");
  EXPECT_EQ(Debug::ErrorCount(), 1);
  Debug::SetConsoleEcho(true);
}

TEST(Base64, Rfc4648VectorsRoundTrip) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, coded] : cases) {
    EXPECT_EQ(Base64::Encode(plain), coded);
    std::string back;
    EXPECT_TRUE(Base64::Decode(coded, back));
    EXPECT_EQ(back, plain);
  }
  // The explicit length keeps the leading zero byte, which would otherwise end the string at once.
  std::string binary("\0\xff\x10\x80", 4);
  std::string back;
  ASSERT_TRUE(Base64::Decode(Base64::Encode(binary), back));
  EXPECT_EQ(back, binary);
  EXPECT_TRUE(Base64::Decode("Zm9v\r\nYmFy", back));
  EXPECT_EQ(back, "foobar");
}

TEST(Base64, RejectsMalformedText) {
  // In turn: a short last group, a character outside the alphabet, a lone digit that carries only
  // 6 bits, data after padding, and padding in front. The output starts as "x" to show that a
  // refusal clears it.
  for (const char* bad : {"Zm9", "Zm9v!mFy", "Z===", "Zg==Zg==", "=Zm9"}) {
    std::string out = "x";
    EXPECT_FALSE(Base64::Decode(bad, out)) << bad;
    EXPECT_EQ(out, "") << bad;
  }
}

// Eight hex digits make one word, so "053704ab575d8c80" gives {0x053704ab, 0x575d8c80}; a shorter
// tail is dropped.
std::vector<uint32_t> Words(const std::string& hex) {
  std::vector<uint32_t> w;
  for (size_t i = 0; i + 8 <= hex.size(); i += 8) w.push_back(static_cast<uint32_t>(std::stoul(hex.substr(i, 8), nullptr, 16)));
  return w;
}

// The published reference vectors (key, plain, cipher), words written big-endian in hex.
TEST(Xxtea, PublishedVectors) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"00000000000000000000000000000000", "0000000000000000", "053704ab575d8c80"},
      {"0102040810204080fffefcf8f0e0c080", "0000000000000000", "8b86e32648a0669d"},
      {"9e3779b99b9773e9b979379e6b695156", "ffffffffffffffff", "6be3702a2d1f9499"},
      {"0102040810204080fffefcf8f0e0c080", "fffefcf8f0e0c080", "875a9ee9a1840eb3"},
      {"ffffffffffffffffffffffffffffffff", "157c13a850ba5e57306d7791", "944b9541f00ef7025c5990da"},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "0102040810204080fffefcf8f0e0c080", "e3c9b52bab3438b1f9fc706aabb9b7e5"},
      {"0102040810204080fffefcf8f0e0c080", "157c13a850ba5e57306d77916fa2c37be1949616",
       "c6574667e9950de0c3f44520666fc725caaab1fe"},
      {"0102040810204080fffefcf8f0e0c080", "db9af3c96e36a30c643c6e97f4d75b7a4b51a40e9d8759e581e3c40b341b4436",
       "2c34cc18fb1b22ddecdd57accf20173eb824217b74637d8eead7604a2e11b718"},
  };
  Xxtea cipher;
  for (const auto& c : cases) {
    auto key = Words(c.key);
    auto v = Words(c.plain);
    // The length is in words, not bytes, and the key must hold four words.
    cipher.Encrypt(v.data(), v.size(), key.data());
    EXPECT_EQ(v, Words(c.cipher)) << c.plain;
    cipher.Decrypt(v.data(), v.size(), key.data());
    EXPECT_EQ(v, Words(c.plain)) << c.plain;
  }
}

TEST(Xxtea, OtherConstantsRoundTripAndDiffer) {
  const uint32_t key[4] = {1, 2, 3, 4};
  std::vector<uint32_t> plain(37);
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint32_t>(i * 2654435761u);
  auto standard = plain;
  Xxtea().Encrypt(standard.data(), standard.size(), key);
  // The second argument is the base of the round count, to which 52 / n is added for n words. At
  // 37 words that adds 1, so even a base of 0 still changes the data.
  for (const Xxtea& c : {Xxtea(0x12345678u, 6), Xxtea(Xxtea::kDefaultDelta, 8), Xxtea(0xFFFFFFFFu, 0)}) {
    auto v = plain;
    c.Encrypt(v.data(), v.size(), key);
    EXPECT_NE(v, plain);
    EXPECT_NE(v, standard);
    c.Decrypt(v.data(), v.size(), key);
    EXPECT_EQ(v, plain);
  }
  // 8 + 52 / 4 = 21.
  EXPECT_EQ(Xxtea(Xxtea::kDefaultDelta, 8).Rounds(4), 21u);
  // The cipher mixes neighbouring words, so a single word has nothing to mix with and stays as it
  // was.
  uint32_t one = 42;
  Xxtea().Encrypt(&one, 1, key);
  EXPECT_EQ(one, 42u);
}

}  // namespace
}  // namespace engine
