#include "engine/app/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/crypto/Xxtea.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/store/TempFolder.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SettingsTest : public yelvo::test::EngineTest {
 protected:
  // The test main points the address settings away from the machine; these tests read the file's own
  // values, so the variables they use are cleared and put back afterwards.
  static constexpr const char* kVariables[] = {"YELVO_SERVER_URL", "YELVO_ERROR_REPORT_URL", "YELVO_API_TOKEN",
                                               "YELVO_ONLY_IN_ENV", "YELVO_RETRIES"};
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* v : kVariables) {
      const char* value = std::getenv(v);
      saved.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(v);
    }
    Paths::SetDataDir(tmp.path());
    Settings::Reset();
    logId = Debug::AddListener([this](const std::string& m, const std::string&, LogType) { lines += m + "\n"; });
  }
  void TearDown() override {
    Debug::RemoveListener(logId);
    for (const auto& [name, value] : saved) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
    Paths::SetDataDir("");
    Settings::Reset();
    EngineTest::TearDown();
  }
  void Write(const std::string& json) { ASSERT_TRUE(Files::WriteAllText(tmp / "settings.json", json)); }

  testing::TempFolder tmp;
  uint64_t logId = 0;
  std::string lines;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(SettingsTest, TypedValuesFromTheFileAndTheEnvironment) {
  yelvo::test::ExpectErrors errors;
  Write(R"({"server_url": "http://file", "retries": 3, "ratio": 0.25, "big": 4294967295,
            "debug": true, "api_token": "file-secret"})");
  ::setenv("YELVO_SERVER_URL", "http://env", 1);
  ::setenv("YELVO_RETRIES", "5", 1);
  ::setenv("YELVO_ONLY_IN_ENV", "yes", 1);
  EXPECT_EQ(Settings::GetString("server_url"), "http://env");
  EXPECT_EQ(Settings::GetInt("retries"), 5);
  EXPECT_EQ(Settings::GetFloat("ratio"), 0.25f);
  EXPECT_EQ(Settings::GetUInt32("big"), 4294967295u);
  EXPECT_EQ(Settings::GetInt("big", -1), -1);  // does not fit: logged, fallback
  EXPECT_TRUE(Settings::GetBool("debug"));
  EXPECT_EQ(Settings::GetString("retries"), "5");
  EXPECT_EQ(Settings::GetString("ratio"), "0.25");
  EXPECT_EQ(Settings::GetString("only_in_env"), "yes");
  EXPECT_EQ(Settings::GetString("missing", "dflt"), "dflt");
  EXPECT_FALSE(Settings::Has("missing"));
  EXPECT_EQ(Settings::Keys(), (std::vector<std::string>{"server_url", "retries", "ratio", "big", "debug", "api_token"}));
  EXPECT_EQ(Settings::EnvName("error-report.url"), "YELVO_ERROR_REPORT_URL");
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(SettingsTest, ReadOnceUntilReset) {
  Write(R"({"a": "first"})");
  EXPECT_EQ(Settings::GetString("a"), "first");
  Write(R"({"a": "second"})");
  EXPECT_EQ(Settings::GetString("a"), "first");
  Settings::Set("a", "test");
  EXPECT_EQ(Settings::GetString("a"), "test");
  Settings::Reset();
  EXPECT_EQ(Settings::GetString("a"), "second");
}

TEST_F(SettingsTest, ValuesCarryingCredentialsAreMaskedWhereverSettingsArePrinted) {
  yelvo::test::ExpectErrors errors;
  Write(R"({"error_report_url": "http://5f0c3a9e2b7d@127.0.0.1:8640/errors/1",
            "mirror_url": "https://ann:s3cr3t-pw@mirror.example/files",
            "hook_url": "https://hooks.example/post?channel=7&Api_Key=s3cr3t-q",
            "server_url": "http://127.0.0.1:8640/path?mail=a@b.example",
            "support_mail": "support@yelvo.example"})");
  EXPECT_EQ(Settings::GetInt("error_report_url", 3), 3);  // a type error prints the value it refused
  EXPECT_EQ(Settings::GetString("error_report_url"), "http://5f0c3a9e2b7d@127.0.0.1:8640/errors/1") << "read as it is";
  const std::string described = Settings::Describe();
  Debug::Log(described);
  for (const char* masked : {"error_report_url = ***", "mirror_url = ***", "hook_url = ***"}) {
    SCOPED_TRACE(masked);
    EXPECT_NE(described.find(masked), std::string::npos) << described;
  }
  EXPECT_NE(described.find("server_url = http://127.0.0.1:8640/path?mail=a@b.example"), std::string::npos)
      << "an @ past the host is no user part";
  EXPECT_NE(described.find("support_mail = support@yelvo.example"), std::string::npos);
  for (const char* secret : {"5f0c3a9e2b7d", "s3cr3t"}) EXPECT_EQ(lines.find(secret), std::string::npos) << lines;
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(SettingsTest, SecretsNeverReachTheLog) {
  yelvo::test::ExpectErrors errors;
  Write(R"({"text_cipher_key": "s3cr3t-one", "client_secret": 12, "server_url": "http://x"})");
  ::setenv("YELVO_API_TOKEN", "s3cr3t-two", 1);
  EXPECT_EQ(Settings::GetString("api_token"), "s3cr3t-two");
  EXPECT_EQ(Settings::GetInt("text_cipher_key", 4), 4);  // a type error on a secret
  EXPECT_EQ(errors.Count(), 1);
  std::string described = Settings::Describe();
  Debug::Log(described);
  EXPECT_NE(described.find("text_cipher_key = ***"), std::string::npos);
  EXPECT_NE(described.find("api_token = ***  (environment)"), std::string::npos);
  EXPECT_NE(described.find("server_url = http://x"), std::string::npos);
  EXPECT_EQ(lines.find("s3cr3t"), std::string::npos) << lines;
  EXPECT_TRUE(Settings::IsSecret("Dictionary_KEY"));
  EXPECT_FALSE(Settings::IsSecret("support_mail"));

  Settings::Reset();
  Write(R"({"text_cipher_key": "s3cr3t-three", broken)");
  EXPECT_EQ(Settings::GetString("text_cipher_key", "none"), "none");
  EXPECT_EQ(errors.Count(), 2);
  EXPECT_EQ(lines.find("s3cr3t"), std::string::npos) << lines;
}

TEST_F(SettingsTest, MissingFileGivesFallbacksAndOneError) {
  yelvo::test::ExpectErrors errors;
  EXPECT_EQ(Settings::GetString("server_url", "d"), "d");
  EXPECT_EQ(Settings::GetInt("cipher_rounds_base", 6), 6);
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(SettingsTest, TheShippedFileHasTheGameEntries) {
  Paths::SetDataDir(YELVO_SOURCE_DIR "/data");
  Settings::Reset();
  for (const char* key : {"server_url", "manifest_url", "dictionary_url", "text_cipher_key", "cipher_delta",
                          "cipher_rounds_base", "dictionary_key", "support_mail", "error_report_url"}) {
    EXPECT_TRUE(Settings::Has(key)) << key;
  }
  EXPECT_EQ(Settings::GetString("server_url"), "http://127.0.0.1:8640");
  EXPECT_EQ(Settings::GetString("text_cipher_key").size(), 16u);
  EXPECT_EQ(Settings::GetUInt32("cipher_delta"), Xxtea::kDefaultDelta);
  EXPECT_EQ(Settings::GetUInt32("cipher_rounds_base"), Xxtea::kDefaultRoundsBase);
  EXPECT_EQ(Debug::ErrorCount(), 0);
}

}  // namespace
}  // namespace engine
