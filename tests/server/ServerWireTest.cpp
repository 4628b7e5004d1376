// The wire: the server cipher's lengths and bounds, the query, GetUrlValue, the "Date" clock.
#include <gtest/gtest.h>

#include "core/CoreTest.h"
#include "core/GameConst.h"
#include "core/XXTEA.h"
#include "engine/app/Settings.h"
#include "engine/base/Time.h"
#include "engine/crypto/Base64.h"
#include "server/ServerManager.h"
#include "server/ServerSyncTest.h"
#include "server/ServerWire.h"

namespace yelvo::test {
namespace {

// Checks how requests are written and replies read: text goes through the cipher and Base64 and
// back, message objects build their addresses, and dates and reply bodies are parsed. A failed
// parse gives an empty optional, which the tests keep apart from a valid empty result. The address
// tests read process-wide state (clock, device answers, settings), so they set it before they
// build anything.
class ServerWireTest : public CoreTest {};

// The text is padded to whole 4-byte words and a length word is added: 5 bytes give 8 + 4 = 12,
// and 100 give 104. The length tells where to cut the padding off. An empty text gets no block at
// all.
TEST_F(ServerWireTest, TheCipherKeepsItsLengthsAndBounds) {
  struct Case {
    size_t plain;
    size_t enciphered;
  };
  for (Case c : {Case{0, 0}, Case{1, 8}, Case{4, 8}, Case{5, 12}, Case{8, 12}, Case{100, 104}}) {
    SCOPED_TRACE(c.plain);
    const std::string text(c.plain, 'x');
    const std::string bytes = ServerWire::Encipher(text);
    EXPECT_EQ(bytes.size(), c.enciphered);
    EXPECT_EQ(ServerWire::DecipherBase64(engine::Base64::Encode(bytes)), text);
  }
  EXPECT_EQ(ServerWire::DecipherBase64(""), "") << "an empty body is an empty text";
  EXPECT_FALSE(ServerWire::DecipherBase64("not base64 %%")) << "not Base64";
  // A length word outside k-3..k fails: an enciphered block whose last word is rewritten.
  std::string bytes = Orv::XXTEA::Encrypt("hello", Orv::XXTEA::KEY());
  // One changed byte in the last word spoils the block when it is deciphered, so the length that
  // comes out no longer fits.
  bytes[bytes.size() - 1] ^= 0x55;
  EXPECT_FALSE(ServerWire::DecipherBase64(engine::Base64::Encode(bytes)));
}

// A body whose length is not a multiple of 4 is read with its partial last word zero-filled: an
// enciphered body whose last byte is 0 still deciphers with that byte cut off.
TEST_F(ServerWireTest, APartialLastWordIsZeroFilled) {
  // The cipher's output cannot be chosen, so numbers are tried until a body ends in a zero byte,
  // about one in 256. Only then does the zero fill restore exactly the byte that was cut.
  for (int i = 0; i < 20000; ++i) {
    const std::string text = "{\"code\":200,\"n\":" + std::to_string(i) + "}";
    const std::string bytes = Orv::XXTEA::Encrypt(text, Orv::XXTEA::KEY());
    if (bytes.back() != '\0') continue;
    EXPECT_EQ(ServerWire::DecipherBase64(engine::Base64::Encode(bytes.substr(0, bytes.size() - 1))), text);
    return;
  }
  FAIL() << "no enciphered body ending in a zero byte";
}

// A key of 5 characters gets 11 zero bytes, and of 20 characters the last 4 have no effect. The
// last pair differs in the sixteenth character, which still counts.
TEST_F(ServerWireTest, AKeyIsCutOrPaddedToSixteenBytes) {
  const std::string text = "{\"code\":200}";
  EXPECT_EQ(Orv::XXTEA::Encrypt(text, "short"), Orv::XXTEA::Encrypt(text, std::string("short") + std::string(11, '\0')));
  EXPECT_EQ(Orv::XXTEA::Encrypt(text, "0123456789abcdefTAIL"), Orv::XXTEA::Encrypt(text, "0123456789abcdef"));
  EXPECT_NE(Orv::XXTEA::Encrypt(text, "0123456789abcdef"), Orv::XXTEA::Encrypt(text, "0123456789abcdeg"));
}

// Kept percent-escaped: a raw "&" or "=" in a value would add or change parameters of the request.
TEST_F(ServerWireTest, TheQueryIsJoinedInOrderAndEscaped) {
  engine::OrderedDict<std::string, std::string> q;
  EXPECT_EQ(HttpHelper::joinParams(q), "");
  q.insert_or_assign("ts", "1700000000");
  q.insert_or_assign("version", "1.2.3");
  q.insert_or_assign("id", "a&b=c d");
  EXPECT_EQ(HttpHelper::joinParams(q), "ts=1700000000&version=1.2.3&id=a%26b%3Dc%20d")
      << "a value holding & or = cannot add parameters";
}

TEST_F(ServerWireTest, GetUrlValueTakesTheLastMatch) {
  EXPECT_EQ(HttpHelper::GetUrlValue("http://h/api?ts=1&_ms=111&x=2&_ms=222", "_ms"), "222");
  EXPECT_EQ(HttpHelper::GetUrlValue("http://h/api?ts=1&_MS=333", "_ms"), "333") << "case-insensitive";
  EXPECT_FALSE(HttpHelper::GetUrlValue("http://h/api?ts=1", "_ms"));
  EXPECT_FALSE(HttpHelper::GetUrlValue("", "_ms"));
}

// Building the address again must overwrite ts and _ms in place, or the second address would
// repeat or reorder them. ts is the clock in whole seconds, 1700000005456 giving 1700000005; _ms
// keeps the milliseconds.
TEST_F(ServerWireTest, AMessageSentTwiceKeepsItsQueryOrder) {
  SetDeviceVersion("2.3.4");
  engine::Clock::SetNowMillis(1700000000123, false);
  GameNoticeMsg msg;
  msg.SetForms("extra", "1");  // a parameter added before the first send stays in place
  const std::string first = msg.GetUrl();
  engine::Clock::SetNowMillis(1700000005456, false);
  const std::string second = msg.GetUrl();
  const std::string base = ServerWire::BaseUrl(static_cast<int>(GameConst::GAME_MODE), false);
  EXPECT_EQ(first, base + "/api/notice?extra=1&ts=1700000000&version=2.3.4&_ms=1700000000123");
  EXPECT_EQ(second, base + "/api/notice?extra=1&ts=1700000005&version=2.3.4&_ms=1700000005456");
  LoginGetIDMsg login;
  EXPECT_EQ(login.GetUrl(), base + "/api/user/login?ts=1700000005&version=2.3.4&_ms=1700000005456");
  EXPECT_EQ(HttpHelper::GetUrlValue(second, "_ms"), "1700000005456");
  SetDeviceVersion("");
  EXPECT_NE(GameNoticeMsg{}.GetUrl().find("&version=1.0.0&"), std::string::npos) << "a device without a version";
}

TEST_F(ServerWireTest, TheBaseAddressFollowsTheModeAndPlatform) {
  engine::Settings::Set("server_url", "http://default:1");
  engine::Settings::Set("server_url_release_ios", "https://rel-ios/");
  engine::Settings::Set("server_url_prepare", "https://pre");
  EXPECT_EQ(ServerWire::BaseUrl(0, true), "https://rel-ios") << "no trailing slash";
  EXPECT_EQ(ServerWire::BaseUrl(0, false), "http://default:1");
  EXPECT_EQ(ServerWire::BaseUrl(1, false), "https://pre");
  EXPECT_EQ(ServerWire::BaseUrl(7, false), "http://default:1") << "any other mode is debug";
  // The settings are shared by the process, so later tests would otherwise see these addresses.
  engine::Settings::Reset();
}

TEST_F(ServerWireTest, TheDateHeaderIsTheUtcInstantInEveryTimeZone) {
  for (int offset : {0, 330, -570, 600}) {
    SCOPED_TRACE(offset);
    engine::Clock::SetTimeZoneOffsetMinutes(offset);
    EXPECT_EQ(ServerWire::ParseHttpDate("Tue, 05 Mar 2024 10:00:00 GMT"), 1709632800);
  }
  for (const char* bad : {"Tue, 5 Mar 2024 10:00:00 GMT", "2024-03-05T10:00:00Z", "Wed, 05 Mar 2024 10:00:00 GMT",
                          "Tue, 05 Mar 2024 25:00:00 GMT", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ServerWire::ParseHttpDate(bad));
  }
  // The offset is still 600 minutes from the loop, so this shows that formatting ignores the time
  // zone too.
  EXPECT_EQ(ServerWire::FormatHttpDate(1709632800), "Tue, 05 Mar 2024 10:00:00 GMT");
}

TEST_F(ServerWireTest, ReplyRecordsReadCodeAndData) {
  auto back = ServerWire::ReadBackData(R"({"code":634,"data":{"errorId":7}})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->code, 634);
  EXPECT_EQ(back->data, R"({"errorId":7})");
  // An object without members is still a reply, with code 0 and the text null as its data. Data is
  // handed on as JSON text, not as a parsed value.
  auto bare = ServerWire::ReadBackData("{}");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->code, 0);
  EXPECT_EQ(bare->data, "null");
  EXPECT_FALSE(ServerWire::ReadBackData("[1,2]")) << "not an object";
  EXPECT_FALSE(ServerWire::ReadBackData("{broken"));
}

}  // namespace
}  // namespace yelvo::test
