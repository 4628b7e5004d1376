#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "boot/res/ResMgr.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/CoreTest.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LanguageModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "server/ServerManager.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

namespace fs = std::filesystem;

// The text look-ups that take a key as an argument, the views' own short-hands for them included.
const std::vector<std::string> kTextCalls = {"GetUIValueByKey", "SetUITextLocalization", "getString",
                                             "SetImageLocalization", "GetSpriteByKey", "UiText", "UIText", "ShowTip"};
// The look-ups of the constant table (getConfigConstant and the features' own short-hands for it);
// the key is the first argument, a second is the default.
const std::vector<std::string> kConstantCalls = {"Constant"};

// The top-level arguments of the call whose opening bracket is at `open`.
std::vector<std::string> CallArguments(const std::string& code, size_t open) {
  std::vector<std::string> args(1);
  int depth = 0;
  bool quoted = false;
  for (size_t i = open + 1; i < code.size(); ++i) {
    const char c = code[i];
    if (quoted) {
      args.back() += c;
      if (c == '\\' && i + 1 < code.size()) args.back() += code[++i];
      else if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') quoted = true;
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') {
      if (depth == 0) return args;
      --depth;
    }
    if (c == ',' && depth == 0) args.emplace_back();
    else args.back() += c;
  }
  return args;
}

// Every key a piece of code names literally in a call of the named functions (a name also matches as
// the end of a longer one): an argument that is a string literal (also as std::string("...")) or a
// choice between two literals. Keys built by joining ("prefix" + n) and the values of placeholders
// are not keys.
std::set<std::string> KeysNamedIn(const std::string& code, const std::vector<std::string>& calls,
                                  bool firstArgumentOnly = false) {
  static const std::regex whole(R"re(^\s*(?:std::string\s*\(\s*)?"([^"\\+]+)"\s*\)?\s*$)re");
  static const std::regex choice(R"re(^[^"]*\?\s*"([^"\\]+)"\s*:\s*"([^"\\]+)"\s*$)re");
  std::set<std::string> keys;
  for (const std::string& name : calls) {
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + name.size())) {
      size_t open = at + name.size();
      while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
      if (open >= code.size() || code[open] != '(') continue;
      std::vector<std::string> args = CallArguments(code, open);
      if (firstArgumentOnly) args.resize(1);
      for (const std::string& arg : args) {
        std::smatch m;
        if (std::regex_match(arg, m, whole)) {
          keys.insert(m[1]);
        } else if (std::regex_match(arg, m, choice)) {
          keys.insert(m[1]);
          keys.insert(m[2]);
        }
      }
    }
  }
  return keys;
}

// The keys whose text the code shows as it stands: a GetUIValueByKey with the key alone (a literal or a
// LangTypeKey name) whose result is not handed on to ReplacePlaceholders. A "{#0}" in such a text reaches
// the screen as it is.
std::set<std::string> KeysShownAsTheyStandIn(const std::string& code) {
  static const std::regex key(R"re(^\s*(?:LangTypeKey::(\w+)|"([^"\\+]+)")\s*$)re");
  static const std::string call = "GetUIValueByKey", format = "ReplacePlaceholders(", scope = "LocalizedLang::";
  std::set<std::string> keys;
  for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + call.size())) {
    size_t open = at + call.size();
    while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
    if (open >= code.size() || code[open] != '(') continue;
    const std::vector<std::string> args = CallArguments(code, open);
    std::smatch m;
    if (args.size() != 1 || !std::regex_match(args[0], m, key)) continue;
    size_t before = at;
    if (before >= scope.size() && code.compare(before - scope.size(), scope.size(), scope) == 0) before -= scope.size();
    while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1]))) --before;
    if (before >= format.size() && code.compare(before - format.size(), format.size(), format) == 0) continue;
    keys.insert(m[1].matched ? m[1].str() : m[2].str());
  }
  return keys;
}

// The keys of the text components of a layout.
void KeysOfLayout(const nlohmann::json& node, std::set<std::string>& keys) {
  if (node.is_object()) {
    const auto type = node.find("type");
    const auto fields = node.find("fields");
    if (type != node.end() && *type == "SetTextLang" && fields != node.end() && fields->is_object()) {
      const auto key = fields->find("key");
      if (key != fields->end() && key->is_string()) keys.insert(key->get<std::string>());
    }
    for (const auto& [name, child] : node.items()) KeysOfLayout(child, keys);
  } else if (node.is_array()) {
    for (const auto& child : node) KeysOfLayout(child, keys);
  }
}

std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// key -> the first file that names it in a call of the functions, over the code of src/: the text keys
// (with those of the layouts of data/Prefab) or the constants (the first argument only).
std::map<std::string, std::string> KeysTheGameNames(const std::vector<std::string>& calls, bool constants) {
  std::map<std::string, std::string> named;
  const fs::path root(YELVO_SOURCE_DIR);
  for (const auto& e : fs::recursive_directory_iterator(root / "src")) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    for (const std::string& key : KeysNamedIn(FileText(e.path()), calls, constants))
      named.emplace(key, fs::relative(e.path(), root).string());
  }
  if (constants) return named;
  for (const auto& e : fs::recursive_directory_iterator(root / "data/Prefab")) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::set<std::string> keys;
    KeysOfLayout(nlohmann::json::parse(FileText(e.path()), nullptr, false), keys);
    for (const std::string& key : keys) named.emplace(key, fs::relative(e.path(), root).string());
  }
  return named;
}

// The shipped data pack, through the whole resource stack.
class DataPackTextsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Clock::SetNowMillis(1700000000000, false);
    ServerManager::Instance().CacheUploadedData = true;  // changes are queued once the full login has started
    ResMgr::Instance().Init();
  }
  // The start-up steps that stand on the player models, in the loading order.
  void FirstStart() {
    GameConst::InitPackConfigData();
    GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
    ConditionCtrl::Init();
    ObjectManager& models = ObjectManager::GetInstance();
    models.userDataModel->InitModel();
    models.gameDataModel->InitModel();
    models.itemDataModel->InitModel();
    models.gameDataModel->InitGameVO();
    models.userDataModel->InitUserData();
  }
};

TEST_F(DataPackTextsTest, ANewPlayersFirstStartWritesItsRecords) {
  const int errors = engine::Debug::ErrorCount();
  FirstStart();
  EXPECT_EQ(engine::Debug::ErrorCount() - errors, 0) << engine::Debug::LastError();
  EXPECT_EQ(GameConst::GAME_LANGUAGE, LANGUAGE_ENUM::en);
  EXPECT_EQ(engine::PlayerPrefs::GetString("pack_bundle_config_language"), "en");

  engine::json::Value profile, stage, items;
  ASSERT_TRUE(engine::json::TryParse(engine::PlayerPrefs::GetString("USER_DATA"), profile));
  EXPECT_EQ(profile["isFirstEnterGame"], false) << "the initial items were granted";
  EXPECT_EQ(profile["isPlayFirstStory"], true);
  EXPECT_EQ(profile["curTownMapID"], 2);
  ASSERT_TRUE(engine::json::TryParse(engine::PlayerPrefs::GetString("GAME_STAGE_DATA"), stage));
  EXPECT_EQ(stage["stage"], 1);
  EXPECT_EQ(stage["level_id"], 1);
  EXPECT_GT(stage["extraWordTargetNum"].template get<int>(), 0);
  ASSERT_TRUE(engine::json::TryParse(engine::PlayerPrefs::GetString("ITEM_MAP_DATA"), items));
  EXPECT_EQ(items["keys"].size(), 5u);

  ItemDataModel& inventory = *ObjectManager::GetInstance().itemDataModel;
  EXPECT_EQ(inventory.GetItemNum(1001), 300);
  EXPECT_EQ(inventory.GetItemNum(1012), 20) << "energy for the first scene event's sub-events";
  for (int booster : {2001, 2002, 2003}) EXPECT_EQ(inventory.GetItemNum(booster), 3);
  std::vector<std::string> deltas;
  for (const auto& e : ServerManager::Instance().EntriesOf("items")) deltas.push_back(e.data);
  EXPECT_EQ(deltas, (std::vector<std::string>{R"({"1001":300})", R"({"1012":20})", R"({"2001":3})", R"({"2002":3})",
                                              R"({"2003":3})"}));

  EXPECT_EQ(GameDataModel::GetMaxStage(), 350);
  auto first = CsvDataCached::GetCsvLineData<GameCsvData>("stage_1", 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->word, "cat");
  EXPECT_EQ(first->wordPoolList.size(), 2u);
  EXPECT_NE(CsvDataCached::GetCsvLineData<GamePlayCsvData>("gameplay_1", 101), nullptr);
  EXPECT_TRUE(ConditionCtrl::IsLoaded());
}

TEST_F(DataPackTextsTest, EveryTextTheGameAsksForResolvesInEnglish) {
  FirstStart();
  LanguageModel* model = LocalizedLang::GetLangModel();
  ASSERT_NE(model, nullptr);
  std::vector<std::string> keys;
  for (int i = 0; i < 382; ++i) keys.emplace_back(LangTypeKeyName(static_cast<LangTypeKey>(i)));
  for (const char* k : {"Loadingtips1", "Loadingtips2", "Loadingtips3", "Loadingtips4", "Loadingtips5", "CG_1_1", "CG_1_2",
                        "CG_1_3", "CG_2_1", "CG_2_2", "CG_2_3", "CG_2_4", "CG_2_5", "CG_2_6", "exit_Context"})
    keys.emplace_back(k);
  for (const std::string& key : keys) {
    const std::string* text = model->uiLangDic.get(key);
    ASSERT_NE(text, nullptr) << "no English text for " << key;
    EXPECT_FALSE(text->empty()) << key;
  }
  // The sign-in cell sets the day's number beside this word, in the order of the language.
  EXPECT_EQ(LocalizedLang::GetUIValueByKey(LangTypeKey::Day_sign), "Day");
  EXPECT_NE(model->GetNpcAiLangVoById(1), nullptr);
  EXPECT_EQ(LocalizedLang::GetStoryValueByKey("Name_Grandpa"), "Grandpa Oren");
}

// The scan finds keys where they stand as whole arguments and leaves joined keys and placeholder values.
TEST(KeysNamedInCode, AWholeLiteralArgumentIsAKey) {
  const std::string code = R"code(
    t->text = LocalizedLang::GetUIValueByKey("NotEnough_Button_PlayNow");
    LocalizedLang::SetUITextLocalization(label(Child(tab, "normal")), "Tab_Friends", false);
    d->content = LocalizedLang::GetUIValueByKey(english ? "Tips_1"
                                                        : "Tips_3");
    s = LocalizedLang::GetUIValueByKey(std::string("Shop_Limit"), std::vector<std::string>{"1"});
    s = LocalizedLang::GetUIValueByKey("Gift_goldRoad", {"22"});
    s = LocalizedLang::GetUIValueByKey("Reci_Source" + std::to_string(source));
    s = LocalizedLang::GetUIValueByKey(key);
    s = Other("Not_a_key");
    Trace("GetUIValueByKey(" + key + ")");
  )code";
  EXPECT_EQ(KeysNamedIn(code, kTextCalls), (std::set<std::string>{"NotEnough_Button_PlayNow", "Tab_Friends", "Tips_1", "Tips_3",
                                                       "Shop_Limit", "Gift_goldRoad"}));
}

TEST_F(DataPackTextsTest, EveryKeyTheCodeAndTheLayoutsNameHasAText) {
  FirstStart();
  LanguageModel* model = LocalizedLang::GetLangModel();
  ASSERT_NE(model, nullptr);
  const auto named = KeysTheGameNames(kTextCalls, false);
  EXPECT_GT(named.size(), 100u) << "the scan found the look-ups";
  std::string missing;
  for (const auto& [key, file] : named) {
    const std::string* text = model->uiLangDic.get(key);
    if (!text || text->empty()) missing += "  \"" + key + "\" (" + file + ")\n";
  }
  EXPECT_TRUE(missing.empty()) << "keys without an English text:\n" << missing;
}

// The scan takes the look-ups whose text is shown unformatted and leaves those given values or formatted.
TEST(KeysNamedInCode, ALookUpWithTheKeyAloneIsShownAsItStands) {
  const std::string code = R"code(
    SetText(describeText, LocalizedLang::GetUIValueByKey(LangTypeKey::QuickBuildDes));
    t->text = GetUIValueByKey( "Plain_Word" );
    s = LocalizedLang::ReplacePlaceholders(LocalizedLang::GetUIValueByKey("AreaStory_Locked_Task"), {name});
    s = LocalizedLang::GetUIValueByKey(LangTypeKey::Day_sign, std::string("7"));
    s = LocalizedLang::GetUIValueByKey("Gift_goldRoad", {"22"});
    s = LocalizedLang::GetUIValueByKey(key);
  )code";
  EXPECT_EQ(KeysShownAsTheyStandIn(code), (std::set<std::string>{"QuickBuildDes", "Plain_Word"}));
}

// No text a view shows as it stands holds a placeholder, in any language of the pack: nobody fills it, and
// the player reads "{#0}".
TEST_F(DataPackTextsTest, NoTextShownAsItStandsHoldsAPlaceholder) {
  const fs::path root(YELVO_SOURCE_DIR);
  std::map<std::string, std::string> shown;  // key -> the file that shows it
  for (const auto& e : fs::recursive_directory_iterator(root / "src")) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    for (const std::string& key : KeysShownAsTheyStandIn(FileText(e.path())))
      shown.emplace(key, fs::relative(e.path(), root).string());
  }
  EXPECT_GT(shown.size(), 100u) << "the scan found the look-ups";
  EXPECT_EQ(shown.count("QuickBuildDes"), 1u);
  int languages = 0;
  for (const auto& e : fs::directory_iterator(root / "data/Config/Lang")) {
    const std::string name = e.path().filename().string();
    if (name.rfind("Lang_UI_", 0) != 0) continue;
    ++languages;
    const nlohmann::json table = nlohmann::json::parse(FileText(e.path()), nullptr, false);
    ASSERT_TRUE(table.contains("list")) << name;
    std::string filled;
    for (const auto& row : table["list"]) {
      const std::string key = row.value("key", ""), text = row.value("value", "");
      const auto at = shown.find(key);
      if (at != shown.end() && text.find("{#") != std::string::npos)
        filled += "  \"" + key + "\" = \"" + text + "\" (" + at->second + ")\n";
    }
    EXPECT_TRUE(filled.empty()) << name << ": texts shown without their values:\n" << filled;
  }
  EXPECT_GE(languages, 1);
}

// Every constant the code reads by name is in the shipped table: a home visit logs no missing field.
TEST_F(DataPackTextsTest, EveryConstantTheCodeReadsIsInTheTable) {
  FirstStart();
  const auto named = KeysTheGameNames(kConstantCalls, true);
  EXPECT_GT(named.size(), 30u) << "the scan found the look-ups";
  // Left out on purpose: with "userAmount" in the table its spending rule would tag players (any text
  // that is not two numbers gives the bands 5 and 10); only its absence keeps the rule off.
  const std::set<std::string> absentOnPurpose = {"userAmount"};
  std::string missing;
  for (const auto& [key, file] : named) {
    if (absentOnPurpose.count(key)) continue;
    const int errors = engine::Debug::ErrorCount();
    const bool found = StaticDataManager::GetInstance().getConfigConstant(key).has_value();
    if (!found || engine::Debug::ErrorCount() != errors) missing += "  \"" + key + "\" (" + file + ")\n";
  }
  EXPECT_TRUE(missing.empty()) << "constants the table lacks:\n" << missing;
}

// Texts shown together name the same thing: a locked staff spot's card says the day its task belongs to
// ("Requires" over "Day 1"), so its toast names that day too, not the task.
TEST_F(DataPackTextsTest, AStaffSpotsToastNamesTheDayItsCardShows) {
  FirstStart();
  const std::string card = engine::Utf8::ToLower(LocalizedLang::GetUIValueByKey("Task_Day_value", {"1"}));
  const std::string toast =
      engine::Utf8::ToLower(LocalizedLang::GetUIValueByKey("NPC_EMPLOY_OCC_UnlockSlotTips_Task", {"1"}));
  EXPECT_EQ(card, "day 1");
  EXPECT_NE(toast.find(card), std::string::npos) << toast;
}

// A recipe card joins its source label and the place with a bare ":" ("Where to get it:" + place), so each
// place's text brings the blank after the colon itself.
TEST_F(DataPackTextsTest, ARecipeCardsSourceLineReadsWithABlankAfterTheColon) {
  FirstStart();
  const std::string label = LocalizedLang::GetUIValueByKey("RecipesSource");
  for (int source = 1; source <= 4; ++source) {
    const std::string line = label + ":" + LocalizedLang::GetUIValueByKey("Reci_Source" + std::to_string(source));
    SCOPED_TRACE(line);
    const size_t colon = line.find(':');
    ASSERT_NE(colon, std::string::npos);
    ASSERT_LT(colon + 2, line.size());
    EXPECT_NE(line[colon - 1], ' ');
    EXPECT_EQ(line[colon + 1], ' ');
    EXPECT_NE(line[colon + 2], ' ');
  }
  EXPECT_EQ(label + ":" + LocalizedLang::GetUIValueByKey("Reci_Source1"), "Where to get it: Finish town tasks");
}

// The task panel never shows a task's number, so a recipe's unlock hint that printed one would name nothing the
// player has seen; the level hint's number is the one on the Play button.
TEST_F(DataPackTextsTest, ARecipesUnlockHintNamesNoTaskNumberThePlayerNeverSees) {
  FirstStart();
  const std::string task = LocalizedLang::GetUIValueByKey("Recipes_Unlock_Task", {"1003"});
  EXPECT_EQ(task.find("1003"), std::string::npos) << task;
  EXPECT_NE(task.find("task"), std::string::npos) << task;
  EXPECT_EQ(LocalizedLang::GetUIValueByKey("Recipes_Unlock_Level", {"12"}), "Unlocks at level 12");
}

}  // namespace
}  // namespace yelvo::test
