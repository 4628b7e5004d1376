/*
 * Checks the player's settings, which are held in one object and stored as a single JSON text in
 * PlayerPrefs. The tests either start with nothing stored or write a text before the first call to
 * Instance, then compare the getters, the stored text and the requests that reached the platform's
 * notice manager. Changes to a setting are seen both in memory and in the store, and the two are
 * checked separately.
 */
#include <gtest/gtest.h>

#include "core/CoreTest.h"
#include "core/UserDefault.h"
#include "core/UserKV.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/SDKManager.h"
#include "ui/AudioManager.h"

namespace yelvo::test {
namespace {
using Orv::UserDefault;
// The tests read and write the stored text directly under this key, so it has to equal the one
// UserDefault uses.
constexpr const char* kKey = "USER_DEFAULT_INFO";

class UserDefaultTest : public CoreTest {};

TEST_F(UserDefaultTest, FreshDeviceHasEverythingOnAndStoresNothingUntilAChange) {
  UserDefault& u = UserDefault::Instance();
  EXPECT_TRUE(u.IsMusicOn());
  EXPECT_TRUE(u.IsEffectOn());
  EXPECT_EQ(u.GetABTestGroup(), "default");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(kKey));
  u.SetLanguage("de");
  // One change stores the whole record, not just the changed member. Comparing the full text also
  // fixes the names and order of the members.
  EXPECT_EQ(engine::PlayerPrefs::GetString(kKey),
            R"({"isMusicOn":true,"isEffectOn":true,"isNoticeOn":true,"userId":"","openId":"","language":"de","ABTestGroup":"default"})");
}

TEST_F(UserDefaultTest, SwitchesActOnlyOnAChange) {
  UserDefault& u = UserDefault::Instance();
  Orv::AudioManager& audio = Orv::AudioManager::Instance();
  struct Case {
    const char* name;
    std::function<void()> act;
    // Whether the act is expected to store the record.
    bool writes;
  } cases[] = {
      {"music on again", [&] { u.SetMusicSwitch(true); }, false},
      {"effects on again", [&] { u.SetEffectSwitch(true); }, false},
      {"notices on again", [&] { u.SetNoticeSwitch(true); }, false},
      {"music off", [&] { u.SetMusicSwitch(false); }, true},
      {"effects off", [&] { u.SetEffectSwitch(false); }, true},
      {"notices off", [&] { u.SetNoticeSwitch(false); }, true},
      {"same language", [&] { u.SetLanguage(""); }, false},
      {"same user id", [&] { u.SetUserId(""); }, false},
      {"new open id", [&] { u.SetOpenId("fb-1"); }, true},
      {"same group still saves", [&] { u.SetABTestGroup("default"); }, true},
  };
  // The cases share one object and run in order: the "on again" rows rely on the switches still
  // being on, so they must stay ahead of the "off" rows.
  for (const Case& c : cases) {
    // Removing the key leaves the object in memory as it was, so a key found after the act was
    // written by that act.
    engine::PlayerPrefs::DeleteKey(kKey);
    c.act();
    EXPECT_EQ(engine::PlayerPrefs::HasKey(kKey), c.writes) << c.name;
  }
  EXPECT_FALSE(audio.isMusicOn);
  EXPECT_FALSE(audio.isEffectOn);
  const auto& requests = ::SDKManager::Instance().noticeManager->requests;
  ASSERT_EQ(requests.size(), 1u) << "only the change reached the platform";
  EXPECT_EQ(requests[0].channelOrKey, "default");
  EXPECT_FALSE(requests[0].on);
}

TEST_F(UserDefaultTest, NoticesNeedTheSwitchAndThePlatformsPermission) {
  UserDefault& u = UserDefault::Instance();
  EXPECT_FALSE(u.IsNoticeOn()) << "the platform denies by default";
  ::SDKManager::Instance().noticeManager->allowPush = true;
  // The switch was on all along; granting the permission alone turns the answer to true.
  EXPECT_TRUE(u.IsNoticeOn());
  u.SetNoticeSwitch(false);
  EXPECT_FALSE(u.IsNoticeOn());
  u.SetNoticeContent(1700000000, "101", "come back");
  u.RemoveNoticeContent("101");
  const auto& r = ::SDKManager::Instance().noticeManager->requests;
  // Switching off made the first request; setting and removing a notice made the other two, even
  // with the switch off.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1].op, "SetNotification");
  EXPECT_EQ(r[2].op, "RemoveNotification");
}

TEST_F(UserDefaultTest, LanguageIsChosenOnceThenKept) {
  // Stored before the first Instance call, so the settings start from this text.
  engine::PlayerPrefs::SetString(kKey, R"({"language":"fr"})");
  UserDefault& u = UserDefault::Instance();
  EXPECT_EQ(u.InitLanguage("de"), "fr");
  EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), R"({"language":"fr"})") << "nothing stored";
  EXPECT_TRUE(u.IsMusicOn()) << "members the text lacks keep their defaults";
  u.SetLanguage("");
  // The argument counts only while the kept language is empty: "fr" won over "de" above, and
  // emptying it lets "de" in.
  EXPECT_EQ(u.InitLanguage("de"), "de");
  EXPECT_EQ(u.GetLanguage(), "de");
}

TEST_F(UserDefaultTest, BrokenStoredTextGivesTheDefaults) {
  ExpectErrors quiet;
  engine::PlayerPrefs::SetString(kKey, "{not json");
  UserDefault& u = UserDefault::Instance();
  EXPECT_TRUE(u.IsMusicOn());
  EXPECT_EQ(u.GetLanguage(), "");
  // The text that cannot be parsed is reported by exactly one logged error, and the defaults are
  // used.
  EXPECT_EQ(quiet.Count(), 1);
}

TEST_F(UserDefaultTest, KeyValueRecordsWriteKeyThenValue) {
  Orv::UserKV_int_float kv{3, 0.5f};
  engine::detail::RecordAdapter<Orv::UserKV_int_float> a(kv);
  EXPECT_EQ(engine::json::ToJson(static_cast<engine::RecordAccess&>(a)), R"({"key":3,"value":0.5})");
  Orv::UserKV_string_string links;
  EXPECT_TRUE(links.key.empty() && links.value.empty());
}

}  // namespace
}  // namespace yelvo::test
