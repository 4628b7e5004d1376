#include <gtest/gtest.h>

#include "boot/PackConfigVO.h"
#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/UserDefault.h"
#include "core/UserEventType.h"
#include "core/XXTEA.h"
#include "engine/app/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "player/LanguageModel.h"
#include "player/Localization.h"
#include "player/LocalizedLang.h"
#include "player/PlayerTest.h"
#include "player/SetTextLang.h"

namespace yelvo::test {
namespace {

class TextsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Table("Lang_UI_en", R"({"key":"Level","value":"Level {#0}"},{"key":"Of","value":"{#1} / {#0}"},
      {"key":"Twice","value":"{#0} and {#0}"},{"key":"Mixed","value":"{#0} of {#0} and {#1}"},
      {"key":"Plain","value":"Hello"},{"key":"Empty","value":""},{"key":"Plain","value":"Second"})");
    Table("Language_Story_en", R"({"key":"story_1","value":"Once upon a time"})");
    Table("Lang_UI_de", R"({"key":"Plain","value":"Hallo"})");
    Table("Language_Story_de", "");
    Write("PackageConfig.json", R"({"en":{"language":["en","de","idn"]},"de":{"language":["de"]}})");
  }
  void Init() {
    LoadTables();
    LocalizedLang::InitLocalizationLang();
  }
  void Pack(const std::string& language) {
    Write("pack_bundle_config.json", "{\"PackType\":\"main\",\"PackMode\":\"release\",\"Language\":\"" + language + "\"}");
    Index();
  }
};

TEST_F(TextsTest, PlaceholdersAreFilledInOnePass) {
  struct Case {
    const char* text;
    std::vector<std::string> values;
    const char* want;
  } cases[] = {
      {"Level {#0}", {"12"}, "Level 12"},
      {"{#1} / {#0}", {"3", "10"}, "3 / 10"},
      {"{#0} and {#0}", {"a", "b"}, "a and a"},
      {"No places", {"x"}, "No places"},
      {"Level {#0}", {}, "Level {#0}"},
      {"{#10} and {# 1} and {#x}", {"v"}, "{#10} and {# 1} and {#x}"},
      {"{#0}, {#1}, {#2}", {"one"}, "one, {#1}, {#2}"},   // a placeholder without a value stays
      {"{#0}-{#1}", {"{#1}", "b"}, "{#1}-b"},             // a value is never substituted again
  };
  for (const Case& c : cases) EXPECT_EQ(LocalizedLang::ReplacePlaceholders(c.text, c.values), c.want) << c.text;
}

TEST_F(TextsTest, KeysResolveInTheCurrentLanguage) {
  EXPECT_EQ(LocalizedLang::GetUIValueByKey("Plain"), "Plain") << "before the text model exists";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("LocalizedLang.GetUIValueByKey"),
            std::vector<std::string>{"LocalizedLang.GetUIValueByKey(Plain)"});
  int inits = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::INIT_LOCALLIZED_MODEL, Orv::EventListener::Forever([&](int, const engine::EventData&) { ++inits; }, "t"));
  ExpectErrors errors;
  Init();
  EXPECT_EQ(errors.Count(), 1) << "the repeated key \"Plain\"";
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(LocalizedLang::GetUIValueByKey("Plain"), "Hello") << "the first text of a repeated key";
  EXPECT_EQ(LocalizedLang::GetUIValueByKey("Missing"), "Missing");
  EXPECT_EQ(LocalizedLang::GetUIValueByKey("Of", {"3", "10"}), "3 / 10");
  EXPECT_EQ(LocalizedLang::GetUIValueByKey(LangTypeKey::Play), "Play");
  EXPECT_EQ(LocalizedLang::GetStoryValueByKey("story_1"), "Once upon a time");
  LogCapture warnings(engine::LogType::Warning);
  EXPECT_EQ(LocalizedLang::GetStoryValueByKey("story_2"), "story_2");
  EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(TextsTest, TheSingleValueFillsEveryCopyOfTheFirstPlaceholder) {
  Table("Lang_UI_en", R"({"key":"Day_sign","value":"{#0} of {#0} and {#1}"},{"key":"Play","value":"Play"})");
  Init();
  EXPECT_EQ(LocalizedLang::GetUIValueByKey(LangTypeKey::Day_sign, std::string("7")), "7 of 7 and {#1}");
  EXPECT_EQ(LocalizedLang::GetUIValueByKey(LangTypeKey::Play, std::string("7")), "Play");
}

TEST_F(TextsTest, RowLocalisersStartFromTheKeysEveryTime) {
  // "Hello" is itself a key: a second run that read the translated text would show its text.
  Table("Lang_UI_en", R"({"key":"Plain","value":"Hello"},{"key":"Hello","value":"Bonjour"})");
  Table("Item", R"({"id":1001,"name":"Plain","type":1},{"id":1002,"name":"story_1","type":1})");
  Init();
  auto& items = StaticDataManager::GetInstance().ItemMap;
  for (int run = 0; run < 2; ++run) {
    LocalizedLang::SetRecipeItemLocalization();
    EXPECT_EQ(items.GetItem(1001)->name, "Hello") << "run " << run;
  }
  // The generic localiser reads the story texts and keeps its own untranslated texts.
  std::vector<IItemVO> rows = {*items.GetItem(1002)};
  for (int run = 0; run < 2; ++run) {
    LocalizedLang::SetLocalizationHelp(rows, {"name"});
    EXPECT_EQ(rows[0].name, "Once upon a time") << "run " << run;
  }
}

TEST_F(TextsTest, TextComponentsShowTheKeysText) {
  engine::GameObject& go = engine::GameObject::Create("Label", nullptr, true);
  auto& text = go.AddComponent<engine::Text>();
  text.set_text("layout");
  LocalizedLang::SetUITextLocalization(&text, "Plain", true);
  EXPECT_EQ(text.text, "layout") << "nothing before the text model exists";
  Init();
  for (bool useKey : {true, false}) {
    LocalizedLang::SetUITextLocalization(&text, "Missing", useKey);
    EXPECT_EQ(text.text, "Missing");
  }
  text.set_text("layout");
  LocalizedLang::SetUITextLocalization(&text, "Empty", false);
  EXPECT_EQ(text.text, "layout") << "an empty text keeps the component's";
  LocalizedLang::SetUITextLocalization(&text, "Empty", true);
  EXPECT_EQ(text.text, "Empty");
  LocalizedLang::SetUITextLocalization(&text, "Level", std::vector<std::string>{"4"});
  EXPECT_EQ(text.text, "Level 4");
  LocalizedLang::SetUITextLocalization(nullptr, "Plain", true);
}

TEST_F(TextsTest, TheStartLanguage) {
  struct Case {
    const char* pack;
    const char* stored;  // "" for none
    bool knownPlayer;
    const char* device;
    LANGUAGE_ENUM want;
  } cases[] = {
      {"en", "", false, "Indonesian", LANGUAGE_ENUM::idn},
      {"en", "", true, "Indonesian", LANGUAGE_ENUM::en},
      {"en", "", false, "French", LANGUAGE_ENUM::en},
      {"en", "de", false, "Indonesian", LANGUAGE_ENUM::de},
      {"de", "fr", false, "English", LANGUAGE_ENUM::de},
      {"en", "klingon", false, "English", LANGUAGE_ENUM::en},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pack) + "/" + c.stored + "/" + c.device);
    engine::PlayerPrefs::DeleteAll();
    if (*c.stored) engine::PlayerPrefs::SetString("pack_bundle_config_language", c.stored);
    if (c.knownPlayer) engine::PlayerPrefs::SetString("USER_DATA", "{}");
    engine::Device::SetLanguage(c.device);
    Pack(c.pack);
    ExpectErrors quiet;
    LanguageModel::SetDefaultLanguage(PackConfigVO::Load());
    EXPECT_EQ(GameConst::GAME_LANGUAGE, c.want);
    EXPECT_EQ(LanguageModel::PackageLanguageConfig(), c.pack);
    if (std::string(c.pack) == "en" && !*c.stored) {
      EXPECT_EQ(engine::PlayerPrefs::GetString("pack_bundle_config_language"), GameConst::LanguageName(c.want))
          << "the multi-language pack remembers its choice";
    }
  }
}

class LanguageSwitchTest : public TextsTest {
 protected:
  void SetUp() override {
    TextsTest::SetUp();
    Pack("en");
    // German: 150 stages; page 1 level id = stage, pages 2 and 3 level id = stage - 40.
    WriteStagePage("stage_1_de", 1, 50, 150);
    WriteStagePage("stage_2_de", 51, 100, 0, -40);
    WriteStagePage("stage_3_de", 101, 150, 0, -40);
    Init();
    Progress().InitModel();
    Progress().InitGameVO();
  }
  Orv::GameDataVO& Main() { return *Progress().gameDataVO; }
};

TEST_F(LanguageSwitchTest, TheMainLineMovesToTheSameLevelOfTheNewSet) {
  struct Case {
    int levelId;
    int wantStage, wantLevel;
  } cases[] = {
      {2, 2, 2},
      {75, 115, 75},    // page 2 ends below 75: the estimated page 3 holds it
      {60, 100, 60},    // found on its own page
      {500, 151, 500},  // past the last level: the stage after it, keeping the level id
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelId);
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
    Main().level_id = c.levelId;
    Main().stage = 1;
    ExpectErrors quiet;  // the German gameplay pages do not exist
    ASSERT_TRUE(LanguageModel::ChangeLanguage("de"));
    EXPECT_EQ(GameConst::GAME_LANGUAGE, LANGUAGE_ENUM::de);
    EXPECT_EQ(Main().stage, c.wantStage);
    EXPECT_EQ(Main().level_id, c.wantLevel);
  }
  EXPECT_EQ(LocalizedLang::GetUIValueByKey("Plain"), "Hallo") << "the tables follow the language";
  EXPECT_EQ(engine::PlayerPrefs::GetString("pack_bundle_config_language"), "de");
  EXPECT_EQ(Server().GetServerItem("Language"), "de");
  EXPECT_FALSE(Orv::CallTrace::CallsStartingWith("ChallengeLevelModel.ReloadChallenge").empty());
}

TEST_F(LanguageSwitchTest, LanguagesThePackDoesNotOfferChangeNothing) {
  int refreshes = 0;
  Orv::EventManager::Instance().AddEventListener(
      Orv::EventManager::EVENT_SET_LOCALIZATION,
      Orv::EventListener::Forever([&](int, const engine::EventData&) { ++refreshes; }, "t"));
  ExpectErrors quiet;
  EXPECT_FALSE(LanguageModel::ChangeLanguage("nl")) << "not in the pack's list";
  EXPECT_FALSE(LanguageModel::ChangeLanguage("idn")) << "offered but without levels";
  EXPECT_EQ(GameConst::GAME_LANGUAGE, LANGUAGE_ENUM::en);
  EXPECT_EQ(refreshes, 0);
  EXPECT_FALSE(Server().GetServerItem("Language"));
}

TEST_F(LanguageSwitchTest, TheServersLanguageIsCheckedBeforeItIsUsed) {
  Server().SaveServerItem("Language", "xx");
  LogCapture warnings(engine::LogType::Warning);
  LanguageModel::SyncLanguage(false);
  EXPECT_EQ(GameConst::GAME_LANGUAGE, LANGUAGE_ENUM::en);
  EXPECT_EQ(warnings.lines.size(), 1u);
  Server().SaveServerItem("Language", "de");
  ExpectErrors quiet;
  LanguageModel::SyncLanguage(false);
  EXPECT_EQ(GameConst::GAME_LANGUAGE, LANGUAGE_ENUM::de);
  LanguageModel::SyncLanguage(true);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnUserSet(g_user_language").back(),
            "AnalyticInit.OnUserSet(g_user_language,de)");
  Pack("de");
  Server().SaveServerItem("Language", "en");
  LanguageModel::SyncLanguage(false);
  EXPECT_EQ(GameConst::GAME_LANGUAGE, LANGUAGE_ENUM::de) << "a single-language pack ignores the server";
}

class FrameworkTextsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Write("LangKeys.txt", Orv::XXTEA::OrvEncrypt(R"({"LangKeys":{"Hello":0,"Bye":1}})"));
    Write("Lang_en.txt", Orv::XXTEA::OrvEncrypt(R"({"Lang":["Hello!","Bye!"]})"));
    Write("Lang_de.txt", Orv::XXTEA::OrvEncrypt(R"({"Lang":["Hallo!",""]})"));
    Index();
    Orv::UserDefault::Instance().SetLanguage("de");
    Orv::Localization::Init();
  }
};

TEST_F(FrameworkTextsTest, TextsFallBackToEnglishAndThenToTheKey) {
  EXPECT_EQ(Orv::Localization::LocalString("Hello"), "Hallo!");
  EXPECT_EQ(Orv::Localization::LocalString("Bye"), "Bye!") << "empty in German";
  EXPECT_EQ(Orv::Localization::LocalString("Unknown"), "Unknown");
  EXPECT_EQ(Orv::Localization::LocalString("Hello", "en"), "Hello!");
  EXPECT_EQ(Orv::Localization::Format("{0} of {1} {{ok}} {2}", {"a", "b"}), "a of b {ok} {2}");
  ExpectErrors errors;
  Orv::Localization::AddLang("fr", "JIAMInot-base64!");
  EXPECT_GE(errors.Count(), 1) << "a list that does not decipher is reported";
  EXPECT_FALSE(Orv::Localization::HasLang("fr"));
}

TEST_F(FrameworkTextsTest, TextComponentsFollowTheLanguageWhileEnabled) {
  engine::GameObject& go = engine::GameObject::Create("Title", nullptr, true);
  auto& text = go.AddComponent<engine::Text>();
  auto& lang = go.AddComponent<Orv::SetTextLang>();
  EXPECT_TRUE(lang.textList.empty()) << "the key was blank when it woke";

  engine::GameObject& other = engine::GameObject::Create("Other", nullptr, true);
  other.SetActive(false);
  auto& otherText = other.AddComponent<engine::Text>();
  auto& otherLang = other.AddComponent<Orv::SetTextLang>();
  otherLang.key = "Hello";
  other.SetActive(true);
  EXPECT_EQ(otherText.text, "Hallo!");
  other.SetActive(false);
  Orv::UserDefault::Instance().SetLanguage("en");
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_SET_LOCALIZATION);
  EXPECT_EQ(otherText.text, "Hallo!") << "disabled: no refresh";
  other.SetActive(true);
  EXPECT_EQ(otherText.text, "Hello!") << "enabling sets the text at once";
  (void)text;

  engine::GameObject& bare = engine::GameObject::Create("Bare", nullptr, true);
  bare.SetActive(false);
  auto& bareLang = bare.AddComponent<Orv::SetTextLang>();
  bareLang.key = "Hello";
  ExpectErrors errors;
  bare.SetActive(true);
  EXPECT_EQ(errors.Count(), 1) << "no text component";
}

}  // namespace
}  // namespace yelvo::test
